// The level mark and the two bar labels of the strip-footing section
// details.  Sizes come from the drawing-style library; coordinates are
// drawing units, angles degrees.  The bar grade shows as the byte 129 +
// grade of the host's drawing font (its steel-grade symbols); a bar code is
// 100 x grade + diameter.
#pragma once

#include <cstdint>

// Level mark at (X, Y) for LEVEL (mm), written in metres with three
// decimals (-1.500, 0.250); a level that rounds to zero from below keeps no
// sign unless it is below -0.000001 m.  SIDE (1 or -1) puts the shelf and
// the text to the right or left; a negative SIZE turns the symbol over.
void HEIGHT(const float& X, const float& Y, const float& LEVEL, const int32_t& SIDE, const float& SIZE,
            const float& ANGLE);

// The level symbol with a given TEXT on the layer "基础标高": a triangle
// standing on its apex at (X, Y), its top edge running on to 16 SIZE on the
// SIDE side, the text centred 8 SIZE along it.  KIND 1 writes the text as
// single-byte text, any other KIND as double-byte text.
void HEIGHT_TEXT(const float& X, const float& Y, const char* TEXT, int TEXT_len, const int32_t& SIDE,
                 const float& SIZE, const float& ANGLE, const int32_t& KIND);

// Bars by spacing: grade symbol, diameter, "@", spacing (212 with 200 gives
// the grade-2 symbol and 12@200); a code below 100 is grade 1.  Centred on
// (X, Y) with the current pen.
void ZZJJJ(const int32_t& CODE, const int32_t& SPACING, const float& X, const float& Y, const float& ANGLE,
           const float& SCALE);

// Bars by count: count, grade symbol, diameter (4, grade 2, 12).  Centred on
// (X, Y) with the current pen.
void ZGSZJ(const int32_t& COUNT, const int32_t& DIAMETER, const float& X, const float& Y, const int32_t& GRADE,
           const float& ANGLE, const float& SCALE);
