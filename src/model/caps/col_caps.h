// CColCapData: the column-cap types and the column caps placed.
// It starts empty; the code that fills it joins it with its own subsystem.
#pragma once

class CColCapData {
public:
    CColCapData() = default;
    virtual ~CColCapData() = default;
    CColCapData(const CColCapData&) = delete;
    CColCapData& operator=(const CColCapData&) = delete;
};

// The column-cap table, one of the global stores built in order when the module is loaded
// (stores/stores.cpp).
extern CColCapData& theColCaps;
