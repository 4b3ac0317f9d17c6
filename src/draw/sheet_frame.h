// The frame of a detail sheet on a standard paper size: the outer border
// with a binding margin of 25 on the left, the inner border, and the title
// block in the lower right corner, placed as the drawing block BTL.T.
// Sizes are millimetres.
#pragma once

#include <cstdint>

// The inner frame W by H and the outer margin M of sheet SHEET (0 A0 to 3
// A3); F, the lengthening fraction, is reduced below 1 (1.25 becomes 0.25)
// and lengthens H of sheets 1 to 3 by 1 + F; a fractional sheet number
// (1.5) lengthens W by 1 + its fraction, except within 0.1 of 2.  Z = 0.
// Other sheet numbers set no sizes.
void PAPERSIZE(const float& SHEET, float& W, float& H, float& M, int32_t& Z, float& F);

// The outer and inner borders around the inner frame whose lower left
// corner is (X0, Y0); with TB = 1 also the title block at its lower right
// corner.
void DRWFRAME(const float& X0, const float& Y0, const float& W, const float& H, const float& M,
              const int32_t& TB);

// Places block BTL.T, from the current folder or else the host's
// configuration folder, with its lower right corner (ext(4), ext(2)) at
// (X, Y).  A missing block, or one the host cannot load, is not placed; a
// configuration folder too long for the host's path of 80 characters places
// none and says so.
void INSERT_BTL(const float& X, const float& Y);

// TEXT (a field of TEXT_len characters) = N left-aligned with its sign,
// blanks after; LEN = its length.  A number longer than the field fills it
// with asterisks (LEN = the field's length); a field of 11 holds every
// number.
void ITOTXT(const int32_t& N, char* TEXT, int TEXT_len, int32_t& LEN);
