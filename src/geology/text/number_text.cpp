#include "geology/text/number_text.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "host/ph.h"
#include "rt/edit_descriptors.h"

namespace {

constexpr int32_t kPenLayer = 451, kBracketLayer = 452;

// Writes S left-justified into TEXT (blanks after it) and sets N.
void put(const std::string& s, char* text, int text_len, int32_t& n)
{
    n = static_cast<int32_t>(s.size());
    if (text == nullptr || text_len <= 0) return;
    const std::size_t len = static_cast<std::size_t>(text_len);
    std::memset(text, ' ', len);
    std::memcpy(text, s.data(), std::min(len, s.size()));
}

// Nearest integer, halves away from zero, kept in range.
long long nint(float v)
{
    const double r = std::round(static_cast<double>(v));
    if (r > 1e15) return 1000000000000000LL;
    if (r < -1e15) return -1000000000000000LL;
    return static_cast<long long>(r);
}

// The exponent form 9 wide with two decimals of the mantissa: "-1.23E+05".
std::string exponent_form(float v)
{
    char buf[32];
    std::snprintf(buf, sizeof buf, "%9.2E", static_cast<double>(v));
    std::string s = buf;
    if (s.size() > 9) s = std::string(9, '*');
    return s;
}

// RCH's form of V.  The negative forms are one character wider for the sign.
std::string rch_form(float v)
{
    if (v == 0.0f) return "0";
    const long long k = nint(v);
    const long long a = k < 0 ? -k : k;
    const int sign = v < 0.0f ? 1 : 0;
    if (v > 0.0f && v <= 0.001f) return rt::format_F(v, 5, 3);
    if (v < 0.0f && v >= -0.001f) return rt::format_F(v, 6, 3);
    if (a < 10) return rt::format_F(v, 4 + sign, 2);
    if (a < 100) return rt::format_F(v, 4 + sign, 1);
    if (a < 1000) return rt::format_I(k, 3 + sign);
    if (a < 10000) return rt::format_I(k, 4 + sign);
    if (a < 100000) return rt::format_I(k, 5 + sign);
    return exponent_form(v);
}

// Brackets the N characters of TEXT when the pen code is negative, sets the
// pen and draws the text.
void draw_number(const int32_t& pen, char* text, int32_t n, const float& x, const float& y, const float& w,
                 const float& h, const int32_t& ha, const int32_t& va, const float& angle)
{
    if (pen < 0 && n + 2 <= kNumberTextLength) {
        std::memmove(text + 1, text, static_cast<std::size_t>(n));
        text[0] = '(';
        text[n + 1] = ')';
        n += 2;
    }
    if (pen != 0) {
        int32_t layer = pen > 0 ? kPenLayer : kBracketLayer, ltype = 1, width = 1;
        int32_t colour = pen > 0 ? pen : -pen, tag = 1;
        PH_SETPEN(layer, ltype, width, colour, tag);
    }
    PH_TEXT(n, text, n, x, y, w, h, ha, va, angle);
}

}  // namespace

void RCH(const float& v, char* text, int text_len, int32_t& n) { put(rch_form(v), text, text_len, n); }

void DCA(const float& v, char* text, int text_len, int32_t& n)
{
    const float a = std::fabs(v);
    if (!(a < 1.0e7f)) return;
    int width = 4;
    for (float limit = 10.0f; a >= limit; limit *= 10.0f) ++width;
    put(rt::format_F(a, width, 1), text, text_len, n);
}

void DRAWSZ(const int32_t& pen, const float& v, const float& x, const float& y, const float& w, const float& h,
            const int32_t& ha, const int32_t& va, const float& angle)
{
    char text[kNumberTextLength];
    int32_t n = 0;
    RCH(v, text, kNumberTextLength, n);
    draw_number(pen, text, n, x, y, w, h, ha, va, angle);
}

void DRAWZS(const int32_t& pen, const int32_t& k, const float& x, const float& y, const float& w, const float& h,
            const int32_t& ha, const int32_t& va, const float& angle)
{
    char text[kNumberTextLength];
    std::memset(text, ' ', sizeof text);
    int32_t n = 0;
    PH_REAL2STR(k, text, kNumberTextLength, n);
    if (n < 0) n = 0;
    if (n > kNumberTextLength) n = kNumberTextLength;
    // A bracketed positive number gets a blank where a minus sign would
    // stand, so that it lines up with negative ones; the blank goes before
    // the digits rather than over the first of them.
    if (pen < 0 && k > 0 && n + 3 <= kNumberTextLength) {
        std::memmove(text + 1, text, static_cast<std::size_t>(n));
        text[0] = ' ';
        ++n;
    }
    draw_number(pen, text, n, x, y, w, h, ha, va, angle);
}
