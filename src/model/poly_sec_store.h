// CTjPolySecStore: the polygon strip-footing sections, ids from 10001.
// It starts empty; the code that fills it joins it with its own subsystem.
#pragma once

class CTjPolySecStore {
public:
    CTjPolySecStore() = default;
    virtual ~CTjPolySecStore() = default;
    CTjPolySecStore(const CTjPolySecStore&) = delete;
    CTjPolySecStore& operator=(const CTjPolySecStore&) = delete;
};
