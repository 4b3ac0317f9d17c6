// The wall standing on a strip footing in its section detail: drawn from
// its top 200 above the ground level down to the footing, cut short in its
// middle when the footing lies deep, with the -0.060 line and break lines.
#pragma once

#include <cstdint>

// Height of the wall left out of the drawing: the part of the wall below the
// footing top TOPY (or the top of ring beam RB(2), when higher) that lies
// more than 1200 below the ground level; 0 when it lies higher.  K is not
// used.
float WALLCUTLENGTH(const float& BOT, const float& TOPY, const int32_t& K, const int32_t* RB);

// Draws the wall of section WA above the footing top TOPY with ring beams
// RB(2); YTOP = the top of the drawn wall, YCUT = the y of its middle break
// (0 when it is not cut).  A section without a wall draws nothing and takes
// YTOP from its own footing as a wall would have it, YCUT = 0.
void DRAWWALLOFTJ(const float* WA, const float& TOPY, float& YTOP, float& YCUT, const int32_t* RB);
