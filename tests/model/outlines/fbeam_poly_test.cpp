// The plan outline of a foundation beam: a rectangle along a straight beam,
// a band of arc points along a curved one.
#include <array>
#include <cmath>
#include <numbers>

#include "model/outlines/fbeam_poly.h"
#include "model/outlines/outline_fixture.h"

namespace {

using std::numbers::pi;

class FBeamPolyTest : public OutlineFixture {
protected:
    int32_t n_ = -1;
    std::array<float, kFBeamPolyCapacity> x_{}, y_{};

    void Outline(int32_t b, float hw) { FBEAMPOLY(b, n_, x_.data(), y_.data(), hw); }
    void ExpectPoint(int k, double x, double y, double tol = 0.05)
    {
        EXPECT_NEAR(x_[static_cast<std::size_t>(k - 1)], x, tol) << "point " << k;
        EXPECT_NEAR(y_[static_cast<std::size_t>(k - 1)], y, tol) << "point " << k;
    }
};

TEST_F(FBeamPolyTest, AStraightBeamIsARectangleReachingBeyondItsNodesWithItsSidesAtTheEccentricity)
{
    // 6000 long along x, HW 300: 6600 long; rib 400, e = 100: the sides at
    // 100 + 200 = 300 to the left and 100 - 200 = -100.
    Node(1, 0, 0);
    Node(2, 6000, 0);
    BeamSection(1, 600, 400, -1.5f);
    Beam(1, 2, 1, 100, 1);
    Outline(1, 300);
    ASSERT_EQ(n_, 4);
    ExpectPoint(1, -300, 300);
    ExpectPoint(2, -300, -100);
    ExpectPoint(3, 6300, -100);
    ExpectPoint(4, 6300, 300);

    // Running up the y axis the left normal points to -x.
    Node(3, 0, 4000);
    Beam(1, 3, 2, 0, 1);
    Outline(2, 0);
    ASSERT_EQ(n_, 4);
    ExpectPoint(1, -200, 0);
    ExpectPoint(2, 200, 0);
    ExpectPoint(3, 200, 4000);
    ExpectPoint(4, -200, 4000);
}

TEST_F(FBeamPolyTest, AQuarterArcGivesSevenPointsOutAndSevenBack)
{
    // Centre node 3 at the origin, radius 5000 from (5000, 0) to (0, 5000):
    // 90 degrees give m = NINT(6 + 0.499) + 1 = 7, one point per 15 degrees;
    // rib 400, e = 0: out at radius 5200, back at 4800.
    Node(1, 5000, 0);
    Node(2, 0, 5000);
    Node(3, 0, 0);
    Arc(1, 3);
    BeamSection(1, 400, 400, -1.0f);
    Beam(1, 2, 1, 0, 1);
    Outline(1, 0);
    ASSERT_EQ(n_, 14);
    ExpectPoint(1, 5200, 0);
    ExpectPoint(2, 5200 * std::cos(pi / 12), 5200 * std::sin(pi / 12));
    ExpectPoint(7, 0, 5200);
    ExpectPoint(8, 0, 4800);
    ExpectPoint(14, 4800, 0);
}

TEST_F(FBeamPolyTest, AnArcReachesBeyondItsNodesAlongTheCircleAndTakesItsEccentricityOnTheRadius)
{
    // HW = 5000 * pi / 12 adds 15 degrees at each end: 120 degrees, m = 9;
    // e = 100 moves both sides out by 100.
    Node(1, 5000, 0);
    Node(2, 0, 5000);
    Node(3, 0, 0);
    Arc(1, 3);
    BeamSection(1, 400, 400, -1.0f);
    Beam(1, 2, 1, 100, 1);
    Outline(1, static_cast<float>(5000 * pi / 12));
    ASSERT_EQ(n_, 18);
    ExpectPoint(1, 5300 * std::cos(-pi / 12), 5300 * std::sin(-pi / 12), 0.5);
    ExpectPoint(9, 5300 * std::cos(7 * pi / 12), 5300 * std::sin(7 * pi / 12), 0.5);
    ExpectPoint(10, 4900 * std::cos(7 * pi / 12), 4900 * std::sin(7 * pi / 12), 0.5);
}

TEST_F(FBeamPolyTest, AnArcBeamWithANodeOnItsCentreIsTakenAsStraight)
{
    // Node 1 is the arc's own centre: there is no radius to turn on, so the
    // beam is the straight rectangle between its nodes.
    for (const int32_t centre : {1, 2}) {
        SCOPED_TRACE(centre);
        Clear();
        ClearPiles();
        Node(1, 0, 0);
        Node(2, 6000, 0);
        Arc(1, centre);
        BeamSection(1, 400, 400, -1.0f);
        Beam(1, 2, 1, 0, 1);
        Outline(1, 200);
        ASSERT_EQ(n_, 4);
        ExpectPoint(1, -200, 200);
        ExpectPoint(3, 6200, -200);
    }
}

TEST_F(FBeamPolyTest, TheArcPointCountStaysWithinTheOutlineBuffer)
{
    // Radius 10 with HW 300 would turn through 60 radians more than the arc:
    // the run is cut to the buffer, every point a number.
    Node(1, 10, 0);
    Node(2, 0, 10);
    Node(3, 0, 0);
    Arc(1, 3);
    BeamSection(1, 400, 4, -1.0f);
    Beam(1, 2, 1, 0, 1);
    Outline(1, 300);
    ASSERT_EQ(n_, kFBeamPolyCapacity);
    for (int32_t k = 0; k < n_; ++k) {
        EXPECT_TRUE(std::isfinite(x_[static_cast<std::size_t>(k)]));
        EXPECT_TRUE(std::isfinite(y_[static_cast<std::size_t>(k)]));
    }
}

TEST_F(FBeamPolyTest, ABeamNotPlacedOrOffTheNodeTableHasNoOutline)
{
    Outline(1, 0);
    EXPECT_EQ(n_, 0);
    Node(1, 0, 0);
    BeamSection(1, 400, 400, -1.0f);
    Beam(1, 9000, 1, 0, 1);  // node 9000 lies past the node table
    Outline(1, 0);
    EXPECT_EQ(n_, 0);
    Outline(-1, 0);
    EXPECT_EQ(n_, 0);
}

}  // namespace
