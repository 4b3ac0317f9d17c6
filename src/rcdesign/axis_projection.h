// Projections of the section outline on the direction of a neutral axis, and
// the axis angle at which the outline just reaches beyond the axis.
#pragma once

#include <cstdint>

#include "rcdesign/fiber_section.h"

// Least projection x·cos ψ + y·sin ψ of the points (100000 when there are
// none), minus d.
void MIN_PROJ(const float& psi, const float& d, float& value, const OUTLINE& points);

// Zone depth D: the greatest projection of the points, taken as 0 when all
// are negative, minus d.
void MAX_PROJ(const float& psi, const float& d, float& D, const OUTLINE& points);

// The angle nearest one end of [psiL, psiH] at which the points reach 20 to
// 21 beyond the axis at depth d: searched upward from psiL when flag is 0,
// downward from psiH otherwise.  When no angle of the range reaches 20 the
// upward search ends at psiH and the downward one at psiL.
void ANGLE_REACH(float& psi, const float& psiL, const float& psiH, const float& d,
                 const OUTLINE& points, const int32_t& flag);
