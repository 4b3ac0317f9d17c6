// The free piles and pile caps of the plan, call by call: outlines and texts
// in plan, bodies in 3-D, erasing by drawing again in colour 0.
#include <array>
#include <cmath>
#include <numbers>

#include "model/plan/cap_side_faces.h"
#include "model/plan/pile_drawers.h"
#include "pile_fixture.h"

namespace {

using Ops = std::vector<std::string>;

class PileDrawersTest : public PileFixture {};

void ExpectText(const LoggedCall& c, int n, const std::string& text, double x, double y, int h, int v)
{
    ASSERT_EQ(c.op, "TEXT");
    EXPECT_EQ(c.i(0), n);
    EXPECT_EQ(c.text(1).substr(0, static_cast<std::size_t>(n)), text);  // then the text's length
    EXPECT_NEAR(c.r(3), x, 0.05);
    EXPECT_NEAR(c.r(4), y, 0.05);
    EXPECT_EQ(c.r(5), 600.0);  // 2 x text height x scale
    EXPECT_EQ(c.r(6), 400.0);  // 2 x text width x scale
    EXPECT_EQ(c.i(7), h);
    EXPECT_EQ(c.i(8), v);
    EXPECT_EQ(c.r(9), 0.0);
}

void ExpectCone(const LoggedCall& c, double x, double y, double z, double r1, double h, double r2, int mode)
{
    ASSERT_EQ(c.op, "CONE3D");
    EXPECT_NEAR(c.r(0), x, 0.05);
    EXPECT_NEAR(c.r(1), y, 0.05);
    EXPECT_NEAR(c.r(2), z, 0.05);
    EXPECT_NEAR(c.r(3), r1, 0.05);
    EXPECT_EQ(c.r(4), 0.0);
    EXPECT_EQ(c.r(5), 360.0);
    EXPECT_NEAR(c.r(6), h, 0.05);
    EXPECT_NEAR(c.r(7), r2, 0.05);
    EXPECT_EQ(c.i(8), mode);
}

// ---- free piles -------------------------------------------------------------

TEST_F(PileDrawersTest, FreePilesInPlanAreTheirOutlinesWithTheirLengthsAndAreNotFlushed)
{
    CDRAWSTATE.LS.set(50, 1);
    DRW_PILE(0);
    const auto calls = Drawing();
    EXPECT_EQ(Names(calls), (Ops{"SETPEN", "ARCPOLY", "SETPEN", "TEXT",                 // round
                                   "SETPEN", "ARCPOLY", "SETPEN", "TEXT",                 // rectangle
                                   "SETPEN", "PILEARC", "ARCPOLY", "SETPEN", "TEXT"}));  // arcs
    ExpectPen(calls[0], 141, 13, 1);
    EXPECT_EQ(calls[1].i(0), 1);  // a circle: its centre
    ExpectValues(calls[1].array(1), {1000}, "x");
    EXPECT_EQ(calls[1].i(4), 1);
    ExpectPen(calls[2], 141, 15, 1);
    ExpectText(calls[3], 5, " 20.0", 1000, 1000, 3, 1);

    ExpectPen(calls[4], 141, 13, 2);
    ExpectValues(calls[5].array(1), {2800, 3200, 3200, 2800, 2800}, "x");
    ExpectValues(calls[5].array(2), {750, 750, 1250, 1250, 750}, "y");
    ExpectValues(calls[5].array(3), {0, 0, 0, 0, 0}, "flags");
    ExpectText(calls[7], 5, " 15.5", 3000, 1000, 3, 1);

    EXPECT_EQ(calls[9].i(11), 0);   // the plan style of the arc outline
    EXPECT_EQ(calls[10].i(0), 13);  // three points a rounding, closed
    ExpectText(calls[12], 5, " 12.0", 20000, 1000, 3, 1);
}

TEST_F(PileDrawersTest, ErasingAPileDrawsItAgainInColour0AndFlushesItWhileErasingAllRegeneratesTheView)
{
    CDRAWSTATE.LS.set(50, 1);
    ERASE_PILE(2);
    auto calls = Drawing();
    ASSERT_EQ(Names(calls), (Ops{"SETPEN", "ARCPOLY", "SETPEN", "TEXT", "FLUSHITEM"}));
    ExpectPen(calls[0], 141, 0, 2);
    ExpectPen(calls[2], 141, 0, 2);

    recorder_.clear();
    ERASE_PILE(0);
    EXPECT_EQ(Names(recorder_.calls), Ops{"REGENVIEW"});

    recorder_.clear();
    ERASE_PILE(-2);  // draws pile 2 again
    calls = Drawing();
    ASSERT_EQ(calls.size(), 5u);
    ExpectPen(calls[0], 141, 13, 2);
    ExpectPen(calls[2], 141, 15, 2);
}

TEST_F(PileDrawersTest, ASinglePileIsFlushedWithOrWithoutItsTextAndOnlyPilesWithATypeAreDrawn)
{
    DRW_PILE(1);  // LS(50) off: no length text
    EXPECT_EQ(Names(Drawing()), (Ops{"SETPEN", "ARCPOLY", "FLUSHITEM"}));
    recorder_.clear();
    CDRAWSTATE.VIEWMODE = 3;
    DRW_PILE(1);
    EXPECT_EQ(Names(Drawing()), (Ops{"SETPEN", "CONE3D", "CONE3D", "FLUSHITEM"}));
    recorder_.clear();
    for (const int32_t n : {4, -4, 5, kf::kMaxPiles + 1, -(kf::kMaxPiles + 1), INT32_MIN}) DRW_PILE(n);
    EXPECT_TRUE(recorder_.calls.empty());
}

TEST_F(PileDrawersTest, In3dEachFreePileHangsFromItsTopLevelByItsLength)
{
    CDRAWSTATE.VIEWMODE = 3;
    DRW_PILE(0);
    const auto calls = Drawing();
    EXPECT_EQ(Names(calls), (Ops{"SETPEN", "CONE3D", "CONE3D", "SETPEN", "SWEEP3D", "SETPEN", "PILEARC",
                                   "SWEEP3D"}));
    // Under the raft (bottom -2.0 m): 20 m from -2000 down to -22000, closed
    // by a disc there.
    ExpectCone(calls[1], 1000, 1000, -2000, 300, -20000, 300, 2);
    ExpectCone(calls[2], 1000, 1000, -22000, 300, 0, 0, 2);
    // Under beam 1 (-1.5 m): the centre, the closed outline and its first
    // point again, swept from -1500 down by 15.5 m.
    const LoggedCall& rect = calls[4];
    EXPECT_EQ(rect.i(0), 7);
    ExpectValues(rect.array(1), {3000, 2800, 3200, 3200, 2800, 2800, 2800}, "x");
    ExpectValues(rect.array(2), {1000, 750, 750, 1250, 1250, 750, 750}, "y");
    EXPECT_NEAR(rect.r(5), -1500, 0.05);
    EXPECT_NEAR(rect.r(8), -17000, 0.05);
    EXPECT_EQ(rect.i(9), 1);
    EXPECT_EQ(rect.i(10), 32);
    // Under no member: from 0, its outline in the 3-D style (29 points).
    EXPECT_EQ(calls[6].i(11), 72);
    EXPECT_EQ(calls[7].i(0), 31);
    EXPECT_EQ(calls[7].r(5), 0.0);
    EXPECT_NEAR(calls[7].r(8), -12000, 0.05);
}

TEST_F(PileDrawersTest, TheSecondPileSymbolIsTheOutlineAndACrossInTheStylePenWithItsLineType)
{
    for (const int32_t setting : {1, 0}) {
        SCOPED_TRACE(setting);
        recorder_.clear();
        LTR_KFRVSGT_PARA.pile_symbol = setting;
        DRAW_PILE(2);
        const auto calls = Drawing();
        // The style pen, read back and set again with the line type.
        ASSERT_GE(calls.size(), 5u);
        const std::size_t first_line = calls.size() - 4;
        const LoggedCall& pen = calls[first_line - 1];
        ASSERT_EQ(pen.op, "SETPEN");
        EXPECT_EQ(pen.i(1), setting == 1 ? 1 : 3);
        EXPECT_EQ(Names({calls.begin() + static_cast<std::ptrdiff_t>(first_line), calls.end()}),
                  (Ops{"LINE", "LINE", "ARCPOLY", "FLUSHITEM"}));
        const LoggedCall& l1 = calls[first_line];
        const LoggedCall& l2 = calls[first_line + 1];
        ExpectValues({l1.r(0), l1.r(1), l1.r(2), l1.r(3)}, {2850, 1000, 3150, 1000}, "line 1");
        ExpectValues({l2.r(0), l2.r(1), l2.r(2), l2.r(3)}, {3000, 850, 3000, 1150}, "line 2");
    }
    // A turned pile turns its cross; all piles take one each, whatever their
    // type, and are not flushed.
    Pile(5, 1, 5000, 5000, std::numbers::pi_v<float> / 2, 10);
    recorder_.clear();
    DRAW_PILE(0);
    const auto lines = recorder_.of("LINE");
    ASSERT_EQ(lines.size(), 10u);
    ExpectValues({lines[8].r(0), lines[8].r(1), lines[8].r(2), lines[8].r(3)}, {5000, 4850, 5000, 5150}, "turned");
    ExpectValues({lines[9].r(0), lines[9].r(1), lines[9].r(2), lines[9].r(3)}, {5150, 5000, 4850, 5000}, "turned");
    EXPECT_TRUE(recorder_.of("FLUSHITEM").empty());
    EXPECT_EQ(recorder_.of("ARCPOLY").size(), 4u);  // pile 4 has no outline to draw
}

// ---- pile caps --------------------------------------------------------------

TEST_F(PileDrawersTest, CapsInPlanAreTheLowestStepTheirPilesAndTheTypeNameAt70PercentAcross)
{
    DRW_DAIS(0);
    const auto calls = Drawing();
    const Ops cap1{"SETPEN", "POLYLINE", "ARCPOLY", "ARCPOLY", "ARCPOLY", "ARCPOLY", "LENTRIM",
                     "SETPEN", "MAXVAL",   "MINVAL",  "MAXVAL",  "MINVAL",  "TEXT"};
    const Ops cap2{"SETPEN", "CIRCLE", "ARCPOLY", "ARCPOLY", "ARCPOLY", "LENTRIM", "SETPEN", "TEXT"};
    Ops want = cap1;
    want.insert(want.end(), cap2.begin(), cap2.end());
    want.insert(want.end(), cap1.begin(), cap1.end());
    want.insert(want.end(), {"SETPEN", "SETPEN"});  // the linked cap and the cap without a type
    ASSERT_EQ(Names(calls), want);

    ExpectPen(calls[0], 131, 14, 1);
    EXPECT_EQ(calls[1].i(0), 5);
    ExpectValues(calls[1].array(1), {8500, 11500, 11500, 8500, 8500}, "cap 1 x");
    ExpectValues(calls[1].array(2), {9000, 9000, 11000, 11000, 9000}, "cap 1 y");
    ExpectValues(calls[2].array(1), {9000}, "pile 1 x");
    ExpectValues(calls[2].array(2), {9500}, "pile 1 y");
    ExpectValues(calls[4].array(1), {11000}, "pile 3 x");
    ExpectValues(calls[4].array(2), {10500}, "pile 3 y");
    ExpectPen(calls[7], 131, 15, 1);
    // x = 0.7 x 11500 + 0.3 x 8500, y = 0.7 x 11000 + 0.3 x 9000.
    ExpectText(calls[12], 4, "CT-1", 10600, 10400, 2, 2);

    const std::size_t c2 = cap1.size();
    ExpectPen(calls[c2], 131, 14, 2);
    EXPECT_NEAR(calls[c2 + 1].r(0), 20000, 0.05);
    EXPECT_NEAR(calls[c2 + 1].r(2), 1500, 0.05);  // the radius of the lowest step
    EXPECT_EQ(calls[c2 + 2].i(0), 5);             // its piles are rectangles
    ExpectText(calls[c2 + 7], 4, "CT-2", 20000, 10000, 2, 2);  // a round cap's text at its centre

    // Cap 3, turned by 90 degrees: 2000 across x, 3000 along y.
    const std::size_t c3 = c2 + cap2.size();
    ExpectValues(calls[c3 + 1].array(1), {31000, 31000, 29000, 29000, 31000}, "cap 3 x");
    ExpectText(calls[c3 + 12], 4, "CT-3", 30000 + 0.4 * 1000, 10000 + 0.4 * 1500, 2, 2);
    ExpectPen(calls[c3 + cap1.size()], 131, 14, 4);
    ExpectPen(calls[c3 + cap1.size() + 1], 131, 14, 5);
    EXPECT_TRUE(recorder_.of("FLUSHITEM").empty());
}

TEST_F(PileDrawersTest, WithLengthTextsACapShowsItsPileLength)
{
    CDRAWSTATE.LS.set(50, 1);
    DRW_DAIS(2);
    const auto calls = Drawing();
    ASSERT_EQ(Names(calls), (Ops{"SETPEN", "CIRCLE", "ARCPOLY", "ARCPOLY", "ARCPOLY", "SETPEN", "TEXT",
                                   "FLUSHITEM"}));
    ExpectText(calls[6], 5, " 25.0", 20000, 10000, 2, 2);
}

TEST_F(PileDrawersTest, ErasingACapDrawsItAgainInColour0AndErasingAllRegeneratesTheView)
{
    ERASE_DAIS(1);
    auto calls = Drawing();
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.back().op, "FLUSHITEM");
    ExpectPen(calls[0], 131, 0, 1);
    ExpectPen(calls[7], 131, 0, 1);
    EXPECT_EQ(recorder_.of("POLYLINE").size(), 1u);
    EXPECT_EQ(recorder_.of("ARCPOLY").size(), 4u);

    recorder_.clear();
    ERASE_DAIS(0);
    EXPECT_EQ(Names(recorder_.calls), Ops{"REGENVIEW"});

    recorder_.clear();
    for (const int32_t k : {4, 5, -4}) DRW_DAIS(k);  // pen only, nothing drawn nor flushed
    EXPECT_EQ(Names(recorder_.calls), (Ops{"SETPEN", "SETPEN", "SETPEN"}));
    recorder_.clear();
    for (const int32_t k : {6000, -6000, INT32_MIN}) DRW_DAIS(k);
    EXPECT_TRUE(recorder_.calls.empty());
}

TEST_F(PileDrawersTest, TypeNumbersFromTheRecordsOutsideTheirTablesDrawNothing)
{
    // A cap type past the cap-type table: the pen only.
    PlacedCap(6, kf::kMaxCapTypes + 1, 20);
    DRW_DAIS(6);
    EXPECT_EQ(Names(recorder_.calls), Ops{"SETPEN"});
    // A pile of a cap, and a free pile, of a type past the pile-type table:
    // the cap and its other piles are drawn, that pile is not.
    CDAIS.type(1)->piles[1].type = kf::kMaxPileTypes + 1;
    Pile(6, kf::kMaxPileTypes + 1, 5000, 5000, 0, 10);
    recorder_.clear();
    DRW_DAIS(1);
    DRW_PILE(6);
    EXPECT_EQ(recorder_.of("POLYLINE").size(), 1u);
    EXPECT_EQ(recorder_.of("ARCPOLY").size(), 3u);
    CDRAWSTATE.VIEWMODE = 3;
    recorder_.clear();
    DRW_DAIS(1);
    DRW_PILE(6);
    EXPECT_EQ(recorder_.of("CONE3D").size(), 6u);
    EXPECT_TRUE(recorder_.of("SWEEP3D").empty());
}

TEST_F(PileDrawersTest, In3dAStepIsItsSideFacesFromItsBottomLevelAndThePilesHangFromTheCapsBottom)
{
    CDRAWSTATE.VIEWMODE = 3;
    DRW_DAIS(1);
    const auto calls = Drawing();
    ASSERT_EQ(Names(calls), (Ops{"SETPEN", "POLY3D", "POLY3D", "CONE3D", "CONE3D", "CONE3D", "CONE3D", "CONE3D",
                                   "CONE3D", "CONE3D", "CONE3D", "FLUSHITEM"}));
    // Step 1 from -2500 up 1000: bottom 1, top 1, top 2, bottom 2, ...
    const LoggedCall& s1 = calls[1];
    EXPECT_EQ(s1.i(0), 8);
    ExpectValues(s1.array(1), {8500, 8500, 11500, 11500, 11500, 11500, 8500, 8500}, "step 1 x");
    ExpectValues(s1.array(2), {9000, 9000, 9000, 9000, 11000, 11000, 11000, 11000}, "step 1 y");
    ExpectValues(s1.array(3), {-2500, -1500, -1500, -2500, -2500, -1500, -1500, -2500}, "step 1 z");
    EXPECT_EQ(s1.i(4), 32);
    // Step 2, upright, from -1500 up 500.
    ExpectValues(calls[2].array(1), {9250, 9250, 10750, 10750, 10750, 10750, 9250, 9250}, "step 2 x");
    ExpectValues(calls[2].array(3), {-1500, -1000, -1000, -1500, -1500, -1000, -1000, -1500}, "step 2 z");
    // Pile 1: 18 m down from the cap's bottom, closed by a disc.
    ExpectCone(calls[3], 9000, 9500, -2500, 300, -18000, 300, 2);
    ExpectCone(calls[4], 9000, 9500, -20500, 300, 0, 0, 2);
}

TEST_F(PileDrawersTest, ATaperedStepRisesFromTheOutlineOfTheStepBelow)
{
    CDRAWSTATE.VIEWMODE = 3;
    DRW_DAIS(3);
    const auto faces = recorder_.of("POLY3D");
    ASSERT_EQ(faces.size(), 2u);
    // Cap 3 is turned by 90 degrees about (30000, 10000): step 1's corner
    // (-1500, -1000) lies at (31000, 8500), step 2's (-750, -500) at (30500, 9250).
    ExpectValues(faces[1].array(1), {31000, 30500, 30500, 31000, 29000, 29500, 29500, 29000}, "step 2 x");
    ExpectValues(faces[1].array(2), {8500, 9250, 10750, 11500, 11500, 10750, 9250, 8500}, "step 2 y");
    ExpectValues(faces[1].array(3), {-1500, -1000, -1000, -1500, -1500, -1000, -1000, -1500}, "step 2 z");
}

TEST_F(PileDrawersTest, ARoundCapWithTaperedStepsIsACylinderAndTwoFrustumsEachWithItsBottomDisc)
{
    CDRAWSTATE.VIEWMODE = 3;
    DRW_DAIS(2);
    const auto cones = recorder_.of("CONE3D");
    ASSERT_EQ(cones.size(), 6u);
    ExpectCone(cones[0], 20000, 10000, -3000, 1500, 800, 1500, 32);
    ExpectCone(cones[1], 20000, 10000, -3000, 1500, 0, 0, 32);
    ExpectCone(cones[2], 20000, 10000, -2200, 1500, 600, 1000, 32);
    ExpectCone(cones[3], 20000, 10000, -2200, 1500, 0, 0, 32);
    ExpectCone(cones[4], 20000, 10000, -1600, 1000, 400, 600, 32);
    ExpectCone(cones[5], 20000, 10000, -1600, 1000, 0, 0, 32);
    // Its rectangular piles are swept down 25 m from -3000.
    const auto piles = recorder_.of("SWEEP3D");
    ASSERT_EQ(piles.size(), 3u);
    EXPECT_EQ(piles[0].i(0), 7);
    ExpectValues({piles[0].r(3), piles[0].r(4), piles[0].r(5), piles[0].r(8)}, {20000, 10800, -3000, -28000},
                 "pile 1");
}

TEST(CapSideFaces, FourCornersAreOrderedBottomTopTopBottomAroundTheStep)
{
    std::array<float, 8> x{1, 2, 3, 4, 5, 6, 7, 8}, y{}, z{};
    std::array<float, 8> xp{}, yp{}, zp{};
    TAIPTTOPLANLINKPT(4, x.data(), y.data(), z.data(), xp.data(), yp.data(), zp.data());
    EXPECT_EQ(xp, (std::array<float, 8>{1, 5, 6, 2, 3, 7, 8, 4}));
    // Three corners: the last pair is bottom 3, top 3.
    std::array<float, 6> x3{1, 2, 3, 4, 5, 6}, y3{}, z3{}, xp3{}, yp3{}, zp3{};
    TAIPTTOPLANLINKPT(3, x3.data(), y3.data(), z3.data(), xp3.data(), yp3.data(), zp3.data());
    EXPECT_EQ(xp3, (std::array<float, 6>{1, 4, 5, 2, 3, 6}));
}

}  // namespace
