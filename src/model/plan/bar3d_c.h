// BAR3D_C: the 3-D slab of an outline with holes, between two placements of
// its reference point.
#pragma once

#include <cstdint>

// X(1), Y(1) is the reference point; the outline's vertices are
// X(2..ST(1)), hole k's X(ST(k) + 1..ST(k + 1)), k = 1..NL (ST holds NL + 1
// values).  The sides of the outline and of each hole are swept from
// (XA, YA, ZA) to (XB, YB, ZB) with style FLAG mod 10; FLAG div 10 picks the
// faces: 1 the bottom face only, 2 the top face only, any other value both.
// A table that does not run forward (an empty outline or hole) draws nothing.
void BAR3D_C(const int32_t& NL, const int32_t* ST, const float* X, const float* Y, const float& XA,
             const float& YA, const float& ZA, const float& XB, const float& YB, const float& ZB, const int32_t& K,
             const int32_t& FLAG);
