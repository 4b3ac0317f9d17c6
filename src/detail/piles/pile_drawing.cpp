/*
 * Sets the pens and draws the texts and ticks shared by the pile details. Lines carry no pen of
 * their own, so a caller sets one before drawing, and it holds until the next is set.
 */
#include "detail/piles/pile_drawing.h"

#include <string>

#include "detail/annotation/annotation_pen.h"
#include "host/ph.h"
#include "rt/edit_descriptors.h"

namespace pile_pen {

void set(int32_t layer, int32_t ltype, int32_t width, int32_t colour, int32_t tag)
{
    PH_SETPEN(layer, ltype, width, colour, tag);
}

void outline() { set(5, 1, 1, 14, 1); }
void outline_wide() { set(5, 1, 2, 14, 1); }
void cage() { set(6, 1, 1, 12, 1); }
void bar() { set(6, 1, 2, 12, 1); }
void annotation() { set_annotation_pen(); }
void annotation_wide() { set(120, 1, 2, 7, 1); }
void section_mark() { set(210, 1, 2, 13, 1); }

} // namespace pile_pen

void pile_text(std::string_view text, float x, float y, float s, float angle)
{
    const int32_t n = static_cast<int32_t>(text.size());
    const float width = 2.0f * s, height = 3.0f * s;
    const int32_t centred = 2, base = 1;
    PH_TEXT(n, text.data(), n, x, y, width, height, centred, base, angle);
}

void pile_length_text(int32_t v, float x, float y, float s, float angle)
{
    pile_text(rt::format_I(v, 5), x, y, s, angle);
}

void pile_slash(float x, float y, float h, bool down)
{
    // With down set, a tick at (0, 0) with h = 50 runs from (-50, 50) to (50, -50).
    const float dy = down ? -h : h;
    PH_LINE(x - h, y - dy, x + h, y + dy);
}
