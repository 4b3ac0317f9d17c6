// CComCoef: the load-combination coefficients.
// It starts empty; the code that fills it joins it with its own subsystem.
#pragma once

class CComCoef {
public:
    CComCoef() = default;
    virtual ~CComCoef() = default;
    CComCoef(const CComCoef&) = delete;
    CComCoef& operator=(const CComCoef&) = delete;
};
