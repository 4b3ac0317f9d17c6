/*
 * Draws the level symbol as one polyline and writes the level over its shelf. FMT_ELEV chooses the
 * field width and fills the text; DRW_ELEV passes that width on to PH_TEXT as the character count.
 */
#include "detail/annotation/level_mark.h"

#include <cmath>
#include <string>

#include "detail/annotation/annotation_pen.h"
#include "host/ph.h"
#include "rt/edit_descriptors.h"
#include "rt/text_field.h"
#include "shared/cdrawstate.h"

namespace {

constexpr int kLevelText = 80;
constexpr int32_t kLevelColour = 200;

// The field width of a level: by the value rounded to three decimals, the
// positive side from 5 characters, the negative side (with zero) from 6.
int level_width(double v)
{
    // Rounding first keeps the width in step with the printed digits: 9.9996 prints as 10.000 and
    // gets 6 characters. -4.5 also gets 6, one of them for the sign.
    const double r = std::round(v * 1000.0) / 1000.0;
    const double m = std::fabs(r);
    const int digits = m < 10.0 ? 0 : m < 100.0 ? 1 : m < 1000.0 ? 2 : 3;
    return (v > 0.0 ? 5 : 6) + digits;
}

}  // namespace

void FMT_ELEV(const float& V, char* TEXT, int TEXT_len, int32_t& N)
{
    // An infinity or NaN has no magnitude to choose by and takes width 5.
    const int w = std::isfinite(V) ? level_width(V) : 5;
    const std::string field = rt::format_F(V, w, 3);
    if (TEXT != nullptr && TEXT_len > 0) rt::set_field(TEXT, static_cast<std::size_t>(TEXT_len), field);
    N = w;
}

void DRW_ELEV(const float& X, const float& Y, const float& Z, const int32_t& DIR, const float& H)
{
    set_annotation_pen();
    // This follows the pen call, which sets a colour of its own.
    if (CDRAWSTATE.LEVCOLOR == 1.0f) PH_SETCOLOR(kLevelColour);
    const float d = DIR < 0 ? -1.0f : 1.0f;
    if (DIR == 1 || DIR == -1) {
        const float shelf = Y + 2.5f * H;
        // The path goes from one upper corner to the apex and the other corner, then back along
        // the top, closing the triangle and running on as the shelf.
        const float x[4] = {X + 2.5f * H * d, X, X - 2.5f * H * d, X + 16.0f * H * d};
        const float y[4] = {shelf, Y, shelf, shelf};
        const int32_t n = 4;
        PH_POLYLINE(n, x, y);
    }
    if (CDRAWSTATE.NOTEXT == 1) return;
    const float v = Z / 1000.0f;
    char text[kLevelText];
    int32_t n = 0;
    FMT_ELEV(v, text, kLevelText, n);
    const float tx = X + 8.0f * H * d;
    const float ty = Y + 2.5f * H;
    const float width = 2.4f * H;
    const float height = 3.0f * H;
    const int32_t centred = 2, base = 1;
    const float angle = 0.0f;
    PH_TEXT(n, text, kLevelText, tx, ty, width, height, centred, base, angle);
}
