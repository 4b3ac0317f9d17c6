// The stand-in host's pile outline with arcs, outlines with arc vertices and
// the wireframes of solid bodies in its fixed view.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "plothost/services.h"
#include "plothost/solid_view.h"

namespace {

constexpr double kEps = 1e-3;
const double kCos30 = std::cos(std::numbers::pi / 6);

void expect_point(Point p, double x, double y)
{
    EXPECT_NEAR(p.x, x, kEps);
    EXPECT_NEAR(p.y, y, kEps);
}

TEST(SolidView, ThePlanAxesRunRightAndLeftUpwardAndLevelsStraightUp)
{
    expect_point(solid::project({1000, 0, 0}), 1000 * kCos30, 500);
    expect_point(solid::project({0, 1000, 0}), -1000 * kCos30, 500);
    expect_point(solid::project({0, 0, -2000}), 0, -2000);
}

TEST(SolidView, ACylinderIsItsTwoEndCirclesAndTheTwoLinesWhereTheViewGrazesIt)
{
    const solid::Polylines lines = solid::cone({0, 0, 0}, 100, 0, 360, -5000, 100);
    ASSERT_EQ(lines.size(), 4u);
    expect_point(lines[0].front(), 100 * kCos30, 50);  // direction 0 at the top of the pile
    expect_point(lines[1].front(), 100 * kCos30, 50 - 5000);
    // The grazing lines at -45 and 135 degrees: the widest points across the view.
    const double w = 100 * std::sqrt(2.0) * kCos30;
    expect_point(lines[2].front(), w, 0);
    expect_point(lines[2].back(), w, -5000);
    expect_point(lines[3].front(), -w, 0);
}

TEST(SolidView, ADiscIsOneCircleAndAPartTurnAddsItsEndLines)
{
    EXPECT_EQ(solid::cone({0, 0, 0}, 100, 0, 360, 0, 0).size(), 1u);
    // 0..90 degrees grazes nowhere: two arcs and the two end lines.
    EXPECT_EQ(solid::cone({0, 0, 0}, 100, 0, 90, 500, 100).size(), 4u);
    EXPECT_TRUE(solid::cone({0, 0, NAN}, 100, 0, 360, 500, 100).empty());
}

TEST(SolidView, ASideStripJoinsEachEdgeAndItsLowerAndUpperEndsInLoops)
{
    // Bottom 1, top 1, top 2, bottom 2, ...: a box 1000 x 1000, 500 high.
    const std::array<float, 8> x{0, 0, 1000, 1000, 1000, 1000, 0, 0};
    const std::array<float, 8> y{0, 0, 0, 0, 1000, 1000, 1000, 1000};
    const std::array<float, 8> z{0, 500, 500, 0, 0, 500, 500, 0};
    const solid::Polylines lines = solid::side_strip(x, y, z);
    ASSERT_EQ(lines.size(), 6u);
    expect_point(lines[1].front(), 1000 * kCos30, 500);  // edge 2 from its lower end
    expect_point(lines[1].back(), 1000 * kCos30, 1000);
    ASSERT_EQ(lines[4].size(), 5u);  // the lower loop, closed
    expect_point(lines[4][2], 0, 1000);
    expect_point(lines[5][2], 0, 1500);
}

TEST(SolidView, AProfileSweptDownIsPlacedFromItsReferencePointWithItsCornersJoined)
{
    // Reference (5000, 0), then the square 400 x 400 about it, closed.
    const std::array<float, 6> px{5000, 4800, 5200, 5200, 4800, 4800};
    const std::array<float, 6> py{0, -200, -200, 200, 200, -200};
    const solid::Polylines lines = solid::sweep(px, py, {5000, 0, 0}, {5000, 0, -10000});
    ASSERT_EQ(lines.size(), 6u);  // four corners and the two outlines
    expect_point(lines[0].front(), (4800 + 200) * kCos30, (4800 - 200) * 0.5);
    expect_point(lines[0].back(), (4800 + 200) * kCos30, (4800 - 200) * 0.5 - 10000);
    ASSERT_EQ(lines[5].size(), 5u);
}

TEST(PileArcOutline, TheRoundedRectangleHasThreePointsARoundingInPlanAndChordsIn3d)
{
    std::array<float, svc::kPileArcPoints> x{}, y{};
    std::array<int32_t, svc::kPileArcPoints> flags{};
    // 800 x 500 turned by 90 degrees, rounded by 100.
    const int n = svc::pile_arc_outline({0, 0}, std::numbers::pi / 2, 800, 500, 100, 0, x.data(), y.data(),
                                        flags.data());
    ASSERT_EQ(n, 13);
    // (-400, -150) turned by 90 degrees.
    EXPECT_NEAR(x[0], 150, kEps);
    EXPECT_NEAR(y[0], -400, kEps);
    EXPECT_EQ((std::vector<int32_t>(flags.begin(), flags.begin() + 4)), (std::vector<int32_t>{0, 1, 0, 0}));
    EXPECT_EQ(svc::pile_arc_outline({0, 0}, 0, 800, 500, 100, 72, x.data(), y.data(), flags.data()), 29);
    // A rounding larger than half the short side is cut to it.
    svc::pile_arc_outline({0, 0}, 0, 800, 500, 900, 0, x.data(), y.data(), flags.data());
    EXPECT_NEAR(x[0], -400, kEps);
    EXPECT_NEAR(y[0], 0, kEps);
}

TEST(ArcPolyline, AFlaggedPointIsTheMiddleOfAnArcThroughItsNeighbours)
{
    // A half circle of radius 100 from (100, 0) through (0, 100) to (-100, 0).
    const std::array<float, 3> x{100, 0, -100}, y{0, 100, 0};
    const std::array<int32_t, 3> flags{0, 1, 0};
    const std::vector<svc::Point> out = svc::arc_polyline(x, y, flags.data());
    ASSERT_GT(out.size(), 10u);
    for (const svc::Point& p : out) EXPECT_NEAR(std::hypot(p.x, p.y), 100, kEps);
    for (const svc::Point& p : out) EXPECT_GE(p.y, -kEps);  // the arc runs through the middle point's side
    // The other way round, and without flags a plain polyline.
    const std::array<float, 3> yd{0, -100, 0};
    for (const svc::Point& p : svc::arc_polyline(x, yd, flags.data())) EXPECT_LE(p.y, kEps);
    EXPECT_EQ(svc::arc_polyline(x, y, nullptr).size(), 3u);
}

}  // namespace
