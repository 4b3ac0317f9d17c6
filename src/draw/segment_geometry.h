// Parallel offset of a segment and the intersection of two lines.
#pragma once

#include <cstdint>

// The segment (X1, Y1)-(X2, Y2) moved by D along its left normal: positive D
// moves it to the left of its direction (inward for a counter-clockwise
// polygon).  A segment of zero length is handed back unchanged.
void OFFSET_SEG(const float& X1, const float& Y1, const float& X2, const float& Y2, const float& D,
                float& XO1, float& YO1, float& XO2, float& YO2);

// Intersection (XP, YP) of line 1 through (X1, Y1), (X2, Y2) and line 2
// through (X3, Y3), (X4, Y4), with a position flag for each line:
//   -1  lines parallel or degenerate: no point, XP and YP are not written;
//    0  the point lies on the line outside its two points;
//    1  within TOL of the first point;  2  within TOL of the second point
//       (2 wins a tie);  3  strictly between the two points.
// |TOL| decides which lines count as steep or flat; lines that meet at less
// than about 0.1 degree count as parallel.  A line whose two points coincide
// has no direction and gives no point, as do lines whose meeting point lies
// beyond the range of a REAL.
void LINXPZ(const float& X1, const float& Y1, const float& X2, const float& Y2, const float& X3,
            const float& Y3, const float& X4, const float& Y4, const float& TOL, float& XP, float& YP,
            int32_t& IP1, int32_t& IP2);
