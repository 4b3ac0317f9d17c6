// Drawing primitives of the pile-cap details: rectangles and the pile symbol.
// Coordinates are drawing units (mm in the details), angles radians.
#pragma once

#include <cstdint>

// Closed axis-parallel rectangle with the corners (X1, Y1) and (X2, Y2): one
// polyline of five points.
void DRWRECT(const float& X1, const float& Y1, const float& X2, const float& Y2);

// Rectangle W wide (along direction A) and H high centred on (XC, YC), turned
// by A: four lines.
void DRWRECTR(const float& XC, const float& YC, const float& W, const float& H, const float& A);

// Pile symbol at (X, Y): SHAPE 1 a square of side SIZE turned by A, else a
// circle of diameter SIZE; line type LT 0 draws nothing, 1 solid, 2 dashed, 3
// filled (a filled square is drawn as its number alone).  NUM > 0 is written
// centred on the pile.
void DRWPILESYM(const int32_t& NUM, const int32_t& SHAPE, const float& X, const float& Y, const float& SIZE,
                const float& A, const int32_t& LT, const int32_t& COLOUR);
