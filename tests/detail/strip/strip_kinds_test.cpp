// The detail of each section kind: its outline points, the chains of its
// steps and heights summing to the section's sizes, the width rows, the
// level marks and the bar labels, worked out from the section outlines
// (brick code 6060: steps 60 by 60) at scale 30: D1 = 60, D2 = 150, D3 = 60.
#include <gtest/gtest.h>

#include "detail/strip/strip_fixture.h"

namespace {

const std::string kGlyph = "\xEF\xBF\xBD";

TEST_F(StripTest, BrickOnlySection)
{
    Draw(BrickOnly(-1300), {0, 0}, {0, 0}, 7);
    // The outline without its top under the wall: the left staircase up to
    // the wall face and the right one down from it.
    const auto brick = Polylines(strip_layer::kWall);
    ASSERT_EQ(brick.size(), 2u);
    EXPECT_EQ(brick[0], (Points{{-300, 0}, {-300, 120}, {-240, 120}, {-240, 180}, {-180, 180}, {-180, 300},
                                {-120, 300}}));
    EXPECT_EQ(brick[1], (Points{{120, 300}, {180, 300}, {180, 180}, {240, 180}, {240, 120}, {300, 120}, {300, 0}}));
    // Symmetric: two chains, the top widths of the left half (3 x 60 at the
    // top, y = 300) and the heights of the left side (120 + 60 + 120).
    EXPECT_EQ(Chains(), 2u);
    const auto widths = Showing("3x60");
    ASSERT_EQ(widths.size(), 1u);
    EXPECT_NEAR(widths[0].dx(), 180, 0.01);
    EXPECT_NEAR(widths[0].dy(), 0, 0.01);
    const auto heights = Showing("120+60+120");
    ASSERT_EQ(heights.size(), 1u);
    EXPECT_NEAR(heights[0].dy(), 300, 0.01);
    EXPECT_NEAR(heights[0].dx(), 0, 0.01);
    // After the chains D1 is still 2 s.
    EXPECT_FLOAT_EQ(CTJDIMSIZE.D1, 60);
    // The cushion 150 thick reaching 100 beyond both edges.
    const auto cushion = On(strip_layer::kCushion, "HATCHRECT");
    ASSERT_EQ(cushion.size(), 1u);
    EXPECT_EQ((Seg{cushion[0].r(0), cushion[0].r(1), cushion[0].r(2), cushion[0].r(3)}), (Seg{-400, -150, 400, 0}));
    // Heights at the right edge: cushion 150, the brick 300, the buried wall 1000.
    EXPECT_EQ(TextsOf(Column(300)), (std::vector<std::string>{"150", "300", "1000"}));
    EXPECT_NEAR(SumY(Column(300)), 150 + 1300, 0.01);
    ExpectWidthRows(-100, 600, 240);
    // Levels: the bottom and the ground, in the column at 300 + 270.
    EXPECT_EQ(Count("-1.300"), 1);
    EXPECT_EQ(Count("0.000"), 1);
    for (const LoggedCall& m : On(strip_layer::kLevels, "LINE")) EXPECT_NEAR(m.r(0), 570, 0.01);
    // The title 7 in one digit, twice, under the axis row.
    EXPECT_EQ(Count("7"), 2);
}

TEST_F(StripTest, EccentricBrickSectionDrawsFourChains)
{
    // EC = 60: two steps on the left, four on the right, the tops levelled;
    // the top widths and the heights of both halves.
    Draw(BrickOnly(-1300).set(12, 60));
    EXPECT_EQ(Chains(), 4u);
    EXPECT_EQ(Showing("2x60").size(), 1u);
    EXPECT_EQ(Showing("4x60").size(), 1u);
    EXPECT_FLOAT_EQ(CTJDIMSIZE.D1, 60);
}

TEST_F(StripTest, PlainConcreteBaseWithBrickSteps)
{
    // Kind 2, B 1000, base 300 with a ratio 1.5: brick steps from 200
    // inside the edges (x = +-300) at y = 300 up to 600.
    Wa wa = Wa{}.set(1, 24).set(2, 1000).set(3, -1500).set(4, 2).set(5, 300).set(7, 1.5f);
    Draw(wa, {0, 0}, {0, 0}, 12);
    const auto base = On(strip_layer::kConcrete, "HATCHRECT");
    ASSERT_EQ(base.size(), 1u);
    EXPECT_EQ((Seg{base[0].r(0), base[0].r(1), base[0].r(2), base[0].r(3)}), (Seg{-500, 0, 500, 300}));
    EXPECT_TRUE(On(strip_layer::kCushion, "HATCHRECT").empty());
    const auto brick = Polylines(strip_layer::kWall);
    ASSERT_EQ(brick.size(), 2u);
    EXPECT_EQ(brick[0].front(), (std::pair<double, double>{-300, 300}));
    EXPECT_EQ(brick[1].back(), (std::pair<double, double>{300, 300}));
    // At the edge x = 500: the base 300 (drawn downward), the brick 300,
    // the wall 900 up to the ground.
    EXPECT_EQ(TextsOf(Column(500)), (std::vector<std::string>{"300", "300", "900"}));
    ExpectWidthRows(-100, 1000, 240);
    EXPECT_EQ(Count("-1.500"), 1);
    EXPECT_EQ(Count("-1.200"), 1);  // the top of the base
    EXPECT_EQ(Count("12"), 2);
}

TEST_F(StripTest, ReinforcedFootingWithBrickPart)
{
    // Kind 3: wall 240, one brick step a side on the slab (H 400), B 1200,
    // edges 250 thick; bottom bars 12 at 200, distribution bars 8 at 250.
    Wa wa = Wa{}.set(1, 24).set(2, 1200).set(3, -1500).set(4, 3).set(5, 400).set(6, 212200).set(7, 208250)
                .set(13, 250).set(14, 250).set(15, 1);
    Draw(wa);
    const auto concrete = Polylines(strip_layer::kConcrete);
    ASSERT_EQ(concrete.size(), 1u);
    EXPECT_EQ(concrete[0], (Points{{-600, 0}, {-600, 250}, {-230, 400}, {230, 400}, {600, 250}, {600, 0}}));
    const auto brick = Polylines(strip_layer::kWall);
    ASSERT_EQ(brick.size(), 2u);
    EXPECT_EQ(brick[0], (Points{{-180, 400}, {-180, 520}, {-120, 520}}));
    EXPECT_EQ(brick[1], (Points{{120, 520}, {180, 520}, {180, 400}}));
    // The 50 by which the slab's rise reaches beyond the brick part.
    const auto at520 = Row(520);
    ASSERT_FALSE(at520.empty());
    EXPECT_NEAR(at520.front().dx(), 50, 0.01);
    // At the edge x = 600: cushion 100, slab edge 250 and rise 150, brick
    // 120, the buried wall 980 up to the ground: 1600 in all.
    EXPECT_EQ(TextsOf(Column(600)), (std::vector<std::string>{"100", "250", "150", "120", "980"}));
    EXPECT_NEAR(SumY(Column(600)), 1600, 0.01);
    ExpectWidthRows(-200, 1200, 240, true);
    const auto cushion = On(strip_layer::kCushion, "HATCHRECT");
    ASSERT_EQ(cushion.size(), 1u);
    EXPECT_EQ((Seg{cushion[0].r(0), cushion[0].r(1), cushion[0].r(2), cushion[0].r(3)}), (Seg{-700, -100, 700, 0}));
    // The bottom bar from -570 to 570 at y = 30 with its hooks, two
    // distribution bars 250 and 500 from its left end, both labels.
    EXPECT_TRUE(HasLine(strip_layer::kBars, {-570, 30, 570, 30}));
    const auto dots = On(strip_layer::kBars, "DISC");
    ASSERT_EQ(dots.size(), 2u);
    EXPECT_NEAR(dots[0].r(0), -320, 0.01);
    EXPECT_NEAR(dots[1].r(0), -70, 0.01);
    EXPECT_NEAR(dots[0].r(2), 10, 0.01);
    EXPECT_EQ(Count(kGlyph + "12@200"), 1);
    EXPECT_EQ(Count(kGlyph + "8@250"), 1);
    // Levels: bottom, slab top, ground.
    EXPECT_EQ(Count("-1.500"), 1);
    EXPECT_EQ(Count("-1.100"), 1);
    EXPECT_EQ(Count("0.000"), 1);
}

TEST_F(StripTest, ReinforcedSlabOfFullHeightHasOneHeight)
{
    Wa wa = Wa{}.set(1, 24).set(2, 1200).set(3, -1500).set(4, 3).set(5, 400).set(6, 212200).set(7, 208250)
                .set(13, 400).set(14, 400).set(15, 1);
    Draw(wa);
    EXPECT_EQ(TextsOf(Column(600)), (std::vector<std::string>{"100", "400", "120", "980"}));
}

struct RibCase {
    float rib;             // rib height WA(8)
    std::vector<double> levels;  // side-bar levels
};

class RibSideBars : public StripTest, public ::testing::WithParamInterface<RibCase> {};

TEST_P(RibSideBars, LevelsByRibHeight)
{
    // Kind 4: B 1200, slab 300, rib 400 wide, edges 200; four longitudinal
    // bars (two a face), stirrups 8 at 200.
    Wa wa = Wa{}.set(1, 24).set(2, 1200).set(3, -2000).set(4, 4).set(5, 300).set(6, 212200).set(7, 208250)
                .set(8, GetParam().rib).set(9, 204012).set(10, 208200).set(11, 400).set(13, 200).set(14, 200);
    Draw(wa);
    const auto concrete = Polylines(strip_layer::kConcrete);
    ASSERT_EQ(concrete.size(), 1u);
    const double r = GetParam().rib;
    EXPECT_EQ(concrete[0], (Points{{-600, 0}, {-600, 200}, {-200, 300}, {-200, r}, {200, r}, {200, 300},
                                   {600, 200}, {600, 0}}));
    // Ties: one line across the rib at each side-bar level.
    std::vector<double> ties;
    for (const Seg& s : Lines(strip_layer::kBars))
        if (std::fabs(s.x1 + 170) < 0.01 && std::fabs(s.x2 - 170) < 0.01) ties.push_back(s.y1 - 15);
    ASSERT_EQ(ties.size(), GetParam().levels.size());
    for (std::size_t i = 0; i < ties.size(); ++i) EXPECT_NEAR(ties[i], GetParam().levels[i], 0.1);
    // Dots: two a face of the longitudinal bars, two a side-bar level, two
    // distribution bars.
    EXPECT_EQ(On(strip_layer::kBars, "DISC").size(), 4 + 2 * GetParam().levels.size() + 2);
    EXPECT_EQ(Count("2" + kGlyph + "12"), static_cast<int>(GetParam().levels.size()));
    EXPECT_EQ(Count(kGlyph + "8@400"), static_cast<int>(GetParam().levels.size()));
    EXPECT_EQ(Count("4" + kGlyph + "12"), 1);
    EXPECT_EQ(Count(kGlyph + "8@200"), 1);
    // At the edge: cushion, slab, rib, the wall up to the ground: 2100 as
    // shown (the 700 rib's wall is drawn 100 shorter: a cut of 100).
    EXPECT_NEAR(SumShown(Column(600)), 2100, 0.01);
}

INSTANTIATE_TEST_SUITE_P(Ribs, RibSideBars,
                         ::testing::Values(RibCase{700, {}}, RibCase{1000, {1000.0 / 3, 2000.0 / 3}},
                                           RibCase{1300, {325, 650, 975}}));

TEST_F(StripTest, RubbleFooting)
{
    // Kind 5: B 1000, H 600, steps 200 wide and 300 high, top 500: three
    // blocks a side rising to 900.
    Wa wa = Wa{}.set(1, 24).set(2, 1000).set(3, -1500).set(4, 5).set(5, 600).set(6, 200).set(7, 300).set(8, 500);
    Draw(wa);
    const auto rubble = Polylines(strip_layer::kRubble);
    ASSERT_EQ(rubble.size(), 1u);
    EXPECT_EQ(rubble[0], (Points{{-500, 0}, {-500, 300}, {-300, 300}, {-300, 600}, {-250, 600}, {-250, 900},
                                 {-120, 900}, {120, 900}, {250, 900}, {250, 600}, {300, 600}, {300, 300},
                                 {500, 300}, {500, 0}, {-500, 0}}));
    EXPECT_TRUE(Polylines(strip_layer::kWall).empty());
    EXPECT_TRUE(On(strip_layer::kCushion, "HATCHRECT").empty());
    // Steps 200 + 50 + 130 = 380 of the half width 500 - 120; 3 x 300 high.
    EXPECT_EQ(Chains(), 2u);
    ASSERT_EQ(Showing("200+50+130").size(), 1u);
    EXPECT_NEAR(Showing("200+50+130")[0].dx(), 380, 0.01);
    ASSERT_EQ(Showing("3x300").size(), 1u);
    EXPECT_NEAR(Showing("3x300")[0].dy(), 900, 0.01);
    EXPECT_EQ(TextsOf(Column(500)), (std::vector<std::string>{"900", "600"}));
    ExpectWidthRows(-100, 1000, 240);
    EXPECT_EQ(Count("-0.600"), 1);  // the top of the rubble
}

TEST_F(StripTest, RubbleOnAReinforcedBase)
{
    // Kind 7: B 1600, base 300, rubble steps 300 high and 200 wide, top
    // 600 wide at 1000: two steps, the base edges 200 thick.
    Wa wa = Wa{}.set(1, 24).set(2, 1600).set(3, -1500).set(4, 7).set(5, 300).set(6, 212200).set(7, 208250)
                .set(8, 300).set(9, 600).set(10, 1000).set(11, 200).set(13, 200).set(14, 200);
    Draw(wa);
    const auto rubble = Polylines(strip_layer::kRubble);
    ASSERT_EQ(rubble.size(), 1u);
    EXPECT_EQ(rubble[0], (Points{{-500, 300}, {-500, 600}, {-300, 600}, {-300, 1000}, {-120, 1000}, {120, 1000},
                                 {300, 1000}, {300, 600}, {500, 600}, {500, 300}, {-500, 300}}));
    const auto concrete = Polylines(strip_layer::kConcrete);
    ASSERT_EQ(concrete.size(), 1u);
    EXPECT_EQ(concrete[0], (Points{{-800, 0}, {-800, 200}, {-550, 300}, {550, 300}, {800, 200}, {800, 0}}));
    // At the edge: the rubble 700 (300 to 1000), cushion 100, edge 200 and
    // rise 100; the wall 500 up to the ground.
    EXPECT_EQ(TextsOf(Column(800)), (std::vector<std::string>{"100", "200", "100", "700", "500"}));
    ExpectWidthRows(-200, 1600, 240, true);
    EXPECT_EQ(Count(kGlyph + "12@200"), 1);
}

}  // namespace
