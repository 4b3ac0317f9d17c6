// The stepped brick part of a strip-footing section (kinds 1, 2, 3 and 6).
#pragma once

#include <cstdint>

#include "model/sections/tj_shape.h"

// TJBRICKSECTION: the brick outline of WA with the brick step code of
// CTJBRICK (the code of the section last prepared for its drawing), into X
// and Y of kTjOutlinePoints points; N = 0 for other kinds.  FLAG is not read.
// For kind 3, WA(16) becomes half the bottom width of the brick part.
void TJBRICKSECTION(const int32_t& flag, float* wa, float* x, float* y, int32_t& n);

// The brick outline of WA stepped with brick step code CODE.
TjOutline BrickOutline(ShapeValues& wa, float code);
