// FILESIZE and NULLSUB7, small services of the other subsystems.
#include <cstdint>
#include <limits>

#include "detail/entry_points.h"
#include "host/ph.h"
#include "rt/text_field.h"
#include "system/system.h"

extern "C" {

void FILESIZE(const char* NAME, int NAME_len, int32_t& SIZE)
{
    // Set first, so that each early return below reports 0.
    SIZE = 0;
    if (NAME == nullptr || NAME_len <= 0) return;
    const auto info = sys::file_info(rt::field_text(NAME, static_cast<std::size_t>(NAME_len)));
    if (!info) return;
    constexpr auto kLargest = static_cast<std::uintmax_t>(std::numeric_limits<int32_t>::max());
    // A size beyond the 32-bit range is reported as the largest value: 3,000,000,000 bytes give
    // 2147483647 instead of a wrapped number.
    SIZE = static_cast<int32_t>(info->size < kLargest ? info->size : kLargest);
}

void NULLSUB7(const int32_t& /*MODE*/, const int32_t& N, const float* X, const float* Y, const int32_t& PATTERN,
              const float& SCALE, const int32_t& COLOR)
{
    // Fewer than three points enclose no area, so the host is not called for them.
    if (X == nullptr || Y == nullptr || N < 3) return;
    PH_HATCHPOLY(N, X, Y, PATTERN, SCALE, COLOR);
}

}  // extern "C"
