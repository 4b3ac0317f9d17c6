// The six power-series functions A to F of the m method and their first three
// derivatives at a reduced depth z, in MCOEF of CJSPARA: row r (1 to 6) holds
// the function whose leading term is z^(r-1) / (r-1)!, column c (1 to 4) its
// derivative of order c - 1.  Each function solves y'''' = -z y.
#pragma once

#include <cstdint>

// The entry of MCOEF being evaluated (set by ABCD1 before each ZZ) and the
// series part that ZZ leaves.
struct SeriesCells {
    int32_t row = 1, column = 1;
    float part = 0.0f;
};
extern SeriesCells ZZCELLS;

// Evaluates the whole of MCOEF at Z, taken no deeper than 4.0.
void ABCD1(const float& z);

// The series part of entry (ZZCELLS.row, ZZCELLS.column), P = row - 1: twenty
// terms (-1)^k c_k g_k z^(5k + r - c), summed in single precision.
void ZZ(const int32_t& p, const double& z);

// MCOEF(r,c), r and c from 1; 0 outside the table.
float mcoef(int r, int c);
