// Plan outlines of components alone and where members meet at a node, as
// the routine side reads their corners (GETCMPNTQXJD: side 2 at node 1 and
// node 2, then side 1 at node 1 and node 2).  Walls are 240 thick: their
// sides lie 120 either side of the axis; side 1 on the left of the
// direction node 1 -> node 2.
#include <array>

#include "cmpnt_fixture.h"
#include "model/components/forcallc_cmpnt.h"

namespace {

struct Corners {
    std::array<float, 4> x{};
    std::array<float, 4> y{};
};

Corners CornersOf(int32_t kind, int32_t number)
{
    Corners c;
    GETCMPNTQXJD(kind, number, c.x.data(), c.y.data());
    return c;
}

// Corner k (1..4) of a component is at (x, y).
void ExpectCorner(const Corners& c, int k, float x, float y)
{
    EXPECT_NEAR(c.x[static_cast<std::size_t>(k - 1)], x, 0.01) << "corner " << k;
    EXPECT_NEAR(c.y[static_cast<std::size_t>(k - 1)], y, 0.01) << "corner " << k;
}

class OutlineTest : public CmpntTest {
protected:
    OutlineTest()
    {
        theHzSecLib.Walls().Set(1, 240.0f);
        theHzSecLib.Walls().Set(2, 370.0f);
        theHzSecLib.Walls().Set(3, 600.0f);
    }
    // The 26 outline values of a component.
    static std::array<float, 26> Outline(int32_t kind, int32_t number)
    {
        std::array<float, 26> xy{};
        GetCmpntQxjd(kind, number, xy.data());
        return xy;
    }
};

TEST_F(OutlineTest, AWallAloneHasSquareEndsOnItsNodes)
{
    Node(1, 0, 0);
    Node(2, 6000, 0);
    Add(kKindWall, 1, 2, 1, 0, 1);
    const Corners c = CornersOf(kKindWall, 1);
    ExpectCorner(c, 1, 0, -120);
    ExpectCorner(c, 2, 6000, -120);
    ExpectCorner(c, 3, 0, 120);
    ExpectCorner(c, 4, 6000, 120);
}

TEST_F(OutlineTest, StripFootingsAndGroundBeamsReachHalfTheirWidthPastFreeEnds)
{
    // A strip footing B = 1200 and a ground beam 300 wide on (0, 0)-(6000, 0):
    // their ends run 600 and 150 past the nodes; a foundation beam's do not.
    Node(1, 0, 0);
    Node(2, 6000, 0);
    TjSecFields f;
    f.type = 1;
    f.b = 1200;
    f.h = 300;
    ASSERT_TRUE(theHzSecLib.SetTjSecData(4, f));
    Add(kKindTj, 1, 2, 1, 0, 4);
    theHzSecLib.LBeams().Set(1, {300, 600, 0, 0, -1.0f});
    Add(kKindLBeam, 1, 2, 1, 0, 1);
    theHzSecLib.FBeams().Set(1, {500, 800, 500, 0, 0, -2.0f, 0});
    Add(kKindFBeam, 1, 2, 1, 0, 1);

    const Corners tj = CornersOf(kKindTj, 1);
    ExpectCorner(tj, 1, -600, -600);
    ExpectCorner(tj, 2, 6600, -600);
    ExpectCorner(tj, 3, -600, 600);
    ExpectCorner(tj, 4, 6600, 600);
    const Corners lb = CornersOf(kKindLBeam, 1);
    ExpectCorner(lb, 1, -150, -150);
    ExpectCorner(lb, 4, 6150, 150);
    const Corners fb = CornersOf(kKindFBeam, 1);
    ExpectCorner(fb, 1, 0, -250);
    ExpectCorner(fb, 4, 6000, 250);
}

TEST_F(OutlineTest, AnEccentricWallShiftsBothSides)
{
    // Eccentricity 60: the sides at 60 + 120 and 60 - 120.
    Node(1, 0, 0);
    Node(2, 0, 6000);
    Add(kKindWall, 1, 2, 1, 60, 1);
    const Corners c = CornersOf(kKindWall, 1);
    // Going up, the left (side 1) lies at negative x.
    ExpectCorner(c, 1, 60, 0);
    ExpectCorner(c, 3, -180, 0);
    ExpectCorner(c, 4, -180, 6000);
}

TEST_F(OutlineTest, AStripFootingSitsOffItsWallByItsSectionsEccentricity)
{
    // Section EC 100 and no wall on the grid line: the footing's axis lies
    // at its eccentricity (50) less EC, 50 to the right of the nodes.
    Node(1, 0, 0);
    Node(2, 6000, 0);
    TjSecFields f;
    f.type = 1;
    f.b = 1200;
    f.h = 300;
    f.ec = 100;
    ASSERT_TRUE(theHzSecLib.SetTjSecData(4, f));
    Add(kKindTj, 1, 2, 1, 50, 4);
    const Corners c = CornersOf(kKindTj, 1);
    ExpectCorner(c, 1, -600, -650);
    ExpectCorner(c, 3, -600, 550);
}

TEST_F(OutlineTest, AnLJointMitresTheCorner)
{
    // Wall 1 east and wall 2 north from node 1, listed in that order around it.
    Node(1, 0, 0);
    Node(2, 6000, 0);
    Node(3, 0, 6000);
    Add(kKindWall, 1, 2, 1, 0, 1);
    Add(kKindWall, 1, 3, 2, 0, 1);
    Around(theNodeMapWall, 1, {1, 2});
    const Corners east = CornersOf(kKindWall, 1);
    ExpectCorner(east, 1, -120, -120);  // outer corner
    ExpectCorner(east, 3, 120, 120);    // inner corner
    ExpectCorner(east, 2, 6000, -120);  // the free end stays square
    ExpectCorner(east, 4, 6000, 120);
    const Corners north = CornersOf(kKindWall, 2);
    ExpectCorner(north, 1, 120, 120);
    ExpectCorner(north, 3, -120, -120);
}

TEST_F(OutlineTest, ATJointCutsTheStemAndLeavesTheThroughWallParallel)
{
    // Walls 1 (west of node 1, ending there) and 2 (east, starting there) on
    // grid line 1; wall 3 north from node 1 on grid line 2.  Around node 1:
    // 2 (0 degrees), 3 (90), 1 (180).
    Node(1, 0, 0);
    Node(2, -6000, 0);
    Node(3, 6000, 0);
    Node(4, 0, 6000);
    Add(kKindWall, 2, 1, 1, 0, 1);
    Add(kKindWall, 1, 3, 1, 0, 1);
    Add(kKindWall, 1, 4, 2, 0, 1);
    Around(theNodeMapWall, 1, {2, 3, 1});
    const Corners stem = CornersOf(kKindWall, 3);
    ExpectCorner(stem, 1, 120, 120);
    ExpectCorner(stem, 3, -120, 120);
    const Corners east = CornersOf(kKindWall, 2);
    ExpectCorner(east, 3, 120, 120);  // cut by the stem
    ExpectCorner(east, 1, 0, -120);   // along the west wall: square
    const Corners west = CornersOf(kKindWall, 1);
    ExpectCorner(west, 4, -120, 120);
    ExpectCorner(west, 2, 0, -120);
    // The through wall's far side carries an end stroke of no length to the
    // other wall's side.
    const std::array<float, 26> xy = Outline(kKindWall, 2);
    EXPECT_FLOAT_EQ(xy[2 * 11], 0.0f);
    EXPECT_FLOAT_EQ(xy[2 * 11 + 1], -120.0f);
}

TEST_F(OutlineTest, ACrossCutsEveryArmAtTheSquareOfTheWalls)
{
    Node(1, 0, 0);
    Node(2, 6000, 0);
    Node(3, 0, 6000);
    Node(4, -6000, 0);
    Node(5, 0, -6000);
    for (int n = 2; n <= 5; ++n) Add(kKindWall, 1, n, n % 2 == 0 ? 1 : 2, 0, 1);
    Around(theNodeMapWall, 1, {1, 2, 3, 4});
    // Side 2 (corner 1) and side 1 (corner 3) of each arm at node 1.
    const std::array<std::array<float, 4>, 4> expected{{
        {120, -120, 120, 120},     // east
        {120, 120, -120, 120},     // north
        {-120, 120, -120, -120},   // west
        {-120, -120, 120, -120},   // south
    }};
    for (int32_t arm = 1; arm <= 4; ++arm) {
        SCOPED_TRACE(arm);
        const Corners c = CornersOf(kKindWall, arm);
        const auto& e = expected[static_cast<std::size_t>(arm - 1)];
        ExpectCorner(c, 1, e[0], e[1]);
        ExpectCorner(c, 3, e[2], e[3]);
    }
}

TEST_F(OutlineTest, CollinearWallsOfTwoThicknessesMeetWithEndStrokes)
{
    // 240 then 370 on one grid line: the sides are parallel, so each side of
    // the first wall ends square at node 2 and strokes 65 to the second's.
    Node(1, 0, 0);
    Node(2, 6000, 0);
    Node(3, 12000, 0);
    Add(kKindWall, 1, 2, 1, 0, 1);
    Add(kKindWall, 2, 3, 1, 0, 2);
    Around(theNodeMapWall, 2, {2, 1});
    const std::array<float, 26> xy = Outline(kKindWall, 1);
    EXPECT_FLOAT_EQ(xy[2 * 4], 6000.0f);  // corner 4, square
    EXPECT_FLOAT_EQ(xy[2 * 4 + 1], 120.0f);
    EXPECT_FLOAT_EQ(xy[2 * 10], 6000.0f);  // its stroke's far end
    EXPECT_FLOAT_EQ(xy[2 * 10 + 1], 185.0f);
    EXPECT_FLOAT_EQ(xy[2 * 12 + 1], -185.0f);  // from corner 2
}

TEST_F(OutlineTest, AShortWallSwallowedByAThickOneCollapsesThatSide)
{
    // Wall 1 runs 100 from node 1 to node 2; a 600 wall (2) goes north from
    // node 1 on another grid line, wall 3 continues east from node 2 on wall
    // 1's line.  Side 1's cut at node 1 (x = 300) runs past node 2, so side 1
    // collapses onto its corner at node 2; side 2 is cut at x = -300.
    Node(1, 0, 0);
    Node(2, 100, 0);
    Node(3, 0, 3000);
    Node(4, 3000, 0);
    Add(kKindWall, 1, 2, 1, 0, 1);
    Add(kKindWall, 1, 3, 2, 0, 3);
    Add(kKindWall, 2, 4, 1, 0, 1);
    Around(theNodeMapWall, 1, {1, 2});
    Around(theNodeMapWall, 2, {3, 1});
    const Corners c = CornersOf(kKindWall, 1);
    ExpectCorner(c, 1, -300, -120);
    ExpectCorner(c, 2, 100, -120);
    ExpectCorner(c, 3, 100, 120);
    ExpectCorner(c, 4, 100, 120);
}

TEST_F(OutlineTest, ACornerLooksThroughAShortMemberOnItsGridLine)
{
    // Wall 1 ends at node 2, where wall 2 carries its grid line on for 100
    // to node 3; there a 600 wall (3) goes north.  Side 1's joint with wall
    // 3's facing side (x = 5800) falls short of node 2, so side 1 ends at
    // wall 3's face; side 2's (x = 6400) does not, so it meets wall 2.
    Node(1, 0, 0);
    Node(2, 6000, 0);
    Node(3, 6100, 0);
    Node(4, 6100, 3000);
    Add(kKindWall, 1, 2, 1, 0, 1);
    Add(kKindWall, 2, 3, 1, 0, 1);
    Add(kKindWall, 3, 4, 2, 0, 3);
    Around(theNodeMapWall, 2, {2, 1});
    Around(theNodeMapWall, 3, {3, 2});
    const Corners c = CornersOf(kKindWall, 1);
    ExpectCorner(c, 4, 5800, 120);
    ExpectCorner(c, 2, 6000, -120);
}

TEST_F(OutlineTest, AnArchedWallKeepsItsCornerAnglesAndSideRadii)
{
    // A quarter circle of radius 6000 around node 1, from node 2 (east) to
    // node 3 (north): corner angles 0 and 90, side radii 5880 and 6120.
    Node(1, 0, 0);
    Node(2, 6000, 0);
    Node(3, 0, 6000);
    ArcLine(1, 1);
    Add(kKindWall, 2, 3, 1, 0, 1);
    const std::array<float, 26> xy = Outline(kKindWall, 1);
    EXPECT_NEAR(xy[2 * 1], 0.0f, 1e-3);       // side 2 at node 1
    EXPECT_NEAR(xy[2 * 1 + 1], 5880.0f, 1e-2);  // radius of side 2
    EXPECT_NEAR(xy[2 * 2], 90.0f, 1e-3);
    EXPECT_NEAR(xy[2 * 2 + 1], 6120.0f, 1e-2);  // radius of side 1
    EXPECT_NEAR(xy[2 * 3], 0.0f, 1e-3);
    EXPECT_NEAR(xy[2 * 4], 90.0f, 1e-3);
}

TEST_F(OutlineTest, AnArchedFootingReachesPastItsNodesByAnAngle)
{
    // B = 1200 on radius 6000: half the width is 600 / 6000 rad = 5.7296 degrees.
    Node(1, 0, 0);
    Node(2, 6000, 0);
    Node(3, 0, 6000);
    ArcLine(1, 1);
    TjSecFields f;
    f.type = 1;
    f.b = 1200;
    f.h = 300;
    ASSERT_TRUE(theHzSecLib.SetTjSecData(4, f));
    Add(kKindTj, 2, 3, 1, 0, 4);
    const std::array<float, 26> xy = Outline(kKindTj, 1);
    EXPECT_NEAR(xy[2 * 1], -5.7296f, 1e-3);
    EXPECT_NEAR(xy[2 * 2], 95.7296f, 1e-3);
    EXPECT_NEAR(xy[2 * 1 + 1], 5400.0f, 1e-2);
    EXPECT_NEAR(xy[2 * 2 + 1], 6600.0f, 1e-2);
}

TEST_F(OutlineTest, AStraightWallMeetsAnArchedOneOnItsSideCircles)
{
    // Wall 1 runs east from node 1 = (6000, 0); wall 2 arrives there on a
    // quarter circle of radius 6000 around node 3, coming up from (0, -6000).
    // Side 1 of wall 1 (y = 120) meets the arc's inner side (radius 5880) at
    // x = sqrt(5880^2 - 120^2); side 2 (y = -120) its outer side (6120).
    Node(1, 6000, 0);
    Node(2, 12000, 0);
    Node(3, 0, 0);
    Node(4, 0, -6000);
    ArcLine(2, 3);
    Add(kKindWall, 1, 2, 1, 0, 1);
    Add(kKindWall, 4, 1, 2, 0, 1);
    Around(theNodeMapWall, 1, {1, 2});
    const Corners straight = CornersOf(kKindWall, 1);
    ExpectCorner(straight, 3, 5878.775f, 120);
    ExpectCorner(straight, 1, 6118.824f, -120);
    // The arc, from 270 degrees to 360: its corners at node 2 lie at the
    // same points, seen from its centre.
    const std::array<float, 26> arc = Outline(kKindWall, 2);
    EXPECT_NEAR(arc[2 * 3], 270.0f, 1e-3);  // side 1 at node 1, square
    EXPECT_NEAR(arc[2 * 4], 360.0f - 1.12353f, 1e-3);  // side 1 (6120) at y = -120
    EXPECT_NEAR(arc[2 * 2], 360.0f + 1.16936f, 1e-3);  // side 2 (5880) at y = 120
}

TEST_F(OutlineTest, TwoArchedWallsMeetWhereTheirSideCirclesCross)
{
    // Wall 1 on a quarter circle of radius 6000 around node 1 from (6000, 0)
    // to node 3 = (0, 6000); wall 2 leaves node 3 on a quarter circle around
    // (6000, 6000) going down.  At node 3 wall 1's outer side (6120) meets
    // wall 2's circle of radius 6120, its inner side (5880) that of 5880,
    // each at the crossing nearer its own square end: equal circles 8485.3
    // apart cross at 3000 +- h (-0.7071, 0.7071), h = sqrt(r^2 - 4242.64^2).
    Node(1, 0, 0);
    Node(2, 6000, 0);
    Node(3, 0, 6000);
    Node(4, 6000, 6000);
    ArcLine(1, 1);
    ArcLine(2, 4);
    Add(kKindWall, 2, 3, 1, 0, 1);
    Add(kKindWall, 3, 2, 2, 0, 1);
    Around(theNodeMapWall, 3, {1, 2});
    const std::array<float, 26> xy = Outline(kKindWall, 1);
    EXPECT_NEAR(xy[2 * 4], 91.1127f, 1e-3);  // side 1 at node 2: (-118.85, 6118.85)
    EXPECT_NEAR(xy[2 * 2], 88.8184f, 1e-3);  // side 2 at node 2: (121.25, 5878.75)
    EXPECT_NEAR(xy[2 * 3], 0.0f, 1e-3);      // node 1 alone: square
}

TEST_F(OutlineTest, MissingDataGivesNoOutline)
{
    Node(1, 0, 0);
    Node(2, 6000, 0);
    Add(kKindWall, 1, 2, 1, 0, 1);
    // A component that does not exist, a kind outside 1..7.
    EXPECT_EQ(Outline(kKindWall, 2), (std::array<float, 26>{}));
    EXPECT_EQ(Outline(9, 1), (std::array<float, 26>{}));
    // The component missing from its node's list.
    Around(theNodeMapWall, 1, {5, 6});
    EXPECT_EQ(Outline(kKindWall, 1), (std::array<float, 26>{}));
    // No node coordinates handed over.
    theNodeMapWall.Clear();
    TRANSJANDATA(nullptr, nullptr, nullptr);
    EXPECT_EQ(Outline(kKindWall, 1), (std::array<float, 26>{}));
}

TEST_F(OutlineTest, ANodeOutsideTheTableOrAnArcWithoutDataIsNoGeometry)
{
    Node(1, 0, 0);
    Node(2, 6000, 0);
    Add(kKindWall, 1, 99999, 1, 0, 1);
    EXPECT_EQ(Outline(kKindWall, 1), (std::array<float, 26>{}));
    // The arc data gone, grid line 1 reads as straight.
    Add(kKindWall, 1, 2, 1, 0, 1);
    TRANSJANDATA(nullptr, nullptr, KeptJanArrays().nodexy);
    const Corners c = CornersOf(kKindWall, 2);
    ExpectCorner(c, 4, 6000, 120);
}

}  // namespace
