// Outlines of the host's pile-cap types (the cap-type block CDAIS).
#pragma once

#include <cstdint>

#include "host/kf_records.h"

// Corners of a step outline of a host cap type: 4 for shape code 2, else the
// magnitude of the code (0 for a round cap).
int64_t host_cap_corners(const KfCapType& cap);

// Outline of step KSTEP of host cap type KCAP, turned by ANGLE and placed at
// (X0, Y0): N vertices X(N), Y(N) (4 for a rectangle, |shape| for a polygon),
// the area AREA (absolute value) and the centroid (XC, YC) relative to
// (X0, Y0).  A round cap gives N = 0 and leaves AREA, XC, YC alone; so do a
// cap type or step outside the block and an outline of more corners than a
// step holds (16).  X and Y must hold 16 points.
void CTAREA(const int32_t& KCAP, const int32_t& KSTEP, int32_t& N, float* X, float* Y,
            const float& X0, const float& Y0, const float& ANGLE, float& AREA, float& XC, float& YC);
