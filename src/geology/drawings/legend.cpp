/*
 * Draws the legend in two passes over the layers: TUNAM first stacks the numbered colour blocks,
 * then lays one panel beside them and writes names and values over it. The layer count, soil codes
 * and averages are read afresh from the tables on each call. The text helpers return an empty
 * string for a value that has no wording, and TUNAM then leaves that cell alone.
 */
#include "geology/drawings/legend.h"

#include <cmath>
#include <string>

#include "geology/data/dz_tables.h"
#include "geology/drawings/soil_codes.h"
#include "host/ph.h"
#include "rt/edit_descriptors.h"
#include "shared/soilnames.h"

namespace {

// The name attribute carries the panel colour 2 times 256 plus 15, so 527; the layer numbers are
// built the same way from their block's colour.
constexpr int32_t kNameColour = 2, kNameAttribute = 2 * 256 + 15, kValueAttribute = 15;
constexpr int kDenseRows = 13;  // more layers than this take one row each

// A value of a few characters in 4: two decimals where they fit, then one,
// then none.
std::string four_wide(float v)
{
    // Asterisks mean the number did not fit: 12.34 fails with two decimals and becomes 12.3, and
    // 123.4 falls through to the whole number 123.
    for (const int decimals : {2, 1}) {
        const std::string s = rt::format_F(v, 4, decimals);
        if (s.find('*') == std::string::npos) return s;
    }
    // The clamp keeps the rounded value within a 32-bit long; fmin also turns a NaN into 1e9.
    return rt::format_I(static_cast<int64_t>(std::lround(std::fmax(std::fmin(v, 1e9f), -1e9f))), 4);
}

// The state value S of a layer of soil code CODE as the legend shows it;
// empty when it has no text.
std::string state_text(int code, float s)
{
    if (s == 0.0f) return {};
    // For these codes 1, 2 and 3 are grades and a negative number is a value stored with its sign
    // turned: -0.35 shows as I=0.35. Other positive numbers show nothing.
    if (code >= 1 && code <= 3) {
        if (s == 1.0f) return "上值";
        if (s == 2.0f) return "中值";
        if (s == 3.0f) return "下值";
        return s < 0.0f ? "I=" + four_wide(-s) : std::string{};
    }
    if (code == 4) return "I=" + four_wide(s);
    if (code == 5) return "W=" + four_wide(s);
    // The sign selects the quantity: 5.5 shows as E=5.50, -0.4 as I=0.40.
    if (code == 6) return s > 0.0f ? "E=" + four_wide(s) : "I=" + four_wide(-s);
    if ((code >= 71 && code <= 79) || (code >= 81 && code <= 84) || code == 8) {
        if (s == -1.0f) return "密实";
        if (s == -2.0f) return "中密";
        if (s == -3.0f) return "稍密";
        if (s == -4.0f) return "松散";
        if (s > 0.0f) return "N=" + rt::format_I(std::lround(std::fmin(s, 1e9f)), 4);
    }
    return {};
}

std::string modulus_text(float e)
{
    // Cuts the fraction off instead of rounding, so 7.9 shows as 7.
    const float whole = std::trunc(std::fmax(std::fmin(e, 1e9f), -1e9f));
    return "E=" + rt::format_I(static_cast<int64_t>(whole), 6);
}

void cell_text(const std::string& text, int32_t row, int32_t col, int32_t attribute)
{
    PH_SCRTEXT(static_cast<int32_t>(text.size()), text.data(), static_cast<int>(text.size()), row, col, attribute);
}

} // namespace

void TUNAM(const int32_t& /*point*/, const int32_t& mode, const int32_t& row, const int32_t& col)
{
    const int nl = dz::layers_held();
    if (nl == 0) return;
    const bool dense = nl > kDenseRows;
    // Up to 13 layers take two rows each: with ROW 1, layer 3 fills rows 5 and 6, its texts on row
    // 6. From 14 layers on it has row 3 alone.
    const auto first_row = [&](int l) { return dense ? row + l - 1 : row + 2 * l - 2; };
    const auto last_row = [&](int l) { return dense ? row + l - 1 : row + 2 * l - 1; };
    for (int l = 1; l <= nl; ++l) {
        const int32_t c = layer_colour(l);
        PH_SCRBOX(first_row(l), last_row(l), col, col + 4, c);
        cell_text(rt::format_I(l, 2), last_row(l), col + 1, c * 256 + 14);
    }
    PH_SCRBOX(row, last_row(nl), col + 5, col + 13, kNameColour);
    for (int l = 1; l <= nl; ++l) {
        const int code = dz::soil_code(l);
        const int k = mode == 2 ? code : soil_class(code);
        // Such a layer keeps its colour block but gets neither name nor value; in mode 2 this
        // includes code 71, which the other modes map to 7.
        if (k < 1 || k > 19) continue;
        PH_SCRTEXT(soilnames::kNameLength, SOILNAMES.NAME[k - 1], soilnames::kNameLength, last_row(l), col + 5,
                   kNameAttribute);
        const std::string value = mode == -1 ? state_text(code, dz::avg(5, l)) : modulus_text(dz::avg(1, l));
        if (!value.empty()) cell_text(value, last_row(l), col + 15, kValueAttribute);
    }
}
