// CNodeLoadData: the node loads, keyed by node and load code.
// It starts empty; the code that fills it joins it with its own subsystem.
#pragma once

class CNodeLoadData {
public:
    CNodeLoadData() = default;
    virtual ~CNodeLoadData() = default;
    CNodeLoadData(const CNodeLoadData&) = delete;
    CNodeLoadData& operator=(const CNodeLoadData&) = delete;
};
