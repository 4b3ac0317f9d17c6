// The reinforcement search of the biaxial design: steps the per-bar areas
// of the three bar groups between the last too-weak and the last too-strong
// trial until the section's resisting moment, with the axial force balanced
// by the neutral-axis search of its shape, just covers the design moment.
//
// Axial forces in kN (compression positive), moments in kN·m, lengths in mm,
// areas in mm^2.  Status: 0 resisting moment within the band, 1 too small,
// -1 too large, 20 pass limit, 30 too small with the steel above As,max.
#pragma once

#include <cstdint>

#include "rcdesign/neutral_axis.h"

namespace biax_status {
inline constexpr int32_t inside = 0, weak = 1, strong = -1, limit = 20, over_max = 30;
}

// Passes of one area search over all its neutral-axis searches.
inline constexpr int32_t BIAX_PASS_LIMIT = 5000;

// The steel of one search: bar counts of the three groups, the least and
// the largest total area, and the step weights of groups 2 and 3.
struct BIAX_STEEL {
    int32_t k1 = 0;
    int32_t k2 = 0;
    int32_t k3 = 0;
    float AsMin = 0.0f;
    float AsMax = 0.0f;
    float w2 = 1.0f;
    float w3 = 1.0f;
};

// areas: the starting per-bar areas on entry, the result on return (A2, A3
// 0 for an empty group).  st: on entry the start depth d, the bracket
// (lower, upper) and the reference point (xc, yc); on return the axis
// (d, psi), the bracket of the last neutral-axis search, the internal forces
// there, the status and, in passes, the passes of the whole area search.
// A shape code outside 0 to 8 runs no neutral-axis search: the status given
// on entry drives the area steps, and code 10 leaves the bracket as it is.
void BIAX_SEARCH(const NA_LOAD& load, const NA_SECTION& sec, const FIBER_MATERIAL& mat,
                 const BIAX_STEEL& steel, NA_AREAS& areas, NA_STATE& st);
