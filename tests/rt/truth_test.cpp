/*
 * Checks how rt turns truth values into integers and back, and how it converts a double to int32_t
 * by cutting or by rounding. Numbers outside the range are expected to stop at its nearer end, and
 * NaN to become zero.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "rt/truth.h"

namespace {

TEST(TruthValues, LowestBitDecides)
{
    EXPECT_EQ(rt::truth(true), -1);
    EXPECT_EQ(rt::truth(false), 0);
    for (const int32_t v : {-1, 1, 3, -3}) EXPECT_TRUE(rt::is_true(v)) << v;
    // These nonzero values are even, so their lowest bit is clear and they count as false; a test
    // against zero would call them true.
    for (const int32_t v : {0, 2, -2, std::numeric_limits<int32_t>::min()}) EXPECT_FALSE(rt::is_true(v)) << v;
}

constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();

struct ConvCase {
    double x;
    int32_t int_part;  // INT
    int32_t nearest;   // NINT
};

class IntegerConversions : public ::testing::TestWithParam<ConvCase> {};

TEST_P(IntegerConversions, TruncateAndRoundHalvesAwayFromZero)
{
    const ConvCase& c = GetParam();
    EXPECT_EQ(rt::INT(c.x), c.int_part) << c.x;
    EXPECT_EQ(rt::NINT(c.x), c.nearest) << c.x;
}

// 0.49999997f lies just below a half, yet adding 0.5f to it in float arithmetic gives 1, so
// rounding that way would fail here. 2147483647.5 would round to one more than int32_t can hold
// and stays at the maximum.
INSTANTIATE_TEST_SUITE_P(
    Values, IntegerConversions,
    ::testing::Values(ConvCase{2.7, 2, 3}, ConvCase{-2.7, -2, -3}, ConvCase{2.5, 2, 3}, ConvCase{-2.5, -2, -3},
                      ConvCase{0.5, 0, 1}, ConvCase{-0.5, 0, -1}, ConvCase{0.49999997f, 0, 0}, ConvCase{0.0, 0, 0},
                      ConvCase{2147483647.0, kMax, kMax}, ConvCase{2147483647.5, kMax, kMax},
                      ConvCase{-2147483648.0, kMin, kMin}, ConvCase{-2147483648.7, kMin, kMin},
                      ConvCase{1e10, kMax, kMax}, ConvCase{-1e10, kMin, kMin},
                      ConvCase{std::numeric_limits<double>::infinity(), kMax, kMax},
                      ConvCase{-std::numeric_limits<double>::infinity(), kMin, kMin},
                      ConvCase{std::numeric_limits<double>::quiet_NaN(), 0, 0}));

}  // namespace
