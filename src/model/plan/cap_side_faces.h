// The side faces of a pile-cap step between its bottom and its top outline.
#pragma once

#include <cstdint>

#include "host/kf_records.h"

// Corners an outline of the side faces may have: those of a cap step.
inline constexpr int32_t kSideFaceCorners = kf::kMaxCapCorners;

// TAIPTTOPLANLINKPT: the bottom outline (points 1 .. N) and the top outline
// (points N + 1 .. 2N) reordered as PH_POLY3D takes a side strip: bottom 1,
// top 1, top 2, bottom 2, bottom 3, top 3, top 4, bottom 4, ...  Each array
// holds 2N values.
void TAIPTTOPLANLINKPT(const int32_t& N, const float* X, const float* Y, const float* Z, float* XP, float* YP,
                       float* ZP);
// DRAWNTAI: the side faces between the two outlines through PH_POLY3D (2N
// points, MODE).  Nothing for N outside 1 .. kSideFaceCorners.
void DRAWNTAI(const int32_t& N, const float* X, const float* Y, const float* Z, const int32_t& MODE);
