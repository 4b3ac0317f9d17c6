/*
 * Scales two four-length patterns from paper to drawing size and defines them in the host as line
 * types 2 and 3.
 */
#include "draw/dash_patterns.h"

#include <array>
#include <cstdint>

#include "host/ph.h"

namespace {

using Pattern = std::array<float, 4>;

// Paper lengths in millimetres: positive = dash, negative = gap.
constexpr Pattern kDashDot{30.0f, -3.0f, 2.0f, -3.0f};
constexpr Pattern kDashed{3.0f, -2.0f, 3.0f, -2.0f};

// A size of 50 turns 30, -3, 2, -3 into 1500, -150, 100, -150; a positive size keeps gaps
// negative.
void define_scaled(int32_t line_type, const Pattern& paper, float size)
{
    Pattern scaled{};
    for (std::size_t k = 0; k < paper.size(); ++k) scaled[k] = paper[k] * size;
    const int32_t n = static_cast<int32_t>(scaled.size());
    PH_DEFLTYPE(line_type, n, scaled.data());
}

}  // namespace

void TYPE_LINEZ(const float& SIZE)
{
    define_scaled(2, kDashDot, SIZE);
    define_scaled(3, kDashed, SIZE);
}
