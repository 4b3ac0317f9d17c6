/*
 * Builds short annotation strings and hands them to the host to draw. HEIGHT splits a level into
 * sign, metres and millimetres and passes the text to HEIGHT_TEXT, which draws the symbol and the
 * text and can also be called with ready text. The two bar labels join their numbers around a
 * grade byte and go through bar_text. Text travels with an explicit length, because the fields are
 * padded with blanks.
 */
#include "detail/strip/strip_symbols.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "host/draw_style.h"
#include "host/ph.h"

namespace {

constexpr int kTextField = 80;
constexpr float kDegree = 3.14159265f / 180.0f;

// The host's text of an integer.
std::string host_int(int32_t value)
{
    char digits[16] = {};
    int32_t n = 0;
    PH_INT2STR(value, digits, static_cast<int>(sizeof digits), n);
    // The host reports the length in n, so n is held to 0..16 before it sizes the string.
    if (n < 0) n = 0;
    if (n > static_cast<int32_t>(sizeof digits)) n = sizeof digits;
    return std::string(digits, static_cast<std::size_t>(n));
}

// Grade 2 gives 131, which is above 127: where char is signed the value turns negative, but the
// byte stays the same.
char grade_glyph(int32_t grade) { return static_cast<char>(129 + grade); }

// The text in a blank field of 80, as the routines keep it, cut to the field.
struct TextField {
    // No NUL follows the text, so a reader needs used or has to trim the blanks as shown_length
    // does.
    char text[kTextField];
    int32_t used;

    explicit TextField(const std::string& s)
    {
        std::memset(text, ' ', sizeof text);
        used = static_cast<int32_t>(s.size() < sizeof text ? s.size() : sizeof text);
        std::memcpy(text, s.data(), static_cast<std::size_t>(used));
    }
};

void bar_text(const std::string& s, float x, float y, float angle, float scale)
{
    float w = 0.0f, h = 0.0f;
    GETTXTSIZE("钢筋标注", w, h, scale);
    const TextField field(s);
    const int32_t halign = 2, valign = 1;
    PH_TEXT(field.used, field.text, kTextField, x, y, w, h, halign, valign, angle);
}

// The text's length without trailing blanks, and without a last NUL byte.
int32_t shown_length(const char* text, int len)
{
    // Blanks go first, then one NUL, so "AB" with its NUL in a blank field gives 2; a field of
    // blanks gives 0.
    int32_t n = len;
    while (n > 0 && text[n - 1] == ' ') --n;
    if (n > 0 && text[n - 1] == '\0') --n;
    return n;
}

}  // namespace

void HEIGHT(const float& X, const float& Y, const float& LEVEL, const int32_t& SIDE, const float& SIZE,
            const float& ANGLE)
{
    const float e = LEVEL / 1000.0f;
    std::string s = e < -0.000001f ? "-" : "";
    // Rounded to millimetres before it is split, so that a fraction that
    // rounds up carries into the whole metres.
    const long long mm = std::llround(std::fabs(static_cast<double>(e)) * 1000.0);
    // For LEVEL -1500 this adds 1 and then .500 after the sign; 1999.6 rounds to 2000 mm and gives
    // 2.000.
    s += host_int(static_cast<int32_t>(mm / 1000));
    char fraction[8];
    std::snprintf(fraction, sizeof fraction, ".%03lld", mm % 1000);
    s += fraction;
    const TextField field(s);
    const int32_t kind = 1;
    HEIGHT_TEXT(X, Y, field.text, kTextField, SIDE, SIZE, ANGLE, kind);
}

void HEIGHT_TEXT(const float& X, const float& Y, const char* TEXT, int TEXT_len, const int32_t& SIDE,
                 const float& SIZE, const float& ANGLE, const int32_t& KIND)
{
    SETLAYERPEN("基础标高");
    const float s = std::fabs(SIZE);
    const float g = SIZE < 0.0f ? -1.0f : 1.0f;
    float w = 0.0f, h = 0.0f;
    GETTXTSIZE("标高标注", w, h, s);
    const float side = static_cast<float>(SIDE);
    const float c = std::cos(ANGLE * kDegree), sn = std::sin(ANGLE * kDegree);
    // (u, v) in the frame turned by ANGLE about (X, Y).
    auto px = [&](float u, float v) { return X + u * c - v * sn; };
    auto py = [&](float u, float v) { return Y + u * sn + v * c; };
    const float a = 2.5f * s * side, b = 2.5f * s * g;
    // The stroke runs from one shoulder to the apex and the other shoulder, then back along the
    // top to the shelf end, which closes the triangle. SIZE 100 with SIDE 1 gives (250, 250), (0,
    // 0), (-250, 250), (1600, 250).
    const float u[4] = {a, 0.0f, -a, 16.0f * s * side};
    const float v[4] = {b, 0.0f, b, b};
    float x[4], y[4];
    for (int k = 0; k < 4; ++k) {
        x[k] = px(u[k], v[k]);
        y[k] = py(u[k], v[k]);
    }
    const int32_t n = 4;
    PH_POLYLINE(n, x, y);
    const int32_t len = TEXT == nullptr ? 0 : shown_length(TEXT, TEXT_len);
    const float tx = px(8.0f * s * side, b), ty = py(8.0f * s * side, b);
    const int32_t halign = 2, valign = SIZE < 0.0f ? 3 : 1;
    if (KIND == 1)
        PH_TEXT(len, TEXT, TEXT_len, tx, ty, w, h, halign, valign, ANGLE);
    else
        PH_HZTEXT(len, TEXT, TEXT_len, tx, ty, w, h, halign, valign, ANGLE);
}

void ZZJJJ(const int32_t& CODE, const int32_t& SPACING, const float& X, const float& Y, const float& ANGLE,
           const float& SCALE)
{
    // A bare diameter such as 12 divides to 0 and is raised to grade 1.
    int32_t grade = CODE / 100;
    if (grade < 1) grade = 1;
    const int32_t diameter = CODE % 100;
    bar_text(std::string(1, grade_glyph(grade)) + host_int(diameter) + "@" + host_int(SPACING), X, Y, ANGLE, SCALE);
}

void ZGSZJ(const int32_t& COUNT, const int32_t& DIAMETER, const float& X, const float& Y, const int32_t& GRADE,
           const float& ANGLE, const float& SCALE)
{
    bar_text(host_int(COUNT) + std::string(1, grade_glyph(GRADE)) + host_int(DIAMETER), X, Y, ANGLE, SCALE);
}
