// The component under a point: is a point on the line or arc of a grid-line
// stretch, and which component of a kind lies there.
#pragma once

#include <cstdint>

// IFLAGP_IN_GRID: 1 when the point lies within TOL of the straight line from
// node N1 to node N2 (C = 0) or of the arc about node C running
// counter-clockwise from N1 to N2; the arc's own centre counts as on it.
int32_t IFLAGP_IN_GRID(const float& PX, const float& PY, const int32_t& N1, const int32_t& N2, const int32_t& C,
                       const float& TOL);

// GETHZCOMPONETBYCURSOR: the first of components 1..N of KIND whose grid-line
// stretch passes within the host's pick tolerance of the point, 0 when none.
void GETHZCOMPONETBYCURSOR(const int32_t& KIND, const float& PX, const float& PY, int32_t& NUM, const int32_t& N);
