// CWallJointMap: split distances of walls keyed by node pair and grid line.
// It starts empty; the code that fills it joins it with its own subsystem.
#pragma once

class CWallJointMap {
public:
    CWallJointMap() = default;
    virtual ~CWallJointMap() = default;
    CWallJointMap(const CWallJointMap&) = delete;
    CWallJointMap& operator=(const CWallJointMap&) = delete;
};

// The wall-joint map, one of the global stores built in order when the module is loaded
// (stores/stores.cpp).
extern CWallJointMap& theWallJointMap;
