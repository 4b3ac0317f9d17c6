// A point and a direction on a foundation beam, or on a run of foundation
// beams along one axis: position code P (0 the axis shifted by the
// eccentricity, 1 side 1, 2 side 2) and point code Q (1 the start, 2 the
// middle, 3 the end, 4 one third along a straight side, two thirds along an
// arc).  Other codes leave x and y as they are.
#pragma once

#include <cstdint>

#include "model/components/cmpnt_outline.h"

// The point on the run whose node-1 corners are those of FIRST and whose
// node-2 corners are those of LAST; the angle is taken from FIRST.
void PointOnBeams(const CmpntOutline& first, const CmpntOutline& last, int32_t p, int32_t q, float& x, float& y,
                  float& angle);
