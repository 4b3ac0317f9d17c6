// The wall of the section detail: how much of it is drawn, where it is cut,
// the -0.060 line and the break lines; worked out for the brick-only section
// (kind 6, wall 240, top of the footing at y = 300) at scale 30.
#include <gtest/gtest.h>

#include "detail/strip/strip_fixture.h"
#include "detail/strip/strip_wall.h"

namespace {

// A break line across from X1 to X2 at Y starts 6 s = 180 before X1.
bool HasBreak(const StripTest& t, const std::vector<std::vector<std::pair<double, double>>>& breaks, double x1,
              double y)
{
    (void)t;
    for (const auto& b : breaks)
        if (b.size() == 6 && std::fabs(b[0].first - (x1 - 180)) < 0.01 && std::fabs(b[0].second - y) < 0.01)
            return true;
    return false;
}

TEST_F(StripTest, FootingTopAThousandBelowGroundDrawsTheWholeWall)
{
    // G = 1300: the top of the footing 1000 below ground, no cut; the wall
    // from 200 above ground (1500) down to the footing top, the -0.060 line
    // at 1240, and a break line across its top.
    Draw(BrickOnly(-1300));
    const std::vector<Seg> wall = Lines(strip_layer::kWall);
    EXPECT_EQ(wall, (std::vector<Seg>{{120, 1500, 120, 1240},
                                      {-120, 1500, -120, 1240},
                                      {120, 1240, -120, 1240},
                                      {120, 1240, 120, 300},
                                      {-120, 1240, -120, 300}}));
    const auto breaks = Polylines(strip_layer::kBreaks);
    ASSERT_EQ(breaks.size(), 1u);
    EXPECT_TRUE(HasBreak(*this, breaks, -120, 1500));
    EXPECT_DOUBLE_EQ(AxisTop(), 1500);
}

TEST_F(StripTest, DeepFootingCutsTheWallInTheMiddle)
{
    // G = 2300: 2000 below ground, cut 800; drawn wall 1700 - 300 = 1400
    // high, the break in the middle of 1440..300 (870) and 30 below it.
    const int32_t none[2] = {0, 0};
    EXPECT_FLOAT_EQ(WALLCUTLENGTH(-2300, 300, 6, none), 800);
    EXPECT_FLOAT_EQ(WALLCUTLENGTH(-1300, 300, 6, none), 0);
    Draw(BrickOnly(-2300));
    EXPECT_EQ(Lines(strip_layer::kWall), (std::vector<Seg>{{120, 1700, 120, 1440},
                                                            {-120, 1700, -120, 1440},
                                                            {120, 1440, -120, 1440},
                                                            {120, 1440, 120, 870},
                                                            {-120, 1440, -120, 870},
                                                            {120, 840, 120, 300},
                                                            {-120, 840, -120, 300}}));
    const auto breaks = Polylines(strip_layer::kBreaks);
    ASSERT_EQ(breaks.size(), 3u);
    EXPECT_TRUE(HasBreak(*this, breaks, -120, 870));
    EXPECT_TRUE(HasBreak(*this, breaks, -120, 840));
    EXPECT_TRUE(HasBreak(*this, breaks, -120, 1700));
    // The buried wall: 2000 shown on a dimension 1200 long (300 to 1500)
    // at the right edge of the footing (x = 300).
    bool buried = false;
    for (const auto& d : Column(300))
        if (d.text == "2000") buried = std::fabs(d.dy() - 1200) < 0.01 && std::fabs(std::min(d.y1, d.y2) - 300) < 0.01;
    EXPECT_TRUE(buried);
    // The ground mark 200 below the wall top shows the true level.
    EXPECT_EQ(Count("0.000"), 1);
    EXPECT_EQ(Count("-2.300"), 1);
}

TEST_F(StripTest, WallOfTwoLeavesDrawsInnerFacesAndBreaksEachLeaf)
{
    // Packed width 120 | 60 | 120 = 300: faces at +-150, inner faces at +-30.
    Wa wa = BrickOnly(-2300).set(1, 12 * 100000 + 6 * 100 + 12);
    Draw(wa);
    EXPECT_TRUE(HasLine(strip_layer::kWall, {30, 1700, 30, 1440}));
    EXPECT_TRUE(HasLine(strip_layer::kWall, {-30, 1700, -30, 1440}));
    // The -0.060 line in two pieces, one across each leaf.
    EXPECT_TRUE(HasLine(strip_layer::kWall, {150, 1440, 30, 1440}));
    EXPECT_TRUE(HasLine(strip_layer::kWall, {-150, 1440, -30, 1440}));
    EXPECT_FALSE(HasLine(strip_layer::kWall, {150, 1440, -150, 1440}));
    // The middle part closed at the footing top.
    const std::vector<Seg> wall = Lines(strip_layer::kWall);
    EXPECT_TRUE(std::count(wall.begin(), wall.end(), Seg{-30, 300, 30, 300}) >= 1);
    // Breaks: across each leaf at 870 and 840, and the whole top.
    const auto breaks = Polylines(strip_layer::kBreaks);
    EXPECT_EQ(breaks.size(), 5u);
    EXPECT_TRUE(HasBreak(*this, breaks, -150, 870));
    EXPECT_TRUE(HasBreak(*this, breaks, 30, 870));
    EXPECT_TRUE(HasBreak(*this, breaks, -150, 840));
    EXPECT_TRUE(HasBreak(*this, breaks, 30, 840));
}

TEST_F(StripTest, RingBeamAcrossMinusSixtyRemovesTheLine)
{
    // Ring beam 1 240 x 240: with its top at -0.100 it lies wholly below
    // -60 and the line stays; with its top at -0.050 (bottom -0.290) it
    // reaches across -60 and the line goes.
    struct Case {
        float level;
        bool line;
    };
    for (const Case c : {Case{-0.100f, true}, Case{-0.050f, false}}) {
        SETQBEAMDATA(1, 240, 240, 204012, 206200, c.level);
        Draw(BrickOnly(-1300), {1, 0}, {0, 0});
        EXPECT_EQ(HasLine(strip_layer::kWall, {120, 1240, -120, 1240}), c.line) << c.level;
        // The wall runs down to the beam's top, then through its place.
        const float top = 1300 + 1000 * c.level;
        EXPECT_TRUE(HasLine(strip_layer::kWall, {120, 1500, 120, top})) << c.level;
        EXPECT_TRUE(HasLine(strip_layer::kWall, {120, top, 120, 300})) << c.level;
    }
}

TEST_F(StripTest, CutBelowTheSecondRingBeam)
{
    // The footing top 2000 below ground (G = 2300).  Ring beam 2 with its
    // top at -1.200 (y = 1100) is higher than the footing top: the wall
    // below ground is measured from it, 1200 deep, and nothing is cut.
    SETQBEAMDATA(2, 240, 240, 204012, 206200, -1.2f);
    const int32_t rb[2] = {0, 2};
    EXPECT_FLOAT_EQ(WALLCUTLENGTH(-2300, 300, 6, rb), 0);
    // A beam top below the footing top (y = -200) changes nothing: 2000 - 1200.
    SETQBEAMDATA(2, 240, 240, 204012, 206200, -2.5f);
    EXPECT_FLOAT_EQ(WALLCUTLENGTH(-2300, 300, 6, rb), 800);
}

// A section without a wall takes the top of its wall from its own footing,
// not from the detail drawn before it.
TEST_F(StripTest, SectionWithoutAWallTakesItsTopFromItsOwnFooting)
{
    Draw(BrickOnly(-2300));  // a wall top of 1700
    EXPECT_DOUBLE_EQ(AxisTop(), 1700);
    // Kind 4 without a wall: rib top 800, G = 1300, no cut: 1300 + 200.
    Wa beam = Wa{}.set(2, 1200).set(3, -1300).set(4, 4).set(5, 300).set(8, 800).set(11, 400).set(13, 200).set(14, 200);
    Draw(beam);
    EXPECT_TRUE(Lines(strip_layer::kWall).empty());
    EXPECT_DOUBLE_EQ(AxisTop(), 1500);
    // Its ground mark stands at 1300, reading 0.000.
    EXPECT_EQ(Count("0.000"), 1);
}

}  // namespace
