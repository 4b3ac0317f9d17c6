/*
 * Turns a line of text into floats in two steps: ZF1 cuts the line into pieces, each reaching to
 * the end of the next run of digits and points or to the line's end, and ZHSU converts one piece.
 * Each piece gets a freshly blanked buffer, so a sign or point from an earlier number cannot
 * affect a later one.
 */
#include "draw/line_numbers.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

namespace {

constexpr int kLine = 80;

bool is_number_char(char c) { return (c >= '0' && c <= '9') || c == '.'; }

// Position (from 1) of the first c in the first n characters, 0 when none.
int first_position(const char* text, int n, char c)
{
    const void* hit = std::memchr(text, c, static_cast<std::size_t>(n));
    return hit ? static_cast<int>(static_cast<const char*>(hit) - text) + 1 : 0;
}

}  // namespace

void ZHSU(int32_t& NCH, char* BUF, int BUF_len, float& VALUE)
{
    const int field = std::clamp(BUF_len, 0, kLine);
    NCH = std::clamp(NCH, 0, field);
    const int minus = first_position(BUF, field, '-');
    int point = first_position(BUF, field, '.');
    int decimals = 0;
    if (point > 0 && point <= NCH) {
        decimals = NCH - point;
        // Closes the gap left by the point so that the digits stand side by side: "12.5" with NCH
        // 4 becomes "125" with NCH 3 and decimals 1, and 125 / 10 gives 12.5.
        std::memmove(BUF + point - 1, BUF + point, static_cast<std::size_t>(NCH - point));
        NCH = NCH - 1;
    } else {
        point = 0;
    }
    VALUE = 0.0f;
    for (int j = 1; j <= NCH; ++j) {
        const int d = static_cast<unsigned char>(BUF[j - 1]) - 48;
        if (d >= 1 && d <= 9) VALUE += static_cast<float>(d) * std::pow(10.0f, static_cast<float>(NCH - j));
    }
    if (point != 0) VALUE /= std::pow(10.0f, static_cast<float>(decimals));
    if (minus != 0) VALUE = -VALUE;
}

void ZF1(const char* TEXT, int TEXT_len, float* VALUES, const int32_t& N)
{
    if (VALUES == nullptr || N < 1) return;
    const int len = TEXT == nullptr ? 0 : std::clamp(TEXT_len, 0, kLine);
    auto at = [&](int i) { return i <= len ? TEXT[i - 1] : ' '; };  // i from 1

    int p = 1;
    int k = 0;
    do {
        std::array<char, kLine> buf;
        buf.fill(' ');
        int32_t nch = 0;
        int taken = 0;
        int i = p;
        for (; i <= kLine; ++i) {
            const char c = at(i);
            const bool number = is_number_char(c);
            // The character that ends a run stays unread and opens the next piece: in "12 -3" the
            // second piece starts with the blank and so includes the minus.
            if (taken > 0 && !number) break;
            if (number) ++taken;
            buf[static_cast<std::size_t>(nch)] = c;
            ++nch;
        }
        p = i;
        ++k;
        ZHSU(nch, buf.data(), kLine, VALUES[k - 1]);
    } while (p < kLine && k < N);
}
