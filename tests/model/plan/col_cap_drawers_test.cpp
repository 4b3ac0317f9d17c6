// The column caps in plan and 3-D, call by call.
#include <array>
#include <string>
#include <vector>

#include "model/caps/forcallc_caps.h"
#include "model/plan/col_cap_drawers.h"
#include "model/topology/plan_records.h"
#include "plan_draw_fixture.h"

namespace {

using Ops = std::vector<std::string>;

// Draws column caps through DRW_COLCAP and ERASE_COLCAP and compares the calls left in recorder_,
// first in plan and then, with VIEWMODE set to 3, in 3-D. SetUp stores the two column sections the
// tests build on: section 1 is 500 x 500, and section 2 is round with diameter 600, a second size
// of 0 marking it as round. CapOn then places node, column and cap together. Tests clear the
// recorder between drawings, because Of and Drawn read whatever has been logged so far.
class ColCapDrawers : public PlanDrawFixture {
protected:
    void SetUp() override
    {
        PlanDrawFixture::SetUp();
        SizedSection(1, 500, 500);
        SizedSection(2, 600, 0);
    }
    // A column on section s at node n (at x, 0) with a cap of the given type
    // and value; the cap's index.
    static int32_t CapOn(int32_t n, float x, int32_t s, int32_t type, float value)
    {
        // Node and column share the number n, so a test can pass the same n to DRW_COLCAP, which
        // takes the node number.
        Node(n, x, 0);
        Column(n, n, s);
        SetNodeColumn(n, n);
        int32_t key = n;
        ADDCOLCAP(key, n, type, value);
        return key;
    }
    // Arguments 1 to 3 of a FACE3D call are the x, y and z arrays, and k counts from 0. The result
    // can be compared exactly because the coordinates in these tests are whole numbers that a
    // float holds without rounding.
    static std::array<double, 3> Corner(const LoggedCall& face, int k)
    {
        return {face.array(1)[k], face.array(2)[k], face.array(3)[k]};
    }
};

TEST_F(ColCapDrawers, AllCapsAreDrawnTaggedByIndexWithoutFlushing)
{
    DRW_COLCAP(0);
    EXPECT_TRUE(recorder_.calls.empty());
    // The sizes are two widths, the height and the level above the underside where the taper
    // starts. A taper start equal to the height, 600 here, leaves no taper and gives a straight
    // cap.
    const int32_t straight = ADDCAPTYPE(1200, 1200, 600, 600);
    for (int32_t n = 1; n <= 3; ++n) CapOn(n, 3000.0f * n, 1, straight, -1500.0f);
    DRW_COLCAP(0);
    const auto pens = Of("SETPEN");
    ASSERT_EQ(pens.size(), 3u);
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(pens[static_cast<std::size_t>(k)].i(0), 31);
        EXPECT_EQ(pens[static_cast<std::size_t>(k)].i(3), 6);
        // The tag is the cap's index from 0, not its node number: the caps at nodes 1, 2 and 3
        // carry tags 0, 1 and 2.
        EXPECT_EQ(pens[static_cast<std::size_t>(k)].i(4), k);
    }
    EXPECT_TRUE(Of("FLUSHITEM").empty());
}

TEST_F(ColCapDrawers, AStraightRectangularCapIsOneRectangleAndOneBox)
{
    CapOn(1, 0, 1, ADDCAPTYPE(1200, 1200, 600, 600), -1500.0f);
    DRW_COLCAP(1);
    EXPECT_EQ(Drawn(), (Ops{"SETPEN", "LINE", "LINE", "LINE", "LINE", "FLUSHITEM"}));
    EXPECT_FLOAT_EQ(Of("LINE")[0].r(0), -600.0f);
    EXPECT_FLOAT_EQ(Of("LINE")[0].r(1), -600.0f);
    recorder_.clear();
    // The same cap and the same call now give faces instead of lines, as the view mode is read
    // when drawing.
    CDRAWSTATE.VIEWMODE = 3;
    DRW_COLCAP(1);
    const auto faces = Of("FACE3D");
    ASSERT_EQ(faces.size(), 6u);
    // Face 0 is the underside at the cap's value of -1500. Face 1 is the top at -1500 + 600 =
    // -900, and its corner 2 lies diagonally opposite corner 0.
    EXPECT_EQ(Corner(faces[0], 0), (std::array<double, 3>{-600, -600, -1500}));
    EXPECT_EQ(Corner(faces[1], 2), (std::array<double, 3>{600, 600, -900}));
}

TEST_F(ColCapDrawers, ATaperedRectangularCapJoinsItsCornersToTheColumn)
{
    // 1200 x 1200 on a 500 x 500 column, the taper from 300 above the
    // underside to the top 600 above it.
    CapOn(1, 0, 1, ADDCAPTYPE(1200, 1200, 600, 300), -1500.0f);
    DRW_COLCAP(1);
    // Twelve lines: four for the outer rectangle, then for each of the four corners one column
    // side and one line joining the cap's corner to the column's.
    EXPECT_EQ(Drawn(), (Ops{"SETPEN", "LINE", "LINE", "LINE", "LINE", "LINE", "LINE", "LINE", "LINE", "LINE", "LINE",
                            "LINE", "LINE", "FLUSHITEM"}));
    const auto lines = Of("LINE");
    // After the outer rectangle: a side of the column, then the corner line.
    EXPECT_FLOAT_EQ(lines[4].r(0), -250.0f);
    EXPECT_FLOAT_EQ(lines[4].r(2), 250.0f);
    EXPECT_FLOAT_EQ(lines[5].r(0), -600.0f);
    EXPECT_FLOAT_EQ(lines[5].r(1), -600.0f);
    EXPECT_FLOAT_EQ(lines[5].r(2), -250.0f);
    EXPECT_FLOAT_EQ(lines[5].r(3), -250.0f);
    recorder_.clear();
    CDRAWSTATE.VIEWMODE = 3;
    DRW_COLCAP(1);
    const auto faces = Of("FACE3D");
    // Two bodies of six faces each, so the second body starts at face 6.
    ASSERT_EQ(faces.size(), 12u);
    // A box from -1500 to -1200, then the frustum up to the column at -900.
    EXPECT_EQ(Corner(faces[0], 0), (std::array<double, 3>{-600, -600, -1500}));
    EXPECT_EQ(Corner(faces[1], 0), (std::array<double, 3>{-600, -600, -1200}));
    // The frustum's underside repeats the box's top level, -1500 + 300 = -1200, so the two bodies
    // meet without a gap.
    EXPECT_EQ(Corner(faces[6], 0), (std::array<double, 3>{-600, -600, -1200}));
    EXPECT_EQ(Corner(faces[7], 0), (std::array<double, 3>{-250, -250, -900}));
}

TEST_F(ColCapDrawers, ARoundStraightCapIsACylinderWithALid)
{
    // Diameter 1000 (one size), from -1500 up 500.
    CapOn(1, 2000, 2, ADDCAPTYPE(1000, 0, 500, 500), -1500.0f);
    DRW_COLCAP(1);
    EXPECT_EQ(Drawn(), (Ops{"SETPEN", "ARC", "FLUSHITEM"}));
    const LoggedCall arc = Of("ARC")[0];
    EXPECT_FLOAT_EQ(arc.r(0), 2000.0f);
    EXPECT_FLOAT_EQ(arc.r(2), 500.0f);
    EXPECT_FLOAT_EQ(arc.r(4), 360.0f);
    recorder_.clear();
    CDRAWSTATE.VIEWMODE = 3;
    DRW_COLCAP(1);
    const auto cones = Of("CONE3D");
    ASSERT_EQ(cones.size(), 2u);
    // The values are x, y, base level, bottom radius, start angle, sweep, height and top radius.
    // Radius and height are both 500 here; the tapered cap below, with 200 against 700, tells them
    // apart.
    const std::vector<double> body{2000, 0, -1500, 500, 0, 360, 500, 500};
    // The lid is a cone of height 0 that narrows from radius 500 to 0, which makes a flat disc at
    // -1500 + 500 = -1000.
    const std::vector<double> lid{2000, 0, -1000, 500, 0, 360, 0, 0};
    for (std::size_t k = 0; k < body.size(); ++k) {
        EXPECT_FLOAT_EQ(cones[0].r(k), body[k]) << k;
        EXPECT_FLOAT_EQ(cones[1].r(k), lid[k]) << k;
    }
}

TEST_F(ColCapDrawers, ARoundTaperedCapNarrowsToTheRoundColumn)
{
    // Diameter 1400 on a round column of 600: a cylinder of radius 700 up to
    // the taper 200 above the underside, a cone to radius 300 at 500, a lid.
    CapOn(1, 0, 2, ADDCAPTYPE(1400, 0, 500, 200), -1500.0f);
    DRW_COLCAP(1);
    EXPECT_EQ(Drawn(), (Ops{"SETPEN", "ARC", "ARC", "FLUSHITEM"}));
    // The inner circle is the column's, 600 / 2 = 300.
    EXPECT_FLOAT_EQ(Of("ARC")[1].r(2), 300.0f);
    recorder_.clear();
    CDRAWSTATE.VIEWMODE = 3;
    DRW_COLCAP(1);
    const auto cones = Of("CONE3D");
    ASSERT_EQ(cones.size(), 3u);
    EXPECT_FLOAT_EQ(cones[0].r(2), -1500.0f);
    EXPECT_FLOAT_EQ(cones[0].r(3), 700.0f);
    EXPECT_FLOAT_EQ(cones[0].r(6), 200.0f);
    EXPECT_FLOAT_EQ(cones[0].r(7), 700.0f);
    // The cone starts at -1500 + 200 = -1300 and takes the remaining height, 500 - 200 = 300. Its
    // top radius is also 300, from the column.
    EXPECT_FLOAT_EQ(cones[1].r(2), -1300.0f);
    EXPECT_FLOAT_EQ(cones[1].r(6), 300.0f);
    EXPECT_FLOAT_EQ(cones[1].r(7), 300.0f);
    EXPECT_FLOAT_EQ(cones[2].r(2), -1000.0f);
    EXPECT_FLOAT_EQ(cones[2].r(6), 0.0f);
}

TEST_F(ColCapDrawers, ANodeWithoutAColumnOrCapDrawsNothingAndErasingUsesColourZero)
{
    CapOn(1, 0, 1, ADDCAPTYPE(1200, 1200, 600, 600), -1500.0f);
    Node(12, 9000, 0);
    Node(13, 12000, 0);
    Column(13, 13, 1);
    SetNodeColumn(13, 13);
    // Node 12 has no column, node 13 has a column but no cap, 9000 was never set up, and INT32_MIN
    // has no positive counterpart. Not even a pen may be set for them.
    DRW_COLCAP(12);
    DRW_COLCAP(13);
    DRW_COLCAP(9000);
    DRW_COLCAP(INT32_MIN);
    EXPECT_TRUE(recorder_.calls.empty());
    ERASE_COLCAP(0);
    EXPECT_EQ(Drawn(), (Ops{"REGENVIEW"}));
    recorder_.clear();
    ERASE_COLCAP(1);
    EXPECT_EQ(PenColours(), (std::vector<long long>{0}));
    EXPECT_EQ(Drawn().back(), "FLUSHITEM");
    recorder_.clear();
    // Erasing hands the number on negated, so -1 becomes 1 and the cap is drawn in its normal
    // colour 6.
    ERASE_COLCAP(-1);
    EXPECT_EQ(PenColours(), (std::vector<long long>{6}));
}

}  // namespace
