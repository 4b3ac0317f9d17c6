// What the strip-footing section drawing needs of a section, and the top
// edge and left half of an outline.
#pragma once

#include <cstdint>

#include "model/sections/tj_shape.h"

// COUNT_TJ_DATA: sets the brick step code of CTJBRICK from WA, outlines the
// section's main part into X and Y (kTjOutlinePoints points; left as given
// for kinds 4 and 8), and gives TW, the outer right x, and TOPY, its top.
void COUNT_TJ_DATA(float& tw, int32_t& n, float* x, float* y, float* wa, float& topy);

// GETPOLYTOPNO: first (I1) and last (I2) vertex of the top edge of an
// outline that rises from its first point.
void GETPOLYTOPNO(const int32_t& n, const float* y, int32_t& i1, int32_t& i2);

// GETPOLYLEFTNO: the last vertex of the left half of an outline: the first J
// whose next vertex lies right of x = 0, else N.
void GETPOLYLEFTNO(const int32_t& n, const float* x, int32_t& i);

// The brick step code of a section: WA(8) rounded for kind 3, WA(6) rounded
// otherwise, 6060 for a code of 0.
float SectionBrickCode(const ShapeValues& wa);
