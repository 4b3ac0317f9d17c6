// Smooth curves through a sequence of points, the segment store they may go
// to instead of the drawing, and the nearest-sample record.
#pragma once

#include <cstdint>

// A smooth curve through the N points of X and Y, which hold N in places 1
// to N and have room for N + 4 (used as work).  CLAMP: four decimal digits,
// 1 in the thousands keeps x >= XMIN, hundreds x <= XMAX, tens y >= YMIN,
// units y <= YMAX.  Each piece is cut into steps shorter than TOL.  DRAW
// below 1 stores the segments (ADD_DGX), otherwise draws them.  A first and
// last point that coincide close the curve; an open curve of fewer than
// three points is drawn straight.
void DG3(const int32_t& n, float* x, float* y, const int32_t& clamp, const float& xmin, const float& xmax,
         const float& ymin, const float& ymax, const float& tol, const int32_t& draw);

// Appends a segment to the current line of CDGLINE when it has room.
void ADD_DGX(const float& x1, const float& y1, const float& x2, const float& y2);

// Notes the samples nearest to the three target ordinates of CDGNEAR.
void DDD(const int32_t& count, const float* xs, const float* ys);
