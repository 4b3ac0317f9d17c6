// Where the pieces of a text go: the advance of each run in the host font,
// the text's width, and the offsets that its alignment gives.  The SVG and
// PNG writers and the page fitting all place texts through this one layout,
// so a text sits in the same place in both files.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "plothost/display_list.h"

// Font of every text.
inline constexpr const char* kTextFont = "WenQuanYi Micro Hei";

// One run placed along the base line, in the text's own frame (x along the
// text, y downwards), in drawing units.
struct PlacedRun {
    const TextRun* run = nullptr;
    double x = 0.0;
    double advance = 0.0;
};

// A box in the text's frame; empty when nothing is inked.
struct InkBox {
    double left = 0.0, top = 0.0, right = 0.0, bottom = 0.0;
    bool empty = true;
};

struct TextLayout {
    double cell = 0.0;   // width of a steel-grade symbol
    double base = 0.0;   // y of the base line below the text's point
    double width = 0.0;  // the whole text
    std::vector<PlacedRun> runs;
    InkBox ink;          // what the glyphs and symbols ink
};

// The host's horizontal alignment code says which end of a text stands at
// its point: 1 its end (the text runs back from the point), 2 its middle,
// 3 its start (the text runs on from the point); any other code is read as
// 3.  Every reader of the code goes through these two.
//
// Where the text starts along its base line, from its point, for a text of
// `width`.
double text_start(int halign, double width);
// The code of a text that runs from its point along its reading direction
// (`direction` > 0) or back from it (`direction` <= 0).
int halign_running(int direction);

// The layout of `text` (whose height is positive) at font size text.height.
TextLayout layout_text(const TextShape& text);

// The four corners of what `text` inks, in drawing units, turned with the
// text; none when it inks nothing.
std::optional<std::array<Point, 4>> ink_corners(const TextShape& text);

// The steel-grade symbol of a placed run, in the text's frame: a circle in
// its cell, an upright stroke through the cell's height, and grade - 1 bars
// across the circle.
struct GradeSymbol {
    Point centre;
    double radius = 0.0;
    double top = 0.0, bottom = 0.0;  // ends of the upright
    std::vector<double> bars;        // y of each bar
    double stroke = 0.0;             // line width
};
GradeSymbol grade_symbol(const TextLayout& layout, const PlacedRun& placed, double height);
