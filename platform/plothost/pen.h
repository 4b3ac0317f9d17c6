// Pens of the stand-in host: the five codes the module sets with PH_SETPEN,
// and how they look on paper.
//
// Colour codes (0xRRGGBB on a white page):
//   0        erases: a primitive drawn in colour 0 is not drawn at all
//   1..15    the usual 16-colour set: 1 blue, 2 green, 3 cyan, 4 red,
//            5 magenta, 6 brown, 7 black (the host's white-on-black
//            foreground), 8 dark grey, 9 light blue, 10 light green,
//            11 light cyan, 12 light red, 13 light magenta, 14 dark yellow
//            (yellow is unreadable on white), 15 black (white foreground)
//   115      the detail colour, a dark teal
//   others   the colour of 1 + (|code| - 1) mod 15
//
// Width codes (paper millimetres): 0 and 1 0.18, 2 0.25, 3 0.35, 4 0.5,
// 5 0.7, 6 to 9 1.0; a negative code counts as 1.  Widths of 10 and above
// are micrometres, as pens taken from the drawing-style library carry them
// (180 is 0.18 mm), held to 0.05 .. 2 mm.
//
// Line types: 1 solid; any other type uses the dash pattern defined for it
// with PH_DEFLTYPE, and draws solid while none is defined.
#pragma once

#include <cstdint>
#include <vector>

struct Pen {
    int32_t layer = 0;
    int32_t ltype = 1;
    int32_t width = 1;
    int32_t colour = 7;
    int32_t tag = 0;
};

// The layer code that asks PH_SETPEN for the current pen.
inline constexpr int32_t kReadPenLayer = 9999;

uint32_t colour_rgb(int32_t code);
double line_width_mm(int32_t code);

// A dash pattern as alternating on and off lengths starting with "on", the
// form Cairo takes, with the offset into it where a line starts.  Lengths of
// the same sign next to each other are joined.  Empty (solid) when the
// pattern has no length or holds a value that is not finite.
struct OnOffDashes {
    std::vector<double> lengths;
    double offset = 0.0;
};
OnOffDashes on_off_dashes(const std::vector<double>& pattern);
