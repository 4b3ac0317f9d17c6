// A dimension chain through points projected on a line, drawn line by line.
#pragma once

#include <cstdint>

// Projects the N points X(N), Y(N) on the line through (X0, Y0) in direction
// A (radians) and draws the chain of their feet in ascending order (a foot
// within 2.5 of one already taken is dropped): the dimension line, running
// OVER past both end feet, an extension line at every foot towards the side
// of (XE, YE), a mark at every foot (|MARK| 1 a slash, 2 a dot) and, unless
// MARK is negative, each span's length rounded to a multiple of 5 written
// along it.  Lines on the layer "基础标注尺寸", marks on "基础标注尺寸短斜线",
// texts on "基础标注尺寸数字".  Fewer than 2 or more than 1024 points, or
// fewer than two distinct feet, draw nothing.
void DIMMP(const int32_t& N, const float* X, const float* Y, const float& A, const float& X0, const float& Y0,
           const float& XE, const float& YE, const float& OVER, const int32_t& MARK, const float& SCALE);
