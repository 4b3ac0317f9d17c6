// CNodeCmpntMap: the components of one kind at each node, in their order around it.
// It starts empty; the code that fills it joins it with its own subsystem.
#pragma once

class CNodeCmpntMap {
public:
    CNodeCmpntMap() = default;
    virtual ~CNodeCmpntMap() = default;
    CNodeCmpntMap(const CNodeCmpntMap&) = delete;
    CNodeCmpntMap& operator=(const CNodeCmpntMap&) = delete;
};
