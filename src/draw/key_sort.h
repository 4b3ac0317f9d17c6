// Two-key index sorts with a relative tolerance.
//
// Item p comes before item q when A(p) < A(q) - 0.002·|B(p) - B(q)|, or when
// |A(p) - A(q)| < 0.002·|B(p) - B(q)| and B(p) < B(q): A is the main key, and
// items whose A values differ by less than 0.002 times their B distance count
// as level and are ordered by B.
//
// A and B are sorted in place; IORD(k) is the original number of the item now
// at k and IRANK(i) the new place of original item i.  The quicksort keeps
// its ranges on a stack of INT((log2 N + 1)·6) words; when a range would not
// fit, the sort stops with OK = 0 and the arrays partly sorted (IORD and IRANK
// still describe the permutation made).  OK = 1 on success.  N < 2 returns at
// once with IORD and IRANK the identity and OK untouched.
//
// SORT_I compares its keys as REALs but moves them as integers, so keys
// beyond the 24 bits a REAL holds come back unchanged.
#pragma once

#include <cstdint>

void SORT_R(const int32_t& N, float* A, float* B, int32_t* IRANK, int32_t* IORD, int32_t& OK);

void SORT_I(const int32_t& N, int32_t* A, int32_t* B, int32_t* IRANK, int32_t* IORD, int32_t& OK);
