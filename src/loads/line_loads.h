// CLineLoadData: the line loads, keyed by grid line and load code.
// It starts empty; the code that fills it joins it with its own subsystem.
#pragma once

class CLineLoadData {
public:
    CLineLoadData() = default;
    virtual ~CLineLoadData() = default;
    CLineLoadData(const CLineLoadData&) = delete;
    CLineLoadData& operator=(const CLineLoadData&) = delete;
};
