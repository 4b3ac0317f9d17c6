// The hatch lines of PH_HATCHRECT: 45-degree lines x - y = c across a
// rectangle, `spacing` drawing units apart, at most kMaxHatchLines of them
// (a finer spacing is widened to that count).
#pragma once

#include <array>
#include <vector>

#include "plothost/display_list.h"

// Paper distance of hatch lines, in millimetres.
inline constexpr double kHatchSpacingMm = 2.0;
inline constexpr double kMaxHatchLines = 1000.0;

std::vector<std::array<Point, 2>> hatch_lines(Point c1, Point c2, double spacing);
