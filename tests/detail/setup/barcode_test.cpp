// Bar designation codes: every form of bar text with its code, the parts the
// parsers take out of it, and the code read back by its magnitude.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "detail/setup/barcode.h"
#include "plothost/host_cell.h"
#include "plothost/plothost.h"
#include "support/recording_host.h"

namespace {

// A bar text in a blank-padded field of 16, as the host's records keep it.
std::string field16(std::string_view text)
{
    std::string f(text);
    f.resize(16, ' ');
    return f;
}

class BarCodes : public ::testing::Test {
protected:
    PlotHost numbers;  // reads the numbers of the pieces
    RecordingHost host{&numbers};
    ScopedHost installed{&host};
};

// The code read back by its magnitude: the spacing form from 1000 on, else
// the count form (grade 1 when positive, 2 when negative).
struct ReadBack {
    int grade, diameter, spacing_or_count;
};

ReadBack read_back(float code)
{
    const float a = std::fabs(code);
    if (a >= 1000.0f) {
        const int g = static_cast<int>(a / 1000.0f);
        const float rest = a - 1000.0f * static_cast<float>(g);
        const int d = static_cast<int>(rest);
        return {g, d, static_cast<int>(std::lround((rest - static_cast<float>(d)) * 1000.0f))};
    }
    const int n = static_cast<int>(a);
    return {code > 0 ? 1 : 2, static_cast<int>(std::lround((a - static_cast<float>(n)) * 100.0f)), n};
}

struct CodeCase {
    std::string text;
    float code;
    ReadBack back;  // grade, diameter, spacing (spacing form) or count (count form)
};

class BarTextCodes : public BarCodes, public ::testing::WithParamInterface<CodeCase> {};

TEST_P(BarTextCodes, CodeAndBack)
{
    const CodeCase& c = GetParam();
    const std::string f = field16(c.text);
    const float code = BARSPEC(f.data(), 16);
    EXPECT_FLOAT_EQ(code, c.code);
    const ReadBack back = read_back(code);
    EXPECT_EQ(back.grade, c.back.grade);
    EXPECT_EQ(back.diameter, c.back.diameter);
    EXPECT_EQ(back.spacing_or_count, c.back.spacing_or_count);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, BarTextCodes,
    ::testing::Values(
        // grade first: 1000 g + d + s/1000
        CodeCase{"A8-200", 1008.2f, {1, 8, 200}}, CodeCase{"B12@150", 2012.15f, {2, 12, 150}},
        CodeCase{"D25@100", 4025.1f, {4, 25, 100}}, CodeCase{"B12@90", 2012.09f, {2, 12, 90}},
        CodeCase{"C20@", 3020.0f, {3, 20, 0}},
        // grade glyphs first read as grades 1 to 4, as in the count form
        CodeCase{"\x82" "10@200", 1010.2f, {1, 10, 200}},
        CodeCase{"\x83" "12@150", 2012.15f, {2, 12, 150}},
        CodeCase{"\x84" "14@125", 3014.125f, {3, 14, 125}},
        CodeCase{"\x85" "16@100", 4016.1f, {4, 16, 100}},
        // no separator, no digit
        CodeCase{"B12", 1000.0f, {1, 0, 0}}, CodeCase{"X", 1000.0f, {1, 0, 0}},
        // count first: n + d/100, negative for grade 2
        CodeCase{"4B20", -4.2f, {2, 20, 4}}, CodeCase{"12A16", 12.16f, {1, 16, 12}},
        CodeCase{"3C25", 3.25f, {1, 25, 3}},  // grade 3 reads back as 1
        CodeCase{"6A22", 6.22f, {1, 22, 6}},
        CodeCase{"4\x83" "20", -4.2f, {2, 20, 4}}, CodeCase{"6\x82" "22", 6.22f, {1, 22, 6}},
        CodeCase{"8\x85" "25", 8.25f, {1, 25, 8}},
        // a number without a grade mark
        CodeCase{"0.5", 0.5f, {1, 50, 0}}, CodeCase{"12", 12.0f, {1, 0, 12}}));

TEST_F(BarCodes, EmptyTexts)
{
    EXPECT_EQ(BARSPEC("\0B12@150", 8), 0.0f);
    EXPECT_EQ(BARSPEC("", 0), 0.0f);
    EXPECT_TRUE(host.calls.empty());
}

TEST_F(BarCodes, FieldWithoutNulIsReadToItsEndOnly)
{
    // "B12@150" filling its 7-byte field exactly, no NUL: the spacing is read
    // from the 3 bytes that remain in the field.
    const std::string whole = "B12@15099";
    EXPECT_FLOAT_EQ(BARSPEC(whole.data(), 7), 2012.15f);
    const auto reads = host.of("READINTS");
    ASSERT_EQ(reads.size(), 2u);
    EXPECT_EQ(reads[0].text(0), "12");
    EXPECT_EQ(reads[1].text(0), "150");
}

TEST_F(BarCodes, GradeFirstPartsAndPieces)
{
    int32_t g = -1, d = -1, s = -1;
    const std::string f = field16("D25@100");
    BARSPEC_L(f.data(), 16, g, d, s);
    EXPECT_EQ(g, 4);
    EXPECT_EQ(d, 25);
    EXPECT_EQ(s, 100);
    const auto reads = host.of("READINTS");
    ASSERT_EQ(reads.size(), 2u);
    EXPECT_EQ(reads[0].text(0), "25");
    EXPECT_EQ(reads[1].text(0), "100" + std::string(9, ' '));  // from the first digit to the field's end
}

// The three parts a parser takes out of a text: GRADE, DIAM, SPACING for the
// grade-first form, COUNT, GRADE, DIAM for the count-first form.
using Parser = void (*)(const char*, int, int32_t&, int32_t&, int32_t&);

struct PartsCase {
    std::string text;
    int a, b, c;
};

class BarTextParts : public BarCodes, public ::testing::WithParamInterface<std::pair<Parser, PartsCase>> {};

TEST_P(BarTextParts, Parts)
{
    const auto& [parse, c] = GetParam();
    const std::string f = field16(c.text);
    int32_t a = -1, b = -1, d = -1;
    parse(f.data(), 16, a, b, d);
    EXPECT_EQ(a, c.a);
    EXPECT_EQ(b, c.b);
    EXPECT_EQ(d, c.c);
}

std::vector<std::pair<Parser, PartsCase>> with_parser(Parser parse, std::initializer_list<PartsCase> cases)
{
    std::vector<std::pair<Parser, PartsCase>> v;
    for (const PartsCase& c : cases) v.emplace_back(parse, c);
    return v;
}

INSTANTIATE_TEST_SUITE_P(GradeFirst, BarTextParts,
                         ::testing::ValuesIn(with_parser(
                             BARSPEC_L, {PartsCase{"A8-200", 1, 8, 200}, PartsCase{"\x84" "16-150", 3, 16, 150},
                                         PartsCase{"B12", 0, 0, 0}, PartsCase{"B@12", 0, 0, 0},
                                         PartsCase{"X", 0, 0, 0}, PartsCase{"B12@", 2, 12, 0},
                                         // any other first character: its code minus 64
                                         PartsCase{"b12@150", 34, 12, 150},
                                         PartsCase{"\xB8\xD6" "12@150", 0xB8 - 64, 12, 150}})));

INSTANTIATE_TEST_SUITE_P(CountFirst, BarTextParts,
                         ::testing::ValuesIn(with_parser(
                             BARSPEC_N, {PartsCase{"4B20", 4, 2, 20}, PartsCase{"12A16", 12, 1, 16},
                                         PartsCase{"B20", 1, 2, 20},  // a mark first: one bar
                                         PartsCase{"4\x85" "32", 4, 4, 32},
                                         PartsCase{"AB20", 0, 2, 20},  // the last mark is the grade
                                         PartsCase{"4b20", 0, 0, 0},   // lower case is no mark
                                         PartsCase{"4B", 0, 0, 0}, PartsCase{"0.5", 0, 0, 0}})));

struct RatioCase {
    int32_t grade;
    float ratio;
    int32_t grade_after;
};

class SteelRatio : public ::testing::TestWithParam<RatioCase> {};

TEST_P(SteelRatio, StrengthOverGradeOne)
{
    int32_t i = GetParam().grade;
    EXPECT_FLOAT_EQ(FYRATIO(i), GetParam().ratio);
    EXPECT_EQ(i, GetParam().grade_after);
}

INSTANTIATE_TEST_SUITE_P(Grades, SteelRatio,
                         ::testing::Values(RatioCase{1, 1.0f, 1}, RatioCase{2, 300.0f / 210.0f, 2},
                                           RatioCase{3, 360.0f / 210.0f, 3}, RatioCase{4, 360.0f / 210.0f, 4},
                                           RatioCase{0, 1.0f, 1}, RatioCase{-7, 1.0f, 1},
                                           RatioCase{5, 360.0f / 210.0f, 5},
                                           RatioCase{2147483647, 360.0f / 210.0f, 2147483647}));

}  // namespace
