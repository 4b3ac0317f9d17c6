/*
 * Checks the corners of a rotated rectangle and the choice of an outline's main direction. Three
 * choosers each return a side number, and POLY_ANG turns one of those sides into an angle. The
 * cases pin its order of preference: a right-angled side, then a parallel one, then the longest,
 * and 0 when there is no side.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <ostream>
#include <string>
#include <vector>

#include "draw/polygon_direction.h"
#include "draw/rotated_rectangle.h"

namespace {

struct RectCase {
    std::string name;
    float x0, y0, a, b, angle;
    std::vector<float> x, y;
};

void PrintTo(const RectCase& c, std::ostream* os) { *os << c.name; }

class RotatedRectangle : public ::testing::TestWithParam<RectCase> {};

TEST_P(RotatedRectangle, FiveClosedCorners)
{
    const RectCase& c = GetParam();
    // One slot more than the five corners, so that a write past the closing corner shows.
    std::vector<float> x(6, -999.0f), y(6, -999.0f);
    GETRCTGL_P(c.x0, c.y0, c.a, c.b, c.angle, x.data(), y.data());
    for (std::size_t k = 0; k < 5; ++k) {
        EXPECT_NEAR(x[k], c.x[k], 1e-4) << "corner " << k + 1;
        EXPECT_NEAR(y[k], c.y[k], 1e-4) << "corner " << k + 1;
    }
    EXPECT_EQ(x[5], -999.0f);  // five points, no more
}

// In the quarter turn the first corner's offset (-2, -1) from the centre becomes (1, -2), which
// lands on (11, 18). The fifth point repeats the first.
INSTANTIATE_TEST_SUITE_P(
    Rectangles, RotatedRectangle,
    ::testing::Values(RectCase{"Upright", 0, 0, 4, 2, 0, {-2, 2, 2, -2, -2}, {-1, -1, 1, 1, -1}},
                      RectCase{"QuarterTurn", 10, 20, 4, 2, std::numbers::pi_v<float> / 2,
                               {11, 11, 9, 9, 11}, {18, 22, 22, 18, 18}}),
    [](const auto& info) { return info.param.name; });

struct Outline {
    std::vector<float> x, y;
    int32_t n() const { return static_cast<int32_t>(x.size()); }
};

// Sides count from 1, side k running from point k to the next and the last one back to point 1; 0
// means that no side qualifies.
struct DirectionCase {
    std::string name;
    Outline p;
    int32_t k90, kparallel, klongest;
    float ang;
};

void PrintTo(const DirectionCase& c, std::ostream* os) { *os << c.name; }

class PolygonDirection : public ::testing::TestWithParam<DirectionCase> {};

TEST_P(PolygonDirection, SideChoosersAndMainDirection)
{
    const DirectionCase& c = GetParam();
    // The same variable serves all three calls, so a chooser that wrote nothing would leave the
    // previous answer in it.
    int32_t k = -1;
    MAX90DEGSIDE(c.p.n(), c.p.x.data(), c.p.y.data(), k);
    EXPECT_EQ(k, c.k90);
    MAXPARALLELSIDE(c.p.n(), c.p.x.data(), c.p.y.data(), k);
    EXPECT_EQ(k, c.kparallel);
    MAXLENGHTSIDE(c.p.n(), c.p.x.data(), c.p.y.data(), k);
    EXPECT_EQ(k, c.klongest);
    float ang = -99.0f;
    // The slanted parallelogram shows the order: its longest side is 2, but the parallel side 1
    // wins and the angle is 0. In the tall rectangle the right-angled side 2 beats the parallel
    // side 1, giving a quarter turn.
    POLY_ANG(c.p.n(), c.p.x.data(), c.p.y.data(), ang);
    EXPECT_NEAR(ang, c.ang, 1e-5);
}

constexpr float kPi = std::numbers::pi_v<float>;

INSTANTIATE_TEST_SUITE_P(
    Outlines, PolygonDirection,
    ::testing::Values(
        // Sides 2 and 4 are the longest; side 2 leaves a right-angled corner first.
        DirectionCase{"TallRectangle", {{0, 10, 10, 0}, {0, 0, 100, 100}}, 2, 1, 2, kPi / 2},
        DirectionCase{"SquareFirstOfEquals", {{0, 100, 100, 0}, {0, 0, 100, 100}}, 1, 1, 1, 0},
        DirectionCase{"SquareListedFromSecondCorner", {{100, 100, 0, 0}, {0, 100, 100, 0}}, 1, 1,
                      1, kPi / 2},
        // 100.4 and 100.9 both count as 100: the first side wins.
        DirectionCase{"LengthsTruncated", {{0, 100.4f, 100.4f, 0}, {0, 0, 100.9f, 100.9f}}, 1, 1,
                      1, 0},
        // No right angle: the first of the parallel pair (sides 1 and 3).
        DirectionCase{"Parallelogram", {{0, 100, 120, 20}, {0, 0, 50, 50}}, 0, 1, 1, 0},
        DirectionCase{"ParallelogramLongSlant", {{0, 10, 110, 100}, {0, 0, 100, 100}}, 0, 1, 2, 0},
        // Nothing right-angled or parallel: the longest side, 3, back to point 1.
        DirectionCase{"ScaleneTriangle", {{0, 30, 100}, {0, 10, 60}}, 0, 0, 3,
                      std::atan2(-60.0f, -100.0f)},
        // A repeated point makes a zero-length side; it never qualifies.
        DirectionCase{"RepeatedPoint", {{0, 0, 10, 10, 0}, {0, 0, 0, 100, 100}}, 3, 2, 3, kPi / 2},
        DirectionCase{"SinglePoint", {{5}, {5}}, 0, 0, 0, 0},
        DirectionCase{"Empty", {{}, {}}, 0, 0, 0, 0}),
    [](const auto& info) { return info.param.name; });

}  // namespace
