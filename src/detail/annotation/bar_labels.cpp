#include "detail/annotation/bar_labels.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "detail/annotation/annotation_pen.h"
#include "host/ph.h"
#include "rt/edit_descriptors.h"
#include "rt/truth.h"
#include "shared/cdrawstate.h"

namespace {

constexpr int kGlyphBase = 0x81;

char grade_glyph(int32_t grade) { return static_cast<char>(kGlyphBase + std::clamp(grade, 1, 4)); }

// A number written in a 2-character field: the single character after the
// field's blank below 10, else both characters (asterisks when it does not
// fit).
std::string two_digits(int32_t n)
{
    const std::string field = rt::format_I(n, 2);
    return n < 10 ? field.substr(1) : field;
}

// The spacing as written after "@": the true spacing in three characters,
// or **0 when it is 1000 mm or more (INT(S / 10) needs more than two).
std::string spacing_text(int32_t s)
{
    const std::string tens = rt::format_I(rt::INT(s / 10.0), 2);
    return tens.find('*') == std::string::npos ? rt::format_I(s, 3) : tens + "0";
}

void draw_label(const std::string& text, float x, float y, float angle, float h)
{
    set_annotation_pen();
    const int32_t n = static_cast<int32_t>(text.size());
    const float width = 2.0f * h;
    const float height = 3.0f * h;
    const int32_t centred = 2, base = 1;
    PH_TEXT(n, text.data(), n, x, y, width, height, centred, base, angle);
}

}  // namespace

void TXT_BARSP(const int32_t& D, const int32_t& S, const float& X, const float& Y, const float& ANGLE,
               const int32_t& GRADE, const float& H)
{
    if (CDRAWSTATE.NOTEXT == 1) return;
    const std::string text = grade_glyph(GRADE) + two_digits(D) + "@" + spacing_text(S);
    draw_label(text, X, Y, ANGLE, H);
}

void TXT_BARN(const int32_t& N, const int32_t& D, const float& X, const float& Y, const int32_t& GRADE,
              const float& ANGLE, const float& H)
{
    if (CDRAWSTATE.NOTEXT == 1) return;
    const int32_t d = D == INT32_MIN ? INT32_MAX : std::abs(D);
    const std::string text = two_digits(N) + grade_glyph(GRADE) + two_digits(d);
    draw_label(text, X, Y, ANGLE, H);
}
