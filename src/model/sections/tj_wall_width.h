// The wall standing on a strip footing: the packed wall-width code, the wall
// width and eccentricity the footing sees, and the widths of brick steps.
//
// A packed wall width n packs three widths in units of 10 mm: part 1 =
// (n div 100000)*10, part 3 = ((n div 100) mod 1000)*10, part 2 =
// (n mod 100)*10; the wall width is their sum.
#pragma once

#include <cstdint>

#include "model/sections/tj_shape.h"

// GETDOUBLEDATA: the three parts of the packed width X (rounded) and their sum.
void GETDOUBLEDATA(const float& x, int32_t& i1, int32_t& i2, int32_t& i3, float& t);

// GETWALLWIDTHEC: wall width W of WA(1) and the eccentricity WA(12), cut back
// so that the wall stays within the footing width.  With a true FLAG and the
// brick flag of CTJBRICK at 1 the wall is widened by two brick steps.
void GETWALLWIDTHEC(const float* wa, float& w, float& ec, const int32_t& flag);

// WALLFOOT: the width of the next brick step for a footing that has reached
// the running width W.  Without positive step sizes there is no brick step
// (STEP = 0).
void WALLFOOT(const float& w, const float& code, float& step);

struct WallSeen {
    float w;   // wall width
    float ec;  // eccentricity of the footing against the wall axis
};
WallSeen WallWidthEc(const ShapeValues& wa, bool flag);

// EC cut back to the room HALF either side (its sign kept, zero positive);
// when HALF is negative EC becomes +-|HALF|.
float LimitEc(float ec, float half);

// The two step sizes of a brick step code; usable only when both are positive.
struct BrickSizes {
    float a = 0.0f;
    float b = 0.0f;
    bool Usable() const { return a > 0.0f && b > 0.0f; }
    // Height of one course: the smaller size, 0 without usable sizes.
    float Course() const { return Usable() ? (a < b ? a : b) : 0.0f; }
};
BrickSizes StepSizes(float code);

float WallFoot(float w, float code);
