/*
 * Checks the text that rt::format_I and rt::format_F produce for a value and a field width. Each
 * table row holds the arguments and the exact string expected, and one parameterized body per
 * table compares the two, so a new case needs only a new row. A value that does not fit is
 * expected as a field full of asterisks, not as a longer string. A separate test covers a width
 * too long to spell out in a row.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "rt/edit_descriptors.h"

namespace {

struct ICase {
    int64_t n;
    int w;
    const char* text;
};

class IntegerField : public ::testing::TestWithParam<ICase> {};

TEST_P(IntegerField, RightJustifiesOrFillsWithAsterisks)
{
    const ICase& c = GetParam();
    EXPECT_EQ(rt::format_I(c.n, c.w), c.text) << c.n << " in I" << c.w;
}

// The sign takes a column of its own: -12 needs three, so I2 gives "**". The smallest int32_t has
// ten digits and a sign, which fits in 11 columns but not in 10. Width zero gives an empty string.
INSTANTIATE_TEST_SUITE_P(Values, IntegerField,
                         ::testing::Values(ICase{0, 1, "0"}, ICase{5, 3, "  5"}, ICase{-12, 3, "-12"},
                                           ICase{-12, 4, " -12"}, ICase{-12, 2, "**"}, ICase{123, 2, "**"},
                                           ICase{-3, 1, "*"}, ICase{1, 1, "1"}, ICase{12345, 5, "12345"},
                                           ICase{std::numeric_limits<int32_t>::min(), 11, "-2147483648"},
                                           ICase{std::numeric_limits<int32_t>::min(), 10, "**********"},
                                           ICase{7, 0, ""}));

struct FCase {
    double x;
    int w;
    int d;
    const char* text;
};

class FixedField : public ::testing::TestWithParam<FCase> {};

TEST_P(FixedField, RoundsHalvesAwayFromZeroAndFitsTheField)
{
    const FCase& c = GetParam();
    EXPECT_EQ(rt::format_F(c.x, c.w, c.d), c.text) << c.x << " in F" << c.w << "." << c.d;
}

INSTANTIATE_TEST_SUITE_P(
    Values, FixedField,
    ::testing::Values(
        FCase{3.14159, 6, 2, "  3.14"}, FCase{0.5, 4, 2, "0.50"}, FCase{0.5, 5, 2, " 0.50"},
        // No room for the zero before the point: it goes, the digits stay.
        FCase{0.5, 3, 2, ".50"}, FCase{-0.5, 4, 2, "-.50"}, FCase{0.5, 2, 2, "**"},
        // Negative halves and values that round to zero.
        FCase{-0.5, 3, 0, "-1."}, FCase{-0.5, 4, 0, " -1."}, FCase{-0.5, 2, 0, "**"}, FCase{2.5, 3, 0, " 3."},
        FCase{-2.5, 3, 0, "-3."}, FCase{-0.04, 4, 1, "-0.0"}, FCase{-0.04, 3, 1, "-.0"}, FCase{0.4, 2, 0, "0."},
        FCase{0.4, 1, 0, "*"}, FCase{0.0, 4, 1, " 0.0"}, FCase{-0.0, 4, 1, " 0.0"},
        // Exact binary values: 0.125 is a true half, 2.675 lies just below one.
        FCase{0.125, 5, 2, " 0.13"}, FCase{-0.125, 5, 2, "-0.13"}, FCase{2.675, 5, 2, " 2.67"},
        FCase{static_cast<double>(0.5f), 4, 1, " 0.5"}, FCase{9.996, 5, 2, "10.00"}, FCase{9.996, 4, 2, "****"},
        FCase{1234.5, 6, 1, "1234.5"}, FCase{12345.6, 6, 1, "******"}, FCase{-1234.5, 6, 1, "******"},
        FCase{12.0, 3, 1, "***"}, FCase{1e-300, 5, 1, "  0.0"}, FCase{1e30, 8, 2, "********"},
        FCase{std::numeric_limits<double>::quiet_NaN(), 5, 1, "*****"},
        FCase{std::numeric_limits<double>::infinity(), 4, 1, "****"},
        FCase{-std::numeric_limits<double>::infinity(), 4, 1, "****"}, FCase{1.0, 3, 3, "***"},
        FCase{1.0, 0, 0, ""}, FCase{1.0, 3, -1, ""}));

TEST(FixedField, DecimalsBeyondTheExactExpansionArePaddedWithZeros)
{
    // 1150 decimals and the point leave 49 columns in front: 48 blanks and the zero. The first
    // decimal is therefore at index 50. A double has at most 1074 binary places, so the last
    // decimals lie beyond anything its exact value can supply.
    const std::string text = rt::format_F(0.5, 1200, 1150);
    ASSERT_EQ(text.size(), 1200u);
    EXPECT_EQ(text.substr(0, 50), std::string(48, ' ') + "0.");
    EXPECT_EQ(text.substr(50, 1), "5");
    EXPECT_EQ(text.find_first_not_of('0', 51), std::string::npos);
}

}  // namespace
