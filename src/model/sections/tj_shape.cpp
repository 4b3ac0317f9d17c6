/*
 * Copies shape records and outlines between callers' plain arrays and the fixed-size structures,
 * and has the host tidy an outline in place.
 */
#include "model/sections/tj_shape.h"

#include <algorithm>

#include "host/ph.h"

void TjOutline::Clean()
{
    PH_CLEANPOLY(n, x.data(), y.data(), 0.5f);
    n = std::clamp(n, 0, kTjOutlinePoints);
}

void TjOutline::CopyTo(float* px, float* py, int32_t& pn) const
{
    std::copy_n(x.begin(), n, px);
    std::copy_n(y.begin(), n, py);
    pn = n;
}

ShapeValues ShapeFrom(const float* wa, bool with_half)
{
    ShapeValues s;
    // Without WITH_HALF the caller's 16th value is not read and WA(16) stays 0.
    std::copy_n(wa, with_half ? kShapeValues + 1 : kShapeValues, s.v.begin());
    return s;
}
