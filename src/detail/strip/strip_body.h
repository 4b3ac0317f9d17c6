// The footing itself in its section detail: the brick steps, the rubble
// part and the cushion or base layer under it.  N, X(N), Y(N) is the working
// outline of the section's main part (the brick or rubble outline).
#pragma once

#include <cstdint>

// Brick steps (kinds 1, 2, 3, 6): the outline without its top under the
// wall, with its step chains; kind 3 also the 50 by which the concrete part
// reaches beyond the brick part and the brick part's height.
void DRAW_FANGJIAO(const int32_t& N, const float* X, const float* Y, const float* WA);

// The rubble part (kinds 5 and 7), closed, with its step chains.  X and Y
// hold one more point, for the closing one.
void DRAW_MAOSHI(const int32_t& N, float* X, float* Y, const float* WA);

// The cushion (kinds 3, 4, 7; kinds 1, 2, 6 with a base below 200) or the
// base layer (kinds 1, 2, 6 with a base of 200 or more); XL and XR = the
// footing edges.
void DRAW_DIANCENG(const float* WA, float& XL, float& XR);
