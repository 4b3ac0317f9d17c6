// The main direction of a polygon and the side choosers behind it.  Side k
// runs from point k to point k+1, side N from point N back to point 1; side
// lengths are compared truncated to whole drawing units, the first of equals
// winning.
#pragma once

#include <cstdint>

// ANG: direction (radians) of the side chosen by MAX90DEGSIDE, else
// MAXPARALLELSIDE, else MAXLENGHTSIDE, else side 1.  0 for an empty polygon.
void POLY_ANG(const int32_t& N, const float* X, const float* Y, float& ANG);

// K: the longest side k (at least 1 long) whose start corner k is right-angled
// (|cos| of the corner angle at most 0.05); 0 when none qualifies.
void MAX90DEGSIDE(const int32_t& N, const float* X, const float* Y, int32_t& K);

// K: the first side of the most nearly parallel pair of sides; 0 when no pair
// is within about 3.6 degrees of parallel (|cos| below 0.998).
void MAXPARALLELSIDE(const int32_t& N, const float* X, const float* Y, int32_t& K);

// K: the longest side (at least 1 long); 0 when none.
void MAXLENGHTSIDE(const int32_t& N, const float* X, const float* Y, int32_t& K);
