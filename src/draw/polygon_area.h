// Signed area and centroid of a plane polygon.
#pragma once

#include <cstdint>

// Signed area AREA and centroid (XC, YC) of the polygon X(1..N), Y(1..N),
// closed from the last point back to the first.  The area is positive for a
// counter-clockwise polygon.  A polygon of zero area has the middle of its
// extent as centre; with N < 1 the area is 0 and XC, YC are left unchanged.
void ZAREA(const int32_t& N, const float* X, const float* Y, float& AREA, float& XC, float& YC);
