// What the plan drawers of columns, isolated footings and column caps share:
// the element range of a call (0 all, n one, -n erase one by redrawing it in
// colour 0), their pens and the size pair of their texts.
#pragma once

#include <cstdint>

#include "host/ph.h"
#include "shared/cdrawstate.h"

namespace plan {

inline constexpr int32_t kPlanView = 2;
inline constexpr int32_t k3dView = 3;

// The elements one call takes: first..last, erased when the number was negative.
struct DrawRange {
    int32_t first = 1;
    int32_t last = 0;
    bool erase = false;
    bool single = false;  // a single element, shown at once after it is drawn
};

// N = 0: 1..count; N != 0: |N| alone (nothing for the one number without a
// magnitude).
inline DrawRange RangeOf(int32_t N, int32_t count)
{
    if (N == 0) return {1, count, false, false};
    if (N == INT32_MIN) return {1, 0, true, true};
    const int32_t n = N < 0 ? -N : N;
    return {n, n, N < 0, true};
}

// The colour c of a pen, 0 when erasing.
inline int32_t Colour(int32_t c, bool erase) { return erase ? 0 : c; }

inline void SetPen(int32_t layer, int32_t colour, int32_t tag)
{
    int32_t ltype = 1, width = 1;
    PH_SETPEN(layer, ltype, width, colour, tag);
}

inline float TextHeight() { return CDRAWSTATE.TXHEIGHT * CDRAWSTATE.TXSCALE; }
inline float TextWidth() { return CDRAWSTATE.TXWIDTH * CDRAWSTATE.TXSCALE; }

inline int32_t ViewMode() { return CDRAWSTATE.VIEWMODE; }

}  // namespace plan
