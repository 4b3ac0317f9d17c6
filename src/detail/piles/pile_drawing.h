// Pens and texts of the single-pile details (round and square).
#pragma once

#include <cstdint>
#include <string_view>

namespace pile_pen {
void outline();          // pile outline, head and enlarged base
void outline_wide();     // hollow pattern
void cage();             // stirrups, stirrup circles, bar dots
void bar();              // bars in the elevations
void annotation();       // leaders, column lines, tick lines
void annotation_wide();  // slash ticks
void section_mark();     // section titles and cut marks
void set(int32_t layer, int32_t ltype, int32_t width, int32_t colour, int32_t tag);
} // namespace pile_pen

// TEXT 2 S wide and 3 S high, centred on (X, Y) at its base, turned by ANGLE
// degrees.
void pile_text(std::string_view text, float x, float y, float s, float angle = 0.0f);

// V in a five-character integer field (I5), drawn as pile_text.
void pile_length_text(int32_t v, float x, float y, float s, float angle = 0.0f);

// A slash tick through (X, Y), H to each side: from upper left to lower right
// when DOWN, else from lower left to upper right.
void pile_slash(float x, float y, float h, bool down);
