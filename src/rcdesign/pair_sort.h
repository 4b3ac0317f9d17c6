// Tolerant in-place sort of value pairs.
#pragma once

#include <cstdint>

// Sorts the N pairs (A(k), B(k)) ascending by A, where two first values that
// differ by less than 2 % of the difference of their second values count as
// equal and the second value orders them.  PERM(k) receives the starting
// position (from 1) of the pair that ends at position k and, after a
// completed sort, RANK(j) the final position of the pair that started at j.
// FLAG is 1 when the sort completed, 0 when its bounded work stack stopped
// it (A, B and PERM then hold an unfinished permutation, RANK the identity)
// or N exceeds the 32767 positions that stack can hold (nothing moved).
// N ≤ 0 sorts nothing.
void SORT_PAIRS(const int32_t& N, float* A, float* B, int32_t* RANK, int32_t* PERM, int32_t& FLAG);
