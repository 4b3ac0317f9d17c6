// Text helpers: text length within a field, integers as text, numbers picked
// out of a line.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "draw/line_numbers.h"
#include "draw/number_text.h"
#include "draw/text_length.h"

namespace {

// TEXT in a blank-padded line of 80, as the callers hand their lines.
std::string line80(const char* text)
{
    std::string line(text);
    line.resize(80, ' ');
    return line;
}

TEST(TextLength, StopsAtTheNulOrTheFieldsEnd)
{
    int32_t len = -1;
    const char with_nul[8] = {'A', 'B', 'C', '\0', 'X', 'X', 'X', 'X'};
    GETCSTRLEN(with_nul, 8, len);
    EXPECT_EQ(len, 3);
    GETCSTRLEN("\0ABC", 4, len);
    EXPECT_EQ(len, 0);
    // No NUL in the field: the field's length, nothing read beyond it (the
    // sanitizer run checks that on this heap block of exactly 5 bytes).
    std::vector<char> no_nul{'B', '1', '2', '@', '9'};
    GETCSTRLEN(no_nul.data(), 5, len);
    EXPECT_EQ(len, 5);
    GETCSTRLEN(no_nul.data(), 0, len);
    EXPECT_EQ(len, 0);
}

struct Dch1Case {
    int32_t n;
    std::string text;  // the 10 characters written
    int32_t nch;
};

class IntegerText : public ::testing::TestWithParam<Dch1Case> {};

TEST_P(IntegerText, DigitsOfItsOwnWidth)
{
    const Dch1Case& c = GetParam();
    char text[10];
    std::memset(text, '#', sizeof text);
    int32_t nch = -1;
    DCH1(c.n, text, 10, nch);
    EXPECT_EQ(std::string(text, 10), c.text);
    EXPECT_EQ(nch, c.nch);
}

INSTANTIATE_TEST_SUITE_P(
    Values, IntegerText,
    ::testing::Values(Dch1Case{0, "0         ", 1}, Dch1Case{9, "9         ", 1},
                      Dch1Case{10, "10        ", 2}, Dch1Case{12345, "12345     ", 5},
                      Dch1Case{999999999, "999999999 ", 9}, Dch1Case{1000000000, "1000000000", 10},
                      Dch1Case{2147483647, "2147483647", 10}, Dch1Case{-3, "*         ", 1},
                      Dch1Case{-2147483647 - 1, "*         ", 1}));

TEST(IntegerTextField, ShortAndLongFields)
{
    char small[3] = {'#', '#', '#'};
    int32_t nch = 0;
    DCH1(12345, small, 3, nch);
    EXPECT_EQ(std::string(small, 3), "123");
    EXPECT_EQ(nch, 5);
    char wide[14];
    std::memset(wide, '#', sizeof wide);
    DCH1(42, wide, 14, nch);
    EXPECT_EQ(std::string(wide, 14), "42            ");
}

struct Zf1Case {
    const char* text;
    int n;
    std::vector<float> expected;  // VALUES after the call, from a start of 99s
};

class LineNumbers : public ::testing::TestWithParam<Zf1Case> {};

TEST_P(LineNumbers, PicksNumbersOutOfTheLine)
{
    const Zf1Case& c = GetParam();
    std::string line = line80(c.text);
    std::vector<float> values(c.expected.size(), 99.0f);
    ZF1(line.data(), 80, values.data(), c.n);
    ASSERT_EQ(values.size(), c.expected.size());
    for (std::size_t k = 0; k < values.size(); ++k) EXPECT_FLOAT_EQ(values[k], c.expected[k]) << c.text << " #" << k;
}

INSTANTIATE_TEST_SUITE_P(
    Lines, LineNumbers,
    ::testing::Values(Zf1Case{"L=12.5 B=3", 2, {12.5f, 3.0f}},
                      Zf1Case{"X=-2", 1, {-2.0f}},
                      Zf1Case{"A-B 7", 1, {-7.0f}},
                      // the blank rest of the line reads as one more 0.0
                      Zf1Case{"5", 3, {5.0f, 0.0f, 99.0f}},
                      Zf1Case{"No. 5", 2, {0.0f, 5.0f}},
                      Zf1Case{"1.2.3", 1, {1.203f}},
                      Zf1Case{"10 20 30 40", 3, {10.0f, 20.0f, 30.0f, 99.0f}},
                      Zf1Case{"7", 0, {99.0f}}));

TEST(LineNumbersField, ShortFieldReadsAsBlanksPastItsEnd)
{
    // A 4-byte field without a NUL: the scan must not leave it.
    std::vector<char> field{'1', ' ', '2', '5'};
    std::vector<float> values(3, 99.0f);
    ZF1(field.data(), 4, values.data(), 3);
    EXPECT_FLOAT_EQ(values[0], 1.0f);
    EXPECT_FLOAT_EQ(values[1], 25.0f);
    EXPECT_FLOAT_EQ(values[2], 0.0f);
}

struct ZhsuCase {
    const char* buf;
    int32_t nch;
    float value;
    int32_t nch_after;
    std::string start_after;  // the first characters of BUF after the call
};

class TextToNumberCases : public ::testing::TestWithParam<ZhsuCase> {};

TEST_P(TextToNumberCases, ReadsTheCountedCharacters)
{
    const ZhsuCase& c = GetParam();
    std::string buf = line80(c.buf);
    int32_t nch = c.nch;
    float v = 0.0f;
    ZHSU(nch, buf.data(), 80, v);
    EXPECT_FLOAT_EQ(v, c.value);
    EXPECT_EQ(nch, c.nch_after);
    EXPECT_EQ(buf.substr(0, c.start_after.size()), c.start_after);
}

INSTANTIATE_TEST_SUITE_P(
    Buffers, TextToNumberCases,
    ::testing::Values(
        // the point is removed, the digits move up over it and the count changes
        ZhsuCase{"12.75", 5, 12.75f, 4, "12755"},
        // a point beyond the count is no decimal mark
        ZhsuCase{"34 .", 2, 34.0f, 2, "34 ."},
        // a minus sign beyond the count still counts
        ZhsuCase{"8  -", 1, -8.0f, 1, "8  -"}));

TEST(TextToNumber, CountIsHeldWithinTheField)
{
    std::vector<char> field{'4', '2'};
    int32_t nch = 500;
    float v = 0.0f;
    ZHSU(nch, field.data(), 2, v);
    EXPECT_FLOAT_EQ(v, 42.0f);
    EXPECT_EQ(nch, 2);
    nch = -4;
    ZHSU(nch, field.data(), 2, v);
    EXPECT_FLOAT_EQ(v, 0.0f);
}

}  // namespace
