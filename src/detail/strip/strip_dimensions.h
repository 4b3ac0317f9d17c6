// The dimensioning of the strip-footing section detail: the chains of step
// widths and heights of a stepped outline, the column of heights at the
// right of the section with the row of widths below it, and the level marks
// right of the height column.  Sizes are those of CTJDIMSIZE.
#pragma once

#include <cstdint>

// Up to four repeated-span chains of the stepped outline N, X(N), Y(N): the
// top widths and heights of its left half, and, when it is not symmetric
// about x = 0, those of its right half.  Steps of 1.0 or less are no span.
void DIMPOLYSECTION(const int32_t& N, const float* X, const float* Y, const float& S);

// Heights at x = TW (cushion, base, steps, the buried wall) and the widths
// from the axis XA to the wall faces and from them to the footing edges.
// I1 is the first vertex of the outline's top edge.
void DIM_DCFJWALL(const float& TW, const float* Y, const int32_t& I1, const float* WA, const float& XA,
                  const float& TOPY, const int32_t* RB);

// Level marks in a column right of the height column: the footing bottom,
// the top of its base or main part, and the ground 200 below the wall top
// YTOP, its level that of the uncut drawing.
void DRAW_BIAOGAO(const float& TW, const float* Y, const int32_t& I1, const float* WA, const float& YTOP,
                  const float& TOPY, const int32_t* RB);
