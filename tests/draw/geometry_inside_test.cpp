#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "draw/point_in_polygon.h"

namespace {

struct Outline {
    std::vector<float> x, y;
};

const Outline kSquare{{0, 100, 100, 0}, {0, 0, 100, 100}};
const Outline kSquareClockwise{{0, 0, 100, 100}, {0, 100, 100, 0}};
// A U: the notch between x = 30 and 70 reaches down to y = 50.
const Outline kU{{0, 100, 100, 70, 70, 30, 30, 0}, {0, 0, 100, 100, 50, 50, 100, 100}};
const Outline kTriangle{{0, 100, 50}, {0, 0, 50}};
const Outline kDiamond{{50, 100, 50, 0}, {0, 50, 100, 50}};
const Outline kMetreSquare{{0, 1, 1, 0}, {0, 0, 1, 1}};

struct InsideCase {
    std::string name;
    Outline p;
    int32_t units;
    float px, py;
    int32_t inside;
};

void PrintTo(const InsideCase& c, std::ostream* os) { *os << c.name; }

class PointInPolygon : public ::testing::TestWithParam<InsideCase> {};

TEST_P(PointInPolygon, InsideOutsideOrOnTheBand)
{
    const InsideCase& c = GetParam();
    const int32_t n = static_cast<int32_t>(c.p.x.size());
    int32_t inside = -9;
    INSIDE_DAR1(c.units, n, c.p.x.data(), c.p.y.data(), c.px, c.py, inside);
    EXPECT_EQ(inside, c.inside);
    if (c.units == 0) {
        int32_t in11 = -9;
        INSIDE11(n, c.p.x.data(), c.p.y.data(), c.px, c.py, in11);
        EXPECT_EQ(in11, c.inside);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Points, PointInPolygon,
    ::testing::Values(
        InsideCase{"Centre", kSquare, 0, 50, 50, 1},
        InsideCase{"BeyondBox", kSquare, 0, 150, 50, 0},
        InsideCase{"BelowBox", kSquare, 0, 50, -0.5f, 0},
        InsideCase{"NearVertex", kSquare, 0, 3, 3, 2},
        InsideCase{"OnFlatSide", kSquare, 0, 50, 0, 2},
        // Within the band of a flat side, but not level with it: on the
        // boundary band whichever way the outline runs (a ray that meets the
        // neighbouring steep side at its start would count no crossing).
        InsideCase{"WithinBandOfFlatSide", kSquare, 0, 50, 3, 2},
        InsideCase{"WithinBandOfFlatSideClockwise", kSquareClockwise, 0, 50, 97, 2},
        InsideCase{"OnSteepSide", kSquare, 0, 100, 50, 2},
        InsideCase{"WithinBandOfSteepSide", kSquare, 0, 96, 50, 2},
        InsideCase{"JustInsideBand", kSquare, 0, 94, 50, 1},
        InsideCase{"InNotch", kU, 0, 50, 75, 0},
        InsideCase{"InArm", kU, 0, 15, 75, 1},
        // Level with the notch's floor, left of it: decided on the raised ray.
        InsideCase{"LevelWithFlatSide", kU, 0, 10, 50, 1},
        InsideCase{"OnNotchFloor", kU, 0, 50, 50, 2},
        // Level with the apex: the corner touches the ray and does not count.
        InsideCase{"LevelWithApexOutside", kTriangle, 0, 20, 50, 0},
        // Level with a corner the outline passes through.
        InsideCase{"LevelWithSideCorner", kDiamond, 0, 20, 50, 1},
        InsideCase{"MetresOnBand", kMetreSquare, 1, 0.5f, 0.003f, 2},
        InsideCase{"MetresInside", kMetreSquare, 1, 0.5f, 0.02f, 1},
        InsideCase{"MillimetreBandOnSmallOutline", kMetreSquare, 0, 0.5f, 0.5f, 2}),
    [](const auto& info) { return info.param.name; });

TEST(PointInPolygon, EmptyOutlineIsOutside)
{
    int32_t inside = -9;
    INSIDE11(0, nullptr, nullptr, 0.0f, 0.0f, inside);
    EXPECT_EQ(inside, 0);
}

TEST(PointInPolygon, RayThatCannotRiseEnds)
{
    // At y = 1e9 a raise of 2·0.005 does not move the ray: the test must
    // still end, and the point counts as outside.
    const float y0 = 1.0e9f;
    const std::vector<float> x{0, 100, 100, 70, 70, 30, 30, 0};
    const std::vector<float> y{y0, y0, y0 + 6400, y0 + 6400, y0 + 3200, y0 + 3200, y0 + 6400,
                               y0 + 6400};
    int32_t inside = -9;
    INSIDE_DAR1(1, 8, x.data(), y.data(), 10.0f, y0 + 3200, inside);
    EXPECT_EQ(inside, 0);
}

}  // namespace
