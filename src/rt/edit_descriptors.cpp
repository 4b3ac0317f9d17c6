#include "rt/edit_descriptors.h"

#include <array>
#include <charconv>
#include <cmath>
#include <string_view>
#include <system_error>

namespace rt {

namespace {

std::string asterisks(int w) { return std::string(static_cast<std::size_t>(w), '*'); }

// BODY right-justified in W characters, or asterisks when it is longer.
std::string right_justify(std::string_view body, int w)
{
    const auto width = static_cast<std::size_t>(w);
    if (body.size() > width) return asterisks(w);
    std::string out(width - body.size(), ' ');
    out.append(body);
    return out;
}

// Adds one to the decimal digit string DIGITS (the carry may add a digit).
void increment(std::string& digits)
{
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return;
        }
        *it = '0';
    }
    digits.insert(digits.begin(), '1');
}

// |X| rounded to D decimals, halves away from zero, as its digits without
// the point (at least D + 1 of them).  Works on the exact decimal expansion of
// the binary value, so that no rounding happens before the one asked for.
std::string rounded_digits(double ax, int d)
{
    // Enough for the integer digits of any double and its exact fraction.
    constexpr int kExactDecimals = 1080;
    std::array<char, 320 + kExactDecimals> buf{};
    const auto res = std::to_chars(buf.data(), buf.data() + buf.size(), ax, std::chars_format::fixed, kExactDecimals);
    const std::string_view exact(buf.data(), static_cast<std::size_t>(res.ptr - buf.data()));
    const std::size_t point = exact.find('.');
    std::string digits(exact.substr(0, point));
    const std::string_view frac = exact.substr(point + 1);
    const auto keep = static_cast<std::size_t>(d);
    if (keep < frac.size()) {
        digits.append(frac.substr(0, keep));
        if (frac[keep] >= '5') increment(digits);  // half away from zero
    } else {
        digits.append(frac);  // exact already: only zeros follow
        digits.append(keep - frac.size(), '0');
    }
    const std::size_t need = keep + 1;
    if (digits.size() < need) digits.insert(0, need - digits.size(), '0');
    return digits;
}

}  // namespace

std::string format_I(int64_t n, int w)
{
    if (w < 1) return {};
    std::array<char, 24> buf{};
    const auto res = std::to_chars(buf.data(), buf.data() + buf.size(), n);
    return right_justify(std::string_view(buf.data(), static_cast<std::size_t>(res.ptr - buf.data())), w);
}

std::string format_F(double x, int w, int d)
{
    if (w < 1 || d < 0) return {};
    if (!std::isfinite(x) || d >= w) return asterisks(w);
    const std::string digits = rounded_digits(std::fabs(x), d);
    const std::size_t int_len = digits.size() - static_cast<std::size_t>(d);
    std::string body = std::signbit(x) && x != 0.0 ? "-" : "";
    const bool zero_int = int_len == 1 && digits[0] == '0';
    const std::size_t full = body.size() + int_len + 1 + static_cast<std::size_t>(d);
    // The zero before the point is optional when decimals follow it.
    const bool drop_zero = zero_int && d > 0 && full > static_cast<std::size_t>(w);
    if (!drop_zero) body.append(digits, 0, int_len);
    body += '.';
    body.append(digits, int_len, std::string::npos);
    return right_justify(body, w);
}

}  // namespace rt
