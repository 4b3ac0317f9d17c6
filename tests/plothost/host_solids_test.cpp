// The stand-in host's solid bodies as wire frames in its one view ((x, y, z)
// seen at ((x - y) cos 30°, (x + y) / 2 + z)), and its raft outlines closed
// with their arcs.
#include <array>
#include <cmath>
#include <vector>

#include "host/ph.h"
#include "plothost/draw_fixture.h"

namespace {

class HostSolids : public DrawTest {
protected:
    HostSolids() { PH_OPENDRAW("SOLIDS", 6, 6); }

    // The paths drawn so far, in order.
    std::vector<PathShape> Paths()
    {
        PH_CLOSEDRAW();
        std::vector<PathShape> out;
        for (const Primitive& p : host_.canvas().last_drawing()->items)
            if (const auto* path = std::get_if<PathShape>(&p.shape)) out.push_back(*path);
        return out;
    }
};

void ExpectPoints(const PathShape& p, const std::vector<Point>& expected, bool closed)
{
    EXPECT_EQ(p.closed, closed);
    ASSERT_EQ(p.points.size(), expected.size());
    for (std::size_t k = 0; k < expected.size(); ++k) {
        EXPECT_NEAR(p.points[k].x, expected[k].x, 1e-3) << k;
        EXPECT_NEAR(p.points[k].y, expected[k].y, 1e-3) << k;
    }
}

constexpr double kC = 0.8660254;  // cos 30°

TEST_F(HostSolids, AnExtrusionIsItsOutlineAtBothLevelsJoinedAtTheCorners)
{
    // The reference point, a 1000 square, its first corner again, raised
    // from -1000 to 0: four corner edges, then the outline at both levels.
    const std::array<float, 6> x{0, 0, 0, 1000, 1000, 0}, y{0, 0, 1000, 1000, 0, 0};
    PH_EXTRUDE3D(6, x.data(), y.data(), 0, 0, -1000, 0, 0, 0, 1, 32);
    const auto paths = Paths();
    ASSERT_EQ(paths.size(), 6u);
    ExpectPoints(paths[0], {{0, -1000}, {0, 0}}, false);
    ExpectPoints(paths[2], {{0, 0}, {0, 1000}}, false);  // corner (1000, 1000)
    ExpectPoints(paths[4], {{0, -1000}, {-1000 * kC, -500}, {0, 0}, {1000 * kC, -500}, {0, -1000}}, false);
    ExpectPoints(paths[5], {{0, 0}, {-1000 * kC, 500}, {0, 1000}, {1000 * kC, 500}, {0, 0}}, false);
}

TEST_F(HostSolids, AStraightSweepStandsItsProfileUpAcrossThePath)
{
    // A section 200 wide and 300 high swept 1000 along x at level 100: the
    // profile's x runs to the path's left (+y), its y up.
    const std::array<float, 6> px{0, 100, 100, -100, -100, 100}, py{0, 0, 300, 300, 0, 0};
    PH_SWEEP3D(6, px.data(), py.data(), 0, 0, 100, 1000, 0, 100, 1, 32);
    const auto paths = Paths();
    ASSERT_EQ(paths.size(), 6u);
    // (0, 100, 100), (0, 100, 400), (0, -100, 400), (0, -100, 100) seen.
    ExpectPoints(paths[4], {{-100 * kC, 150}, {-100 * kC, 450}, {100 * kC, 350}, {100 * kC, 50}, {-100 * kC, 150}},
                 false);
    // (1000, 100, 100) at the far end.
    EXPECT_NEAR(paths[5].points[0].x, 900 * kC, 1e-3);
    EXPECT_NEAR(paths[5].points[0].y, 650, 1e-3);
}

TEST_F(HostSolids, AnArcSweepPlacesItsProfileAtBothAnglesAndJoinsItsCornersAlongTheArc)
{
    // A 100 x 200 section outwards from the arc of radius 1000 about the
    // origin, swept from 0 to 90 degrees.
    const std::array<float, 6> px{0, 0, 100, 100, 0, 0}, py{0, 0, 0, 200, 200, 0};
    PH_SWEEPARC3D(6, px.data(), py.data(), 0, 0, 0, 1000, 0, 90, 1, 32);
    const auto paths = Paths();
    ASSERT_EQ(paths.size(), 6u);
    // Corner (0, 0) of the profile runs from (1000, 0, 0) through
    // (707.1, 707.1, 0) to (0, 1000, 0).
    ASSERT_EQ(paths[0].points.size(), 13u);
    EXPECT_NEAR(paths[0].points.front().x, 1000 * kC, 1e-3);
    EXPECT_NEAR(paths[0].points.front().y, 500, 1e-3);
    EXPECT_NEAR(paths[0].points[6].x, 0, 1e-3);
    EXPECT_NEAR(paths[0].points[6].y, 707.107, 1e-3);
    EXPECT_NEAR(paths[0].points.back().x, -1000 * kC, 1e-3);
    // The profile at 90 degrees: (0, 1000, 0), (0, 1100, 0), (0, 1100, 200), (0, 1000, 200).
    ExpectPoints(paths[5], {{-1000 * kC, 500}, {-1100 * kC, 550}, {-1100 * kC, 750}, {-1000 * kC, 700}, {-1000 * kC, 500}},
                 false);
}

TEST_F(HostSolids, AFaceWithAHoleIsEachLoopAtItsLevels)
{
    const std::array<float, 7> x{0, 0, 10, 10, 2, 2, 4}, y{0, 10, 10, 0, 2, 4, 2}, z{0, 0, 0, 0, 0, 0, 0};
    const std::array<int32_t, 2> starts{5, 8};
    PH_BAR3D(7, x.data(), y.data(), z.data(), 1, starts.data(), 2);
    // A table past its points draws nothing.
    const std::array<int32_t, 2> past{5, 9};
    PH_BAR3D(7, x.data(), y.data(), z.data(), 1, past.data(), 2);
    const auto paths = Paths();
    ASSERT_EQ(paths.size(), 2u);
    ExpectPoints(paths[0], {{0, 0}, {-10 * kC, 5}, {0, 10}, {10 * kC, 5}, {0, 0}}, false);
    ExpectPoints(paths[1], {{0, 2}, {-2 * kC, 3}, {2 * kC, 3}, {0, 2}}, false);
}

TEST_F(HostSolids, ASlopedBodyJoinsEachCornerOfItsFirstOutlineToTheNearestPointOfTheSecond)
{
    const std::array<float, 4> x1{0, 0, 1000, 1000}, y1{0, 1000, 1000, 0};
    const std::array<float, 4> x2{-500, -500, 1500, 1500}, y2{-500, 1500, 1500, -500};
    PH_RAFTSOLID2(4, x1.data(), y1.data(), -1000, 4, x2.data(), y2.data(), 0, 12);
    const auto paths = Paths();
    ASSERT_EQ(paths.size(), 6u);
    // (0, 0, -1000) to (-500, -500, 0).
    ExpectPoints(paths[2], {{0, -1000}, {0, -500}}, false);
    // (1000, 0, -1000) to (1500, -500, 0).
    ExpectPoints(paths[5], {{1000 * kC, -500}, {2000 * kC, 500}}, false);
}

TEST_F(HostSolids, ARaftOutlineIsClosedAndFollowsTheArcsOfItsRadii)
{
    // A half disc of radius 1000: the arc from (1000, 0) to (-1000, 0)
    // counter-clockwise ends at vertex 2, then the straight diameter.
    const std::array<float, 2> x{1000, -1000}, y{0, 0}, s{0, 1000};
    PH_RAFTOUTLINE(2, x.data(), y.data(), s.data(), 1);
    const auto paths = Paths();
    ASSERT_EQ(paths.size(), 1u);
    EXPECT_TRUE(paths[0].closed);
    ASSERT_GT(paths[0].points.size(), 10u);
    for (const Point& p : paths[0].points) {
        EXPECT_NEAR(std::hypot(p.x, p.y), 1000.0, 1e-3);
        EXPECT_GE(p.y, -1e-3);
    }
}

}  // namespace
