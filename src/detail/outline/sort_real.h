// Ascending sort of a short list of reals.
#pragma once

#include <cstdint>

// Sorts A(1..N) ascending in place by repeated passes that swap neighbours
// out of order, until a pass swaps nothing.
void SORTREAL(float* A, const int32_t& N);
