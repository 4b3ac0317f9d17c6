// Truth values and the integer conversions INT and NINT of the routine-style
// code.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace rt {

// A truth value is a 32-bit integer: true is stored as -1, false as 0, and a
// value counts as true when its lowest bit is set.
inline constexpr int32_t kTrue = -1;
inline constexpr int32_t kFalse = 0;

constexpr bool is_true(int32_t v) { return (v & 1) != 0; }
constexpr int32_t truth(bool b) { return b ? kTrue : kFalse; }

namespace detail {

// X, already integral, clamped to the int32 range; NaN gives 0.
inline int32_t clamp_to_int32(double x)
{
    if (std::isnan(x)) return 0;
    constexpr double lo = std::numeric_limits<int32_t>::min();
    constexpr double hi = std::numeric_limits<int32_t>::max();
    if (x <= lo) return std::numeric_limits<int32_t>::min();
    if (x >= hi) return std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(x);
}

}  // namespace detail

// The integer part of X, truncated toward zero; values beyond the int32 range
// give its nearest end, NaN gives 0.
inline int32_t INT(double x) { return detail::clamp_to_int32(std::trunc(x)); }

// The nearest integer to X, halves away from zero; clamped as INT.
inline int32_t NINT(double x) { return detail::clamp_to_int32(std::round(x)); }

}  // namespace rt
