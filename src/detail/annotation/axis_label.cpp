/*
 * Has the host write a number as text, picks a text height by its character count, and draws it
 * centred; draw_number_label takes text, count and height from AXLABEL.
 */
#include "detail/annotation/axis_label.h"

#include <algorithm>
#include <cstring>

#include "host/ph.h"

namespace {
constexpr int kNumberField = 7;
constexpr int kLabelLength = 3;
}  // namespace

void AXLABEL(const int32_t& V, const float& H, float& W, int32_t& NCH, char* TEXT, int TEXT_len)
{
    char field[kNumberField];
    std::memset(field, ' ', sizeof field);
    PH_REAL2STR(V, field, kNumberField, NCH);
    if (TEXT != nullptr && TEXT_len > 0) {
        std::memset(TEXT, ' ', static_cast<std::size_t>(TEXT_len));
        // At most three of the seven characters are kept; a longer TEXT stays blank after them.
        std::memcpy(TEXT, field, static_cast<std::size_t>(std::min(TEXT_len, kLabelLength)));
    }
    // With H = 100, two characters give W = 110.
    if (NCH == 1) W = H * 1.2f;
    if (NCH == 2) W = H * 1.1f;
    if (NCH == 3) W = H * 0.9f;
}

void draw_number_label(int32_t NUM, float X, float Y, float H, float WIDTH_FACTOR)
{
    char text[kLabelLength];
    float w = 0.0f;
    int32_t nch = 0;
    AXLABEL(NUM, H, w, nch, text, kLabelLength);
    const float width = WIDTH_FACTOR * w;
    const int32_t centred = 2;
    const float angle = 0.0f;
    PH_TEXT(nch, text, kLabelLength, X, Y, width, w, centred, centred, angle);
}
