// A dimension along one axis between two coordinates, and the rounding up to
// 50 that the column annotation uses.
#pragma once

#include <cstdint>

// CODE 0 or -1: a horizontal dimension from A1 to A2 (in ascending order) at
// the height B1, its line towards B2; CODE 90 or -90: a vertical one from B1
// to B2 at A1, its line towards A2.  Equal ends, or any other CODE, draw
// nothing.  Drawn by DIM with overshoot a tenth of the distance to the line,
// both ends marked, the measured length shown, at size SCALE.  I5 and I6
// have no effect.
void DIM2(const float& A1, const float& A2, const float& B1, const float& B2, const int32_t& I5, const int32_t& I6,
          const int32_t& CODE, const float& SCALE);

// N rounded up to a multiple of 50 (120 gives 150, -70 gives 0).
int32_t RUP50(const int32_t& N);
