/*
 * Decides which table row, scale and cap drawer a detail request gets, without drawing anything
 * itself.
 */
#include "detail/detail_dispatch.h"

#include <cmath>
#include <cstdlib>

namespace detail_dispatch {

// Returns 0 for a request without a usable row. A negative IDX counts by magnitude for piles, so
// -4 is row 4, but is refused for caps.
int detail_row(int32_t ikind, int32_t idx, int32_t nocheck, int32_t count)
{
    if (idx == 0 || (ikind != kPileDetail && ikind != kCapDetail)) return 0;
    // Widened first: |IDX| of the most negative integer does not fit in 32 bits.
    const int64_t row = ikind == kPileDetail ? std::llabs(int64_t{idx}) : int64_t{idx};
    if (row < 1 || row > kTableRows) return 0;
    // NOCHECK lifts only this limit; the table size above still holds.
    if (nocheck == 0 && row > count) return 0;
    return static_cast<int>(row);
}

float detail_scale(int32_t usescale, float configured)
{
    return usescale != 0 && configured >= kMinScale ? configured : kFixedScale;
}

CapDrawer choose_cap_drawer(int32_t npile, int32_t nstep, float shape, int32_t ctkind, float step_field)
{
    // Tested first, so a cap that meets both conditions gets the single-pile drawer.
    if (npile == 1 && nstep == 1 && std::fabs(shape) <= 2.0f) return CapDrawer::SinglePileCap;
    if (ctkind != 0 && std::abs(int64_t{ctkind}) < 3 && step_field > 0.01f) return CapDrawer::SteppedRectangular;
    return CapDrawer::General;
}

}  // namespace detail_dispatch
