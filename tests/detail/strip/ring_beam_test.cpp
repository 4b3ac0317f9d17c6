// The ring beams of the section detail: outline, stirrup, bars by their
// count, the label and the level mark; where a beam is drawn in a cut
// drawing; and a beam given only in the second slot.
#include <gtest/gtest.h>

#include "detail/strip/ring_beam.h"
#include "detail/strip/strip_fixture.h"

namespace {

const std::string kGlyph = "\xEF\xBF\xBD";

struct BarCase {
    int32_t count;
    std::size_t per_face;
    bool band;               // the hatched band between inner bars
    double band_x1, band_x2;  // its ends
};

class RingBeamBars : public StripTest, public ::testing::WithParamInterface<BarCase> {};

// A beam 240 x 360 centred at x = 0, its top at -0.060 over a footing
// bottom at -1.300: top at y = 1240, stirrup 30 inside, bars 18 inside the
// stirrup: x from -72 to 72.
TEST_P(RingBeamBars, BarsOnEachFaceByCount)
{
    const BarCase& c = GetParam();
    SETQBEAMDATA(1, 240, 360, 200000 + c.count * 1000 + 14, 206200, -0.06f);
    const int32_t rb[2] = {1, 0};
    const float xq[2] = {0, 0};
    HUAQL(-1300, 30, rb, -600, 0, 1500, xq);
    EXPECT_EQ(On(strip_layer::kBars, "DISC").size(), 2 * c.per_face);
    const auto band = On(strip_layer::kBars, "HATCHRECT");
    ASSERT_EQ(band.size(), c.band ? 1u : 0u);
    if (c.band) {
        EXPECT_NEAR(band[0].r(0), c.band_x1 - 12, 0.01);
        EXPECT_NEAR(band[0].r(2), c.band_x2 + 12, 0.01);
    }
    EXPECT_EQ(Count(std::to_string(c.count) + kGlyph + "14"), 1);
}

// Pitches: 144 / (m - 1).
INSTANTIATE_TEST_SUITE_P(Counts, RingBeamBars,
                         ::testing::Values(BarCase{4, 2, false, 0, 0}, BarCase{2, 2, false, 0, 0},
                                           BarCase{1, 2, false, 0, 0}, BarCase{8, 4, true, -24, 24},
                                           BarCase{12, 6, true, -14.4, 14.4}));

TEST_F(StripTest, RingBeamOutlineLabelAndLevel)
{
    SETQBEAMDATA(1, 240, 360, 204014, 206205, -0.06f);
    const int32_t rb[2] = {1, 0};
    const float xq[2] = {50, 0};
    HUAQL(-1300, 30, rb, -600, 0, 1500, xq);
    const auto outline = Polylines(strip_layer::kRingBeam);
    ASSERT_EQ(outline.size(), 1u);
    EXPECT_EQ(outline[0], (Points{{-70, 880}, {170, 880}, {170, 1240}, {-70, 1240}, {-70, 880}}));
    const auto stirrup = Polylines(strip_layer::kBars);
    ASSERT_EQ(stirrup.size(), 1u);
    EXPECT_EQ(stirrup[0], (Points{{-40, 910}, {140, 910}, {140, 1210}, {-40, 1210}, {-40, 910}}));
    // The 45-degree leader from the centre (50, 1060) to x = -600, 650 up.
    EXPECT_TRUE(HasLine(strip_layer::kBarLabels, {50, 1060, -600, 1710}));
    EXPECT_TRUE(HasLine(strip_layer::kBarLabels, {-600, 1710, -1290, 1710}));
    EXPECT_EQ(Count(utf8(u8"地圈梁")), 1);
    EXPECT_EQ(Count("240X360"), 1);
    // Stirrup code 206 at 205 shows 200: the last digit is dropped.
    EXPECT_EQ(Count(kGlyph + "6@200"), 1);
    EXPECT_EQ(Count("-0.060"), 1);
}

TEST_F(StripTest, RingBeamInACutDrawingMovesWithTheGround)
{
    // The wall cut at 870 with the ground drawn at 1500: a beam top at
    // -0.060 lies above the break and moves with the ground to 1440.
    SETQBEAMDATA(1, 240, 240, 204014, 206200, -0.06f);
    const int32_t rb[2] = {1, 0};
    const float xq[2] = {0, 0};
    HUAQL(-2300, 30, rb, -600, 870, 1500, xq);
    const auto outline = Polylines(strip_layer::kRingBeam);
    ASSERT_EQ(outline.size(), 1u);
    EXPECT_NEAR(outline[0][2].second, 1440, 0.01);
    // A beam at -1.800 (true top 500) lies below the break and stays.
    SETQBEAMDATA(1, 240, 240, 204014, 206200, -1.8f);
    recorder_.clear();
    HUAQL(-2300, 30, rb, -600, 870, 1500, xq);
    EXPECT_NEAR(Polylines(strip_layer::kRingBeam).at(0)[2].second, 500, 0.01);
}

TEST_F(StripTest, DetailWithTwoRingBeams)
{
    SETQBEAMDATA(1, 240, 240, 204014, 206200, -0.06f);
    SETQBEAMDATA(2, 370, 300, 206016, 208150, -1.0f);
    Draw(BrickOnly(-1300), {1, 2}, {0, 0});
    const auto outlines = Polylines(strip_layer::kRingBeam);
    ASSERT_EQ(outlines.size(), 2u);
    EXPECT_NEAR(outlines[0][2].second, 1240, 0.01);
    EXPECT_NEAR(outlines[1][2].second, 300, 0.01);
    EXPECT_EQ(Count("370X300"), 1);
    // Both labels' leaders end at the mirror of the footing's right edge.
    EXPECT_EQ(Count(utf8(u8"地圈梁")), 2);
    for (const LoggedCall& t : recorder_.of("HZTEXT")) EXPECT_NEAR(t.r(3), -300 - 23 * 30, 0.01);
}

// A ring beam given only in the second slot is drawn.
TEST_F(StripTest, RingBeamInTheSecondSlotAloneIsDrawn)
{
    SETQBEAMDATA(2, 240, 240, 204014, 206200, -0.5f);
    Draw(BrickOnly(-1300), {0, 2}, {0, 0});
    const auto outlines = Polylines(strip_layer::kRingBeam);
    ASSERT_EQ(outlines.size(), 1u);
    EXPECT_NEAR(outlines[0][2].second, 800, 0.01);
    EXPECT_EQ(Count("-0.500"), 1);
}

}  // namespace
