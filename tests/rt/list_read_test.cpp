/*
 * Checks list-directed reading, where rt::read_list fills a list of destinations in order from a
 * text or from a source of lines and reports an IoStat. The destinations start with marker values,
 * so the tests see both what was stored and what was left alone. The tables cover separators, null
 * values, early ends and the accepted forms of numbers; the single tests cover arrays, mixed kinds
 * and how many lines are taken from the source.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "rt/list_read.h"

namespace {

// No row has 99 as a number to be read, so an expected 99 means that the variable was not
// assigned.
constexpr int32_t kUntouched = 99;

struct IntCase {
    const char* text;
    rt::IoStat status;
    std::array<int32_t, 3> values;  // after reading three integers that start as 99
};

class ListReadIntegers : public ::testing::TestWithParam<IntCase> {};

TEST_P(ListReadIntegers, ReadsThreeIntegers)
{
    const IntCase& c = GetParam();
    std::array<int32_t, 3> v{kUntouched, kUntouched, kUntouched};
    EXPECT_EQ(rt::read_list(std::string_view(c.text), {&v[0], &v[1], &v[2]}), c.status);
    // The values are compared after a failed read too, because items stored before the stop stay
    // stored: "1 2" ends with End, yet 1 and 2 are in place.
    EXPECT_EQ(v, c.values);
}

// Blanks around a comma belong to that one separator, so "1 , 2" has no null value but "1 , , 3"
// has one. A line end after a value closes the separator: in "1\n,3" the comma on the second line
// stands for a null value, whereas the line end after the comma in "1,\n2 3\r" adds none. Surplus
// values are ignored, and an integer too large for int32_t is bad data.
INSTANTIATE_TEST_SUITE_P(
    Separators, ListReadIntegers,
    ::testing::Values(IntCase{"1 2 3", rt::IoStat::Ok, {1, 2, 3}}, IntCase{"1,2,3", rt::IoStat::Ok, {1, 2, 3}},
                      IntCase{"  1 ,  2 ,3  ", rt::IoStat::Ok, {1, 2, 3}},
                      IntCase{"1\t2\t3", rt::IoStat::Ok, {1, 2, 3}},
                      IntCase{"1\n2\n\n3", rt::IoStat::Ok, {1, 2, 3}}, IntCase{"1,\n2 3\r", rt::IoStat::Ok, {1, 2, 3}},
                      IntCase{"-1 +2 0", rt::IoStat::Ok, {-1, 2, 0}}, IntCase{"1 2 3 4 5", rt::IoStat::Ok, {1, 2, 3}},
                      // Null values leave their variables alone.
                      IntCase{"1,,3", rt::IoStat::Ok, {1, kUntouched, 3}},
                      IntCase{",5,6", rt::IoStat::Ok, {kUntouched, 5, 6}},
                      IntCase{"1 , , 3", rt::IoStat::Ok, {1, kUntouched, 3}},
                      IntCase{"1\n,3", rt::IoStat::Ok, {1, kUntouched, 3}},
                      // The text ends early.
                      IntCase{"1 2", rt::IoStat::End, {1, 2, kUntouched}}, IntCase{"", rt::IoStat::End, {99, 99, 99}},
                      IntCase{"  \n  ", rt::IoStat::End, {99, 99, 99}},
                      // Bad tokens stop the read where they stand.
                      IntCase{"1 x 3", rt::IoStat::BadData, {1, kUntouched, kUntouched}},
                      IntCase{"1.5 2 3", rt::IoStat::BadData, {99, 99, 99}},
                      IntCase{"1 +-2 3", rt::IoStat::BadData, {1, 99, 99}},
                      IntCase{"1 2- 3", rt::IoStat::BadData, {1, 99, 99}},
                      IntCase{"1 2 99999999999", rt::IoStat::BadData, {1, 2, 99}},
                      IntCase{"1 2 +", rt::IoStat::BadData, {1, 2, 99}}));

struct RealCase {
    const char* token;
    std::optional<float> value;  // nullopt: bad data
};

class ListReadReals : public ::testing::TestWithParam<RealCase> {};

TEST_P(ListReadReals, ReadsOneRealOrRejectsTheToken)
{
    const RealCase& c = GetParam();
    // No token in the table reads as -7, so finding it afterwards proves that a rejected token
    // left the variable alone.
    float v = -7.0f;
    const rt::IoStat s = rt::read_list(std::string_view(c.token), {&v});
    if (c.value) {
        EXPECT_EQ(s, rt::IoStat::Ok) << c.token;
        EXPECT_EQ(v, *c.value) << c.token;
    } else {
        EXPECT_EQ(s, rt::IoStat::BadData) << c.token;
        EXPECT_EQ(v, -7.0f) << c.token;
    }
}

// D works as an exponent letter like E, so "1D-2" is 0.01. A number too small for a float becomes
// zero and is accepted, while one too large, such as 1e40, is rejected. In "1,5" the comma ends
// the token, so the result is 1 and the 5 is not looked at.
INSTANTIATE_TEST_SUITE_P(
    Tokens, ListReadReals,
    ::testing::Values(RealCase{"12", 12.0f}, RealCase{"-1.5", -1.5f}, RealCase{"+.5", 0.5f}, RealCase{"3.", 3.0f},
                      RealCase{"2.5E3", 2500.0f}, RealCase{"2.5e+3", 2500.0f}, RealCase{"1D-2", 0.01f},
                      RealCase{"1d2", 100.0f}, RealCase{"0.1", 0.1f}, RealCase{"1e-50", 0.0f},
                      RealCase{"-1e-50", -0.0f}, RealCase{"1e40", std::nullopt}, RealCase{".", std::nullopt},
                      RealCase{"1e", std::nullopt}, RealCase{"1e+", std::nullopt}, RealCase{"1.2.3", std::nullopt},
                      RealCase{"--1", std::nullopt}, RealCase{"abc", std::nullopt}, RealCase{"nan", std::nullopt},
                      RealCase{"inf", std::nullopt}, RealCase{"0x10", std::nullopt}, RealCase{"1,5", 1.0f}));

TEST(ListRead, FillsArraysAndMixesKinds)
{
    int32_t n = 0;
    std::array<float, 3> xs{};
    std::array<int32_t, 2> ks{};
    // The items are filled in the order listed, across the line end: 4 goes to n, then 1.5 and -2
    // from the first line and 3E1 from the second fill xs, which leaves 7 and 8 for ks.
    ASSERT_EQ(rt::read_list(std::string_view("4 1.5, -2\n 3E1 7 8"), {&n, std::span(xs), std::span(ks)}),
              rt::IoStat::Ok);
    EXPECT_EQ(n, 4);
    EXPECT_EQ(xs, (std::array<float, 3>{1.5f, -2.0f, 30.0f}));
    EXPECT_EQ(ks, (std::array<int32_t, 2>{7, 8}));
}

TEST(ListRead, TakesOnlyTheLinesItNeeds)
{
    std::vector<std::string> lines{"1 2 3", "4 5", "6"};
    std::size_t taken = 0;
    // The count in taken goes up by one for each line handed out, so it shows how far the reader
    // went. An empty optional tells the reader that there are no more lines.
    const rt::LineSource next = [&]() -> std::optional<std::string> {
        if (taken == lines.size()) return std::nullopt;
        return lines[taken++];
    };
    // Four values need "1 2 3" and the 4 of "4 5". The line "6" must stay with the source for a
    // later read.
    std::array<int32_t, 4> v{};
    ASSERT_EQ(rt::read_list(next, {std::span(v)}), rt::IoStat::Ok);
    EXPECT_EQ(v, (std::array<int32_t, 4>{1, 2, 3, 4}));
    EXPECT_EQ(taken, 2u);  // "5" is skipped with the rest of its line
}

}  // namespace
