// The plan drawing of components (DRWCMPNT in drawing state 2): the sides,
// the end strokes and the label, call by call.
#include <array>
#include <cstring>

#include "cmpnt_fixture.h"
#include "model/components/forcallc_cmpnt.h"
#include "model/components/hz_cmpnt_base.h"
#include "shared/model_cdjlayout.h"

namespace {

void ExpectLine(const LoggedCall& c, float x1, float y1, float x2, float y2)
{
    EXPECT_NEAR(c.r(0), x1, 0.01);
    EXPECT_NEAR(c.r(1), y1, 0.01);
    EXPECT_NEAR(c.r(2), x2, 0.01);
    EXPECT_NEAR(c.r(3), y2, 0.01);
}

class PlanTest : public CmpntTest {
protected:
    PlanTest()
    {
        SET3DSTATE(2);
        CDRAWSTATE.TXWIDTH = 3.0f;
        CDRAWSTATE.TXHEIGHT = 4.0f;
        Node(1, 0, 0);
        Node(2, 6000, 0);
        Node(3, 0, 6000);
    }
    ~PlanTest() override { std::memset(CDJLAYOUT.tj_name, 0, sizeof CDJLAYOUT.tj_name); }
};

TEST_F(PlanTest, AWallAloneDrawsItsSidesAndBothEndsWithoutALabel)
{
    theHzSecLib.Walls().Set(1, 240.0f);
    Add(kKindWall, 1, 2, 1, 0, 1);
    DRWCMPNT(kKindWall, 1);
    const auto lines = host_.of("LINE");
    ASSERT_EQ(lines.size(), 4u);
    ExpectLine(lines[0], 0, 120, 6000, 120);    // side 1
    ExpectLine(lines[1], 0, -120, 6000, -120);  // side 2
    ExpectLine(lines[2], 0, 120, 0, -120);      // end at node 1
    ExpectLine(lines[3], 6000, 120, 6000, -120);
    EXPECT_TRUE(host_.of("TEXT").empty());
}

TEST_F(PlanTest, NothingIsDrawnOutsideThePlanStateOrWithoutASection)
{
    theHzSecLib.Walls().Set(1, 240.0f);
    Add(kKindWall, 1, 2, 1, 0, 1);
    Add(kKindWall, 1, 3, 2, 0, -7);  // refers to a wall that does not exist
    DRWCMPNT(kKindWall, 2);
    SET3DSTATE(0);
    DRWCMPNT(kKindWall, 1);
    DRWCMPNT(kKindWall, 5);
    DRWCMPNT(0, 1);
    EXPECT_TRUE(host_.calls.empty());
}

TEST_F(PlanTest, ASlabBandDrawsInPlanInEveryState)
{
    SET3DSTATE(3);
    Add(kKindSlabBand, 1, 2, 1, 0, 1);
    DRWCMPNT(kKindSlabBand, 1);
    const auto lines = host_.of("LINE");
    ASSERT_EQ(lines.size(), 4u);
    ExpectLine(lines[0], 0, 250, 6000, 250);  // every slab band is 500 wide
}

TEST_F(PlanTest, AGroundBeamLabelSitsMidwayAlongSide1AtItsRoundedAngle)
{
    // 300 wide on (0, 0)-(6000, 3000), direction 26.565 degrees, rounded up
    // to 27; side 1 lies 150 to the left of the axis, its middle at the
    // axis' middle (3000, 1500) + 150 (-1, 2) / sqrt 5.
    Node(4, 6000, 3000);
    theHzSecLib.LBeams().Set(5, {300, 600, 0, 0, -1.0f});
    Add(kKindLBeam, 1, 4, 1, 0, 5);
    CDRAWSTATE.LS.set(23, 1);
    DRWCMPNT(kKindLBeam, 1);
    const auto texts = host_.of("TEXT");
    ASSERT_EQ(texts.size(), 1u);
    const LoggedCall& t = texts[0];
    EXPECT_EQ(t.i(0), 4);
    EXPECT_EQ(t.text(1), "LL-5");
    EXPECT_NEAR(t.r(3), 3000.0 - 67.082, 0.01);
    EXPECT_NEAR(t.r(4), 1500.0 + 134.164, 0.01);
    EXPECT_FLOAT_EQ(t.r(5), 300.0f);
    EXPECT_FLOAT_EQ(t.r(6), 400.0f);
    EXPECT_EQ(t.i(7), 2);
    EXPECT_EQ(t.i(8), 1);
    EXPECT_FLOAT_EQ(t.r(9), 27.0f);
    // The switch off: no label.
    host_.clear();
    CDRAWSTATE.LS.set(23, 0);
    DRWCMPNT(kKindLBeam, 1);
    EXPECT_TRUE(host_.of("TEXT").empty());
}

TEST_F(PlanTest, AStripFootingIsLabelledWithItsSectionNameTrimmed)
{
    TjSecFields f;
    f.type = 1;
    f.b = 1200;
    f.h = 300;
    ASSERT_TRUE(theHzSecLib.SetTjSecData(4, f));
    std::memcpy(CDJLAYOUT.tj_name[3], "   J-1              ", 20);
    Add(kKindTj, 1, 2, 1, 0, 4);
    CDRAWSTATE.LS.set(22, 1);
    DRWCMPNT(kKindTj, 1);
    const auto texts = host_.of("TEXT");
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text(1), "J-1");
    EXPECT_NEAR(texts[0].r(3), 3000.0, 0.01);
    EXPECT_NEAR(texts[0].r(4), 600.0, 0.01);
}

TEST_F(PlanTest, RingBeamsSharingAPlaceLabelAboveAndBelowByLevel)
{
    // Section 7 (blank name) at level -1.0, section 8 at -2.0, both on the
    // same nodes and grid line: the lower one takes alignment 3.
    theHzSecLib.QBeams().Set(7, {240, 400, 0, 0, -1.0f});
    theHzSecLib.QBeams().Set(8, {240, 400, 0, 0, -2.0f});
    const std::array<int32_t, 5> upper{7, 1, 2, 1, 0};
    const std::array<int32_t, 5> lower{8, 1, 2, 1, 0};
    ASSERT_EQ(AddQBeamData(upper.data()), 1);
    ASSERT_EQ(AddQBeamData(lower.data()), 2);
    CDRAWSTATE.LS.set(24, 1);
    DRWCMPNT(kKindQBeam, 1);
    DRWCMPNT(kKindQBeam, 2);
    const auto texts = host_.of("TEXT");
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].text(1), "QL-7");
    EXPECT_EQ(texts[0].i(7), 1);
    EXPECT_EQ(texts[1].text(1), "QL-8");
    EXPECT_EQ(texts[1].i(7), 3);
}

TEST_F(PlanTest, AnArchedBeamDrawsArcsAndLabelsAcrossItsMiddle)
{
    // 300 wide on a quarter circle of radius 6000 around node 1; its free
    // ends reach 150 / 6000 rad = 1.4324 degrees further.  The label stands
    // at 45 degrees on side 1 (radius 6150), turned to 135 - 180.
    Node(5, 6000, 0);
    ArcLine(1, 1);
    theHzSecLib.LBeams().Set(5, {300, 600, 0, 0, -1.0f});
    Add(kKindLBeam, 5, 3, 1, 0, 5);
    CDRAWSTATE.LS.set(23, 1);
    DRWCMPNT(kKindLBeam, 1);
    const auto arcs = host_.of("ARC");
    ASSERT_EQ(arcs.size(), 2u);
    EXPECT_NEAR(arcs[0].r(2), 6150.0, 0.01);
    EXPECT_NEAR(arcs[0].r(3), -1.4324, 1e-3);
    EXPECT_NEAR(arcs[0].r(4), 91.4324, 1e-3);
    EXPECT_NEAR(arcs[1].r(2), 5850.0, 0.01);
    const auto texts = host_.of("TEXT");
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_NEAR(texts[0].r(3), 6150.0 * 0.70711, 0.5);
    EXPECT_NEAR(texts[0].r(4), 6150.0 * 0.70711, 0.5);
    EXPECT_FLOAT_EQ(texts[0].r(9), -45.0f);
}

TEST_F(PlanTest, AFlangedFoundationBeamDrawsItsFlangeThenItsLabelledRib)
{
    // Width 1000, rib 400: the flange part's sides at +-500, the rib's at
    // +-200; only the rib is labelled.
    theHzSecLib.FBeams().Set(2, {1000, 800, 400, 300, 0, -2.0f, 0});
    Add(kKindFBeam, 1, 2, 1, 0, 2);
    CDRAWSTATE.LS.set(18, 1);
    DRWCMPNT(kKindFBeam, 1);
    const auto lines = host_.of("LINE");
    ASSERT_EQ(lines.size(), 8u);
    ExpectLine(lines[0], 0, 500, 6000, 500);
    ExpectLine(lines[4], 0, 200, 6000, 200);
    const auto texts = host_.of("TEXT");
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text(1), "DL-2");
}

TEST(LabelAngle, RoundsThenTurnsIntoAHalfTurn)
{
    // Whole degrees, a fraction above 0.49999 rounding up (a negative
    // direction is only cut), the remainder of 180, then into -89..90.
    const std::array<std::array<float, 2>, 8> cases{{
        {179.6f, 0.0f},
        {-90.0f, 90.0f},
        {-45.7f, -45.0f},
        {26.565f, 27.0f},
        {90.4f, 90.0f},
        {135.0f, -45.0f},
        {270.0f, 90.0f},
        {0.5f, 1.0f},
    }};
    for (const auto& c : cases) EXPECT_FLOAT_EQ(LabelAngle(c[0]), c[1]) << c[0];
}

}  // namespace
