#include "draw/number_text.h"

#include <algorithm>
#include <charconv>
#include <cstring>

namespace {

constexpr int kWorkLength = 10;

}  // namespace

void DCH1(const int32_t& N, char* TEXT, int TEXT_len, int32_t& NCH)
{
    char work[kWorkLength];
    std::memset(work, ' ', sizeof work);
    if (N < 0) {
        // The width found for a negative number is 1, which a minus sign and
        // a digit do not fit.
        work[0] = '*';
        NCH = 1;
    } else {
        // Every non-negative 32-bit integer fits the 10 characters.
        const auto result = std::to_chars(work, work + kWorkLength, N);
        NCH = static_cast<int32_t>(result.ptr - work);
    }
    if (TEXT == nullptr || TEXT_len <= 0) return;
    const int n = std::min(TEXT_len, kWorkLength);
    std::memcpy(TEXT, work, static_cast<std::size_t>(n));
    if (TEXT_len > n) std::memset(TEXT + n, ' ', static_cast<std::size_t>(TEXT_len - n));
}
