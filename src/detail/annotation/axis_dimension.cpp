/*
 * Reduces a dimension along x or y to one DIM call, with the ends sorted and the offset taken from
 * the other coordinate pair, and rounds numbers to multiples of 50.
 */
#include "detail/annotation/axis_dimension.h"

#include <algorithm>
#include <limits>

#include "draw/dimensions.h"

namespace {
constexpr float kUnused = 300.0f;
}  // namespace

void DIM2(const float& A1, const float& A2, const float& B1, const float& B2, const int32_t& /*I5*/,
          const int32_t& /*I6*/, const int32_t& CODE, const float& SCALE)
{
    const int32_t both_ends = 0;
    const int32_t text_above = 0;
    if (CODE == 0 || CODE == -1) {
        if (A1 == A2) return;
        const float lo = std::min(A1, A2), hi = std::max(A1, A2);
        const float over = 0.1f * (B2 - B1);
        const float reach = B1 - B2;
        DIM(lo, B1, hi, B1, over, reach, kUnused, both_ends, text_above, SCALE);
    } else if (CODE == 90 || CODE == -90) {
        if (B1 == B2) return;
        const float lo = std::min(B1, B2), hi = std::max(B1, B2);
        const float over = 0.1f * (A1 - A2);
        const float reach = A1 - A2;
        DIM(A1, lo, A1, hi, over, reach, kUnused, both_ends, text_above, SCALE);
    }
}

int32_t RUP50(const int32_t& N)
{
    if (N % 50 == 0) return N;
    // Division truncates towards zero: 120 gives 50 * 2 + 50 = 150, and -70 gives 50 * -1 + 50 =
    // 0. The sum is 64-bit because 2147483647 leads to 2147483650, which is then capped.
    const int64_t up = int64_t{50} * (N / 50) + 50;
    return static_cast<int32_t>(std::min<int64_t>(up, std::numeric_limits<int32_t>::max()));
}
