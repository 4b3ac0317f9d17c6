// Single dimensions through the host's dimension operation: the measured
// length, a given text, a given value or a scaled length, a dimension
// measured parallel to a reference line, and a row of dimensions.
//
// Arguments shared by DIM, DIMA, DIMDAT and DIMSCAL (and per element DIMN):
// the measured points (X1, Y1) and (X2, Y2) (with a negative SCALE, X2 is a
// distance and Y2 a direction in radians from the first point); OVER, the
// signed overshoot of the extension lines (its sign picks the side); REACH,
// the distance from the points to the dimension line; a REAL no routine uses;
// the end code IEND (-3 opens the first end, -1 the second; in DIM and DIM2GZ
// a value above 10 also gives the number shown, IEND / 10); the text-position
// code IPOS, which moves a text wider than the dimension (-1 past the first
// end, 0 and 1 to the other side, 2 farther out, 3 in DIMA not at all, any
// other past the second end); and SCALE, the multiplier of the style sizes.
//
// Pens, text, tick and extension sizes come from the drawing-style library:
// DIM, DIMA, DIMDAT and DIMSCAL draw on the layer "基础标注尺寸", DIM2GZ with
// the current pen.
#pragma once

#include <cstdint>

// Reads the sizes of CDIMVARS from the drawing-style library, unscaled.
void RDDIMVARS();

// One dimension showing the measured length (rounded to a whole unit).
void DIM(const float& X1, const float& Y1, const float& X2, const float& Y2, const float& OVER, const float& REACH,
         const float& UNUSED, const int32_t& IEND, const int32_t& IPOS, const float& SCALE);

// One dimension showing NCH characters of TEXT (never more than its field).
void DIMA(const float& X1, const float& Y1, const float& X2, const float& Y2, const float& OVER, const float& REACH,
          const float& UNUSED, const int32_t& IEND, const int32_t& IPOS, const float& SCALE, const char* TEXT,
          int TEXT_len, const int32_t& NCH);

// One dimension measured parallel to the line A-B: horizontal or vertical
// when A-B is (within 0.005 degrees), else aligned with A-B, the point
// farther from it moved to the nearer one's distance.
void DIM2GZ(const float& X1, const float& Y1, const float& X2, const float& Y2, const float& AX, const float& AY,
            const float& BX, const float& BY, const float& UNUSED1, const float& UNUSED2, const float& UNUSED3,
            const int32_t& IEND, const int32_t& IPOS, const float& SCALE);

// DIMA showing VALUE rounded to a whole number.
void DIMDAT(const float& X1, const float& Y1, const float& X2, const float& Y2, const float& OVER, const float& REACH,
            const float& UNUSED, const int32_t& IEND, const int32_t& IPOS, const float& SCALE, const float& VALUE);

// DIMDAT showing the length times FACTOR, stepped to the scaled-value step of
// CDIMVARS; a step of 0 or less shows the scaled length unstepped.
void DIMSCAL(const float& X1, const float& Y1, const float& X2, const float& Y2, const float& OVER,
             const float& REACH, const float& UNUSED, const int32_t& IEND, const int32_t& IPOS, const float& SCALE,
             const float& FACTOR);

// N dimensions through DIM; IEND is set to 1 for every element but the last
// and 0 for the last.  N <= 0 draws nothing.
void DIMN(const int32_t& N, const float* X1, const float* Y1, const float* X2, const float* Y2, const float& OVER,
          const float& REACH, const float& UNUSED, int32_t& IEND, const int32_t& IPOS, const float& SCALE);
