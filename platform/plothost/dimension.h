// How the stand-in host draws PH_DIMLINE: one linear dimension between the
// measured points P1 and P2, laid out from the ten-value size record and the
// placement code.
//
// Size record (drawing units):
//   1 character width and 2 height of the text; 3 the tick's half-length
//   along each axis of its 45-degree slash; 4 where the dimension line lies:
//   with alignment 0 its signed distance from P1-P2 measured to the right of
//   the direction P1->P2 (negative: to the left), with alignment 1 its y, with
//   alignment 2 its x; 5 and 8 the gap between each measured point and its
//   extension line; 6 and 9 how far each extension line runs past the
//   dimension line, -1 for an open end (no extension line and no tick at that
//   end); 7 and 10 are not used.
//
// Placement code: the last digit is the alignment (0 along P1-P2, 1
// horizontal, 2 vertical); the hundreds digit moves the text when it is wider
// than the dimension: 1 past the first end, 2 past the second end, 4 centred
// one text height farther from the line, 8 centred on the other side of the
// line; 0 (and any other digit) leaves it centred above the dimension line.
// The text is turned with the line so that it reads from the left or from
// below.
#pragma once

#include <array>
#include <vector>

#include "plothost/display_list.h"

inline constexpr int kDimSizes = 10;

struct DimensionParts {
    std::vector<std::array<Point, 2>> lines;  // dimension line, extension lines, ticks
    TextShape text;                           // `runs` left empty: the caller's text goes in
};

DimensionParts layout_dimension(const std::array<double, kDimSizes>& sizes, Point p1, Point p2, int code);
