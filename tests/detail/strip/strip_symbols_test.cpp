// The level mark and the two bar labels of the strip-footing details.
#include <gtest/gtest.h>

#include <string>

#include "detail/strip/strip_fixture.h"
#include "detail/strip/strip_symbols.h"

namespace {

// The grade symbol (byte 129 + grade) is not GBK and shows as U+FFFD.
const std::string kGlyph = "\xEF\xBF\xBD";

struct LevelCase {
    float level;  // mm
    std::string text;
};

class LevelText : public StripTest, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(LevelText, MetresWithThreeDecimals)
{
    const float x = 0, y = 0, size = 30, angle = 0;
    HEIGHT(x, y, GetParam().level, 1, size, angle);
    const std::vector<LoggedCall> texts = On(strip_layer::kLevels, "TEXT");
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text(1).substr(0, static_cast<std::size_t>(texts[0].i(0))), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelText,
                         ::testing::Values(LevelCase{-0.0004f, "0.000"},  // -4e-7 m: no sign
                                           LevelCase{-0.4f, "-0.000"},    // -4e-4 m keeps its sign
                                           LevelCase{0.0f, "0.000"}, LevelCase{12345.6f, "12.346"},
                                           LevelCase{250.0f, "0.250"}, LevelCase{-1500.0f, "-1.500"},
                                           LevelCase{1999.6f, "2.000"},  // the fraction carries
                                           LevelCase{-60.0f, "-0.060"}));

// Symbol of size 30 at (100, 200): half-width 75, rise 75, shelf 480 long,
// the text centred 240 along it.
TEST_F(StripTest, LevelSymbolSidesAndTurnedOver)
{
    struct Case {
        int32_t side;
        float size;
        Points points;
        double text_x, text_y;
        long long valign;
    };
    const Case cases[] = {
        {1, 30, {{175, 275}, {100, 200}, {25, 275}, {580, 275}}, 340, 275, 1},
        {-1, 30, {{25, 275}, {100, 200}, {175, 275}, {-380, 275}}, -140, 275, 1},
        {1, -30, {{175, 125}, {100, 200}, {25, 125}, {580, 125}}, 340, 125, 3},
    };
    for (const Case& c : cases) {
        recorder_.clear();
        const float x = 100, y = 200, angle = 0;
        HEIGHT(x, y, 1000.0f, c.side, c.size, angle);
        const auto lines = Polylines(strip_layer::kLevels);
        ASSERT_EQ(lines.size(), 1u);
        ASSERT_EQ(lines[0].size(), 4u);
        for (std::size_t k = 0; k < 4; ++k) {
            EXPECT_NEAR(lines[0][k].first, c.points[k].first, 1e-3) << c.side << " " << k;
            EXPECT_NEAR(lines[0][k].second, c.points[k].second, 1e-3) << c.side << " " << k;
        }
        const LoggedCall t = On(strip_layer::kLevels, "TEXT").at(0);
        EXPECT_NEAR(t.r(3), c.text_x, 1e-3);
        EXPECT_NEAR(t.r(4), c.text_y, 1e-3);
        EXPECT_EQ(t.i(7), 2);
        EXPECT_EQ(t.i(8), c.valign);
        // "标高标注" 2.1 x 3.0 times the size.
        EXPECT_NEAR(t.r(5), 63.0, 1e-3);
        EXPECT_NEAR(t.r(6), 90.0, 1e-3);
    }
}

TEST_F(StripTest, LevelTextOfKindTwoIsDoubleByte)
{
    const char text[6] = {'\xB1', '\xEA', ' ', ' ', ' ', ' '};  // "标" in a blank field
    HEIGHT_TEXT(0, 0, text, 6, 1, 30, 0, 2);
    const std::vector<LoggedCall> hz = recorder_.of("HZTEXT");
    ASSERT_EQ(hz.size(), 1u);
    EXPECT_EQ(hz[0].i(0), 2);  // trailing blanks not counted
    EXPECT_TRUE(recorder_.of("TEXT").empty());
}

TEST_F(StripTest, BarLabels)
{
    ZZJJJ(212, 200, 10, 20, 0, 30);
    ZZJJJ(12, 150, 10, 20, 0, 30);  // below 100: grade 1
    ZGSZJ(4, 12, 10, 20, 2, 0, 30);
    const std::vector<LoggedCall> texts = recorder_.of("TEXT");
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(Trimmed(texts[0].text(1)), kGlyph + "12@200");
    EXPECT_EQ(texts[0].i(0), 7);
    EXPECT_EQ(Trimmed(texts[1].text(1)), kGlyph + "12@150");
    EXPECT_EQ(Trimmed(texts[2].text(1)), "4" + kGlyph + "12");
    EXPECT_EQ(texts[2].i(0), 4);
    // "钢筋标注" 2.1 x 3.0 at scale 30, centred, with the current pen.
    EXPECT_NEAR(texts[0].r(5), 63.0, 1e-3);
    EXPECT_NEAR(texts[0].r(6), 90.0, 1e-3);
    EXPECT_EQ(texts[0].i(7), 2);
    EXPECT_TRUE(recorder_.of("SETPEN").empty());
}

}  // namespace
