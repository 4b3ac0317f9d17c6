// The plan outline of one foundation beam, for testing which piles stand
// under it.
#pragma once

#include <cstdint>

// Points along one run of an arc beam's outline: enough for a 15-degree step
// over two full turns, so that a short arc with a long reach beyond its nodes
// still fits.
inline constexpr int32_t kFBeamArcPoints = 50;
inline constexpr int32_t kFBeamPolyCapacity = 2 * kFBeamArcPoints;

// FBEAMPOLY: outline of foundation beam B, reaching HW beyond its end nodes,
// its sides at e ± RW/2 from the axis (e the eccentricity, RW the rib width).
// A straight beam gives the 4 corners (not closed); a beam on an arc grid line
// a band of 2m points, m along the outer side from node 1's end to node 2's
// and m back along the inner side.  An arc whose centre coincides with an end
// node has no radius and is taken as straight.  X and Y must hold
// kFBeamPolyCapacity values; N = 0 for a beam that is not placed or whose
// nodes lie outside the node table.
void FBEAMPOLY(const int32_t& B, int32_t& N, float* X, float* Y, const float& HW);
