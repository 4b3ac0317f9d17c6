// An axis line with numbered bubbles at its end.
#pragma once

#include <cstdint>

// Axis line from (X1, Y1) to (X2, Y2) with the bubble of N1 beyond its end
// (above when the line runs up, else below), radius 2.5 H; N2 and N3, when
// positive and different from the numbers before them, get bubbles lined up
// from the first in direction A (radians).  Drawn with the annotation pen;
// the text switch of CDRAWSTATE suppresses the whole mark.
void DRW_AXMARK(const float& X1, const float& Y1, const float& X2, const float& Y2, const int32_t& N1,
                const int32_t& N2, const int32_t& N3, const float& A, const float& H);
