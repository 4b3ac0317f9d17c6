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

// The hatch of PH_HATCHPOLY: each pattern number > 0 a family of parallel
// lines (a cross hatch for some), spaced a few times the hatch scale apart,
// so that neighbouring soil layers of different patterns look different:
//   pattern mod 6:  0 45 degrees, 1 135, 2 0, 3 45 and 135, 4 60, 5 120
//   spacing:        (2 + (pattern / 6) mod 3) x scale
struct PolygonHatch {
    std::vector<double> angles;  // degrees, one family of lines each
    double spacing = 0.0;        // drawing units
};
PolygonHatch polygon_hatch(int pattern, double scale);

// The pieces of the lines at `angle` degrees, `spacing` apart, that lie
// inside POLYGON (closed; even-odd inside), at most kMaxHatchLines lines (a
// finer spacing is widened to that count).
std::vector<std::array<Point, 2>> polygon_hatch_lines(const std::vector<Point>& polygon, double angle,
                                                      double spacing);
