// The outline of one step of a cap-type row of CTP.
#pragma once

#include <cstdint>

// Largest outline of one step the cap details keep.
inline constexpr int32_t kCapOutlinePoints = 20;

// Outline of step ISTEP of cap-type row ICAP, turned by ANGLE about the cap
// centre and placed with its centre at (X0, Y0): N vertices X(N), Y(N),
// counter-clockwise.  Rectangular caps give their four corners; polygonal
// caps of the sized form NK corners, or 2·NK points when the corners are cut
// (long sides first at the bottom); listed outlines are placed but not
// turned.  A round cap writes nothing and leaves N as it was.
//
// N = 0 reports that the step has no outline: cut corners whose sizes do not
// close, or an outline of more than kCapOutlinePoints points.  X and Y must
// hold kCapOutlinePoints points.
void CTSTEPPOLY(const int32_t& ICAP, const int32_t& ISTEP, int32_t& N, float* X, float* Y,
                const float& X0, const float& Y0, const float& ANGLE);
