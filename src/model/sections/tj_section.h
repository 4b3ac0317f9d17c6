// CTjSection: what every strip-footing section answers, parametric or
// polygon, so that the registry, the outlines and the routine-callable layer
// treat both alike.  The base answers 0, -1 or 0.0 and does nothing.
#pragma once

#include <cstdint>
#include <span>

#include "model/sections/tj_shape.h"

class CTjSection {
public:
    CTjSection() = default;
    CTjSection(const CTjSection&) = delete;
    CTjSection& operator=(const CTjSection&) = delete;

    virtual void GetBrickOutline(int32_t /*flag*/, TjOutline& /*out*/) const {}
    virtual void GetRubbleOutline(TjOutline& /*out*/) const {}
    virtual void GetConcreteOutline(int32_t /*flag*/, TjOutline& /*out*/) const {}
    virtual int32_t GetH() const { return 0; }
    virtual float GetBottomLevel() const { return 0.0f; }
    virtual int32_t GetKind() const { return -1; }
    virtual int32_t GetB() const { return 0; }
    virtual int32_t GetEc() const { return 0; }
    virtual int32_t GetH1OrWlh() const { return 0; }
    virtual int32_t GetB1OrWlb() const { return 0; }
    virtual int32_t GetZjOrBtop4() const { return 0; }
    virtual int32_t GetGj() const { return 0; }
    virtual float GetTotalHeight() const { return 0.0f; }
    virtual int32_t GetWlzjOrHall() const { return 0; }
    virtual int32_t GetWlgjOrBtop6() const { return 0; }
    virtual int32_t GetHendL() const { return 0; }
    virtual int32_t GetHendR() const { return 0; }
    virtual int32_t GetBWall() const { return 0; }
    virtual int32_t GetFlag() const { return 0; }
    // The 15 shape values; none for a section without them.
    virtual std::span<const float> GetWa() const { return {}; }
    virtual float GetSpareValue() const { return 0.0f; }
    virtual void SetH(int32_t /*value*/) {}
    virtual void SetHendL(int32_t /*value*/) {}
    virtual void SetHendR(int32_t /*value*/) {}
    virtual void SetEc(int32_t /*value*/) {}
    virtual void SetBWall(int32_t /*value*/) {}
    virtual void SetFlag(int32_t /*value*/) {}
    virtual ~CTjSection() = default;
};
