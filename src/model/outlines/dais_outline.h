// Plan outlines of the steps of a placed pile cap and the positions of its
// piles.
#pragma once

#include <cstdint>

#include "host/kf_records.h"

// X and Y of DAISPOLY hold the corners and the first again; those of
// DAISPOLYNUM the corners of two outlines.
inline constexpr int32_t kDaisPolyCapacity = kf::kMaxCapCorners + 1;
inline constexpr int32_t kDaisPolyNumCapacity = 2 * kf::kMaxCapCorners;

// DAISPOLY: plan outline of step S of placed cap K (a cap of type -t is taken
// as cap t).  A round cap gives N = 1: the centre in X(1), Y(1) and the step's
// diameter in X(2); a polygonal one its N corners, each step moved by (S - 1)
// step offsets, turned by the cap's angle, followed by the first corner again
// in point N + 1.  N = 0 when there is no such cap or step.
void DAISPOLY(const int32_t& K, const int32_t& S, int32_t& N, float* X, float* Y);
// DAISPOLYNUM: the bottom outline (points 1 .. N) and the top outline (points
// N + 1 .. 2N) of step S of cap K, for its side faces: the bottom is the
// outline of step S - 1 when TAPER is 1 (of step S itself for the lowest
// step) and of step S otherwise, the top that of step S.  N = 0 for a cap
// without a type of its own, a round cap, or a step it does not have.
void DAISPOLYNUM(const int32_t& K, const int32_t& S, const int32_t& TAPER, int32_t& N, float* X, float* Y);
// DAISPILECOORD: the pile type T and the plan position of pile P of placed
// cap K, or of free pile P when K = 0.  T = 0 and zeros when there is no such
// pile.
void DAISPILECOORD(const int32_t& K, const int32_t& P, int32_t& T, float& X, float& Y, float& ANGLE);
