// The plan outline of one step of the isolated footing at a node, and the
// footing under a point.
#pragma once

#include <cstdint>

// JOINTTODJPOLY: the centre (XC, YC), angle ANG (radians) and the closed
// rectangle X(5), Y(5) of step STEP (limited to the footing's step count) of
// the footing that NODE carries or is linked under; FLAG = 1 then.  A node
// without a footing gives FLAG 0 with the centre and angle of its column (or
// the node itself); a link chain that comes back or leaves the table gives
// FLAG 0 and ANG 0 and nothing else.
void JOINTTODJPOLY(const int32_t& NODE, float* X, float* Y, float& XC, float& YC, float& ANG, int32_t& FLAG,
                   const int32_t& STEP);

// GETDJBYCURSOR: the first node with a footing whose step-1 outline contains
// the point, 0 when none.
void GETDJBYCURSOR(const float& PX, const float& PY, int32_t& NODE);
