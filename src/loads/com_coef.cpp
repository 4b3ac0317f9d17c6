/*
 * Holds the coefficients in their own word order and exchanges them in file order. Get and Set go
 * through one position table, which keeps them inverse to each other.
 */
#include "loads/com_coef.h"

#include <cmath>
#include <cstring>
#include <limits>


namespace {

// Exchange-record position of each word.
constexpr std::array<int, CComCoef::kWords> kPosition{0, 1, 2, 3, 4, 5, 6, 11, 12, 7, 8, 9, 10, 13, 14};

constexpr uint32_t Bits(float x) { return std::bit_cast<uint32_t>(x); }

int32_t Truncated(float x)
{
    if (std::isnan(x)) return 0;
    constexpr float kLow = static_cast<float>(std::numeric_limits<int32_t>::min());
    if (x <= kLow) return std::numeric_limits<int32_t>::min();
    // -kLow is exactly 2^31, while the largest int32_t has no exact float. Testing before the cast
    // keeps it defined: 3e9 gives 2147483647.
    if (x >= -kLow) return std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(x);
}

}  // namespace

CComCoef::CComCoef()
    : words_{Bits(1.35f), Bits(1.20f), Bits(1.00f), Bits(1.40f), Bits(0.70f), Bits(0.50f), Bits(0.60f),
             Bits(0.70f), 0u,          Bits(0.50f), Bits(1.30f), Bits(0.50f), Bits(0.20f), Bits(1.00f)},
      word14_(1)
{
}

void CComCoef::Get(float* record) const
{
    // Word 7 goes to position 11 and word 9 to position 7, for example; memcpy keeps the bit
    // patterns unchanged.
    for (std::size_t w = 0; w < words_.size(); ++w) std::memcpy(&record[kPosition[w]], &words_[w], sizeof(uint32_t));
    record[kPosition[14]] = static_cast<float>(word14_);
}

void CComCoef::Set(const float* record)
{
    for (std::size_t w = 0; w < words_.size(); ++w) std::memcpy(&words_[w], &record[kPosition[w]], sizeof(uint32_t));
    word14_ = Truncated(record[kPosition[14]]);
}

void GETCOMCOEF(float* record) { theComCoef.Get(record); }

void SETCOMCOEF(const float* record) { theComCoef.Set(record); }
