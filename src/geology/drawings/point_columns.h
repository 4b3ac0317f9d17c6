// The point geological column drawing: the user picks plan points and one
// soil column per point is drawn side by side; the last column's levels stay
// in CKFDAT's current column for the pile analysis.
#pragma once

#include <cstdint>

// At most this many points are picked.
inline constexpr int kMostPoints = 20;

// SHEET 0 a drawing of its own with a title, others part of a sheet; MODE 1
// filled layers, 2 outlined and hatched; S drawing units per metre of level.
void DRAWP(const int32_t& sheet, const int32_t& mode, const float& s);
