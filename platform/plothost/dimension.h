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
// horizontal, 2 vertical); a hundreds digit of 1, 2, 4 or 8 says that the
// text is wider than the dimension (1 asks for it past the first end, 2 past
// the second end; 4 and 8 name no end).  A text that fits is centred above
// the dimension line; one that does not is placed clear of the drawing's
// other texts when the drawing is finished (dimension_texts.h).  The text is
// turned with the line so that it reads from the left or from below.
#pragma once

#include <array>
#include <vector>

#include "plothost/display_list.h"

inline constexpr int kDimSizes = 10;

// The dimension line of a dimension, from its first end to its second.
struct DimensionLine {
    Point q1, q2;
};

struct DimensionParts {
    std::vector<std::array<Point, 2>> lines;  // dimension line, extension lines, ticks
    TextShape text;                           // centred; `runs` left empty: the caller's text goes in
    DimensionLine line;
    double tick = 0.0;                        // size 3
    bool fits = true;                         // false: the text is to be placed clear
    int preferred_end = 0;                    // 1 or 2: the end the module asks for; 0 none
};

DimensionParts layout_dimension(const std::array<double, kDimSizes>& sizes, Point p1, Point p2, int code);

// The gap between a dimension line and its text, for a text `height` high.
inline double dimension_text_gap(double height) { return 0.3 * height; }
