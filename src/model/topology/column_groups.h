// The columns that stand on an isolated footing and the turned rectangle
// that covers them; footing types compared by their shape and columns.
// Column lists must hold model_limits::kColumns numbers.
#pragma once

#include <cstdint>

// COLUMNLIST: the columns of the footing at NODE (those at the node and
// those at nodes linked under it) and their covering rectangle.
void COLUMNLIST(const int32_t& NODE, int32_t* COLS, int32_t& NCOL, float& XC, float& YC, float& W, float& H,
                float& ANG);

// MANYCOLDATA: the rectangle (centre, sizes W x H, angle ANG in radians)
// covering columns COLS(1..NCOL); COLS is sorted along the rectangle's axes.
// With NP = 1 the rectangle keeps the angle ANG passed in (the footing's).
void MANYCOLDATA(const int32_t& NODE, const int32_t& NCOL, int32_t* COLS, const int32_t& NP, float& XC, float& YC,
                 float& W, float& H, float& ANG);

// NO_COLONNODE: the first column whose node is NODE, 0 when none.
int32_t NO_COLONNODE(const int32_t& NODE);

// EQUALITYDJ: RES = 1 when footing types K1 and K2 have the same shape and
// carry the same columns, else 0.
void EQUALITYDJ(const int32_t& K1, const int32_t& K2, int32_t& RES);

// DJKINDTOCOLLIST: the first node carrying footing type KIND (node count + 1
// when none) and its columns.
void DJKINDTOCOLLIST(const int32_t& KIND, int32_t& NODE, int32_t& NCOL, int32_t* COLS);
