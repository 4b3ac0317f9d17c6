// Point in polygon with a boundary band.
#pragma once

#include <cstdint>

// INSIDE = 0 when (PX, PY) lies outside the polygon X(1..N), Y(1..N), 1 when
// inside, 2 when on its boundary band: within 2·EPS (sum of the x and y
// distances) of a corner, or within EPS of a side along the test ray.  EPS is
// 0.005 for UNITS = 1 (metres), else 5.0 (millimetres).  A point level with a
// flat side but left of it is decided on a ray raised by 2·EPS; when raising
// cannot get the ray clear of the flat sides (coordinates too large for the
// band) the point counts as outside.
void INSIDE_DAR1(const int32_t& UNITS, const int32_t& N, const float* X, const float* Y,
                 const float& PX, const float& PY, int32_t& INSIDE);

// INSIDE_DAR1 in millimetres.
void INSIDE11(const int32_t& N, const float* X, const float* Y, const float& PX, const float& PY,
              int32_t& INSIDE);
