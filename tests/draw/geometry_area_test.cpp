/*
 * Checks that ZAREA returns an area whose sign follows the winding, positive for
 * counter-clockwise, together with the centroid. Each case passes separate x and y lists without
 * repeating the first point. Outlines without area still get a centre, and an empty one leaves the
 * centre as it was.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "draw/polygon_area.h"

namespace {

struct AreaCase {
    std::string name;
    std::vector<float> x, y;
    float area, xc, yc;
};

void PrintTo(const AreaCase& c, std::ostream* os) { *os << c.name; }

class PolygonArea : public ::testing::TestWithParam<AreaCase> {};

TEST_P(PolygonArea, SignedAreaAndCentroid)
{
    const AreaCase& c = GetParam();
    const int32_t n = static_cast<int32_t>(c.x.size());
    float area = -99.0f, xc = -99.0f, yc = -99.0f;
    ZAREA(n, c.x.data(), c.y.data(), area, xc, yc);
    // The absolute part keeps the bound above zero when the expected area is 0.
    EXPECT_NEAR(area, c.area, std::fabs(c.area) * 1e-5 + 1e-6);
    EXPECT_NEAR(xc, c.xc, 0.01);
    EXPECT_NEAR(yc, c.yc, 0.01);
}

// The L is 20 x 20 less 10 x 10, so its centre is (400 x 10 - 100 x 15) / 300 = 25/3. Far from the
// origin, float products near 2e10 would be too coarse for an area of 600.
INSTANTIATE_TEST_SUITE_P(
    Outlines, PolygonArea,
    ::testing::Values(
        AreaCase{"SquareCounterClockwise", {0, 1, 1, 0}, {0, 0, 1, 1}, 1.0f, 0.5f, 0.5f},
        AreaCase{"SquareClockwise", {0, 0, 1, 1}, {0, 1, 1, 0}, -1.0f, 0.5f, 0.5f},
        AreaCase{"Collinear", {0, 2, 4}, {0, 2, 4}, 0.0f, 2.0f, 2.0f},
        AreaCase{"CollinearUnsorted", {4, 0, 2}, {1, 1, 1}, 0.0f, 2.0f, 1.0f},
        AreaCase{"SinglePoint", {7}, {8}, 0.0f, 7.0f, 8.0f},
        AreaCase{"ConcaveL", {0, 20, 20, 10, 10, 0}, {0, 0, 10, 10, 20, 20}, 300.0f, 25.0f / 3.0f,
                 25.0f / 3.0f},
        AreaCase{"ConcaveLClockwise", {0, 0, 10, 10, 20, 20}, {0, 20, 20, 10, 10, 0}, -300.0f,
                 25.0f / 3.0f, 25.0f / 3.0f},
        AreaCase{"TriangleFarFromOrigin", {100000, 100030, 100000}, {200000, 200000, 200040}, 600.0f,
                 100010.0f, 200013.333f},
        AreaCase{"RegularHexagon",
                 {1000, 500, -500, -1000, -500, 500},
                 {0, 866.0254f, 866.0254f, 0, -866.0254f, -866.0254f},
                 2598076.2f, 0.0f, 0.0f}),
    [](const auto& info) { return info.param.name; });

TEST(PolygonArea, EmptyPolygonLeavesCentreAlone)
{
    float area = 5.0f, xc = 3.0f, yc = 4.0f;
    ZAREA(0, nullptr, nullptr, area, xc, yc);
    EXPECT_EQ(area, 0.0f);
    EXPECT_EQ(xc, 3.0f);
    EXPECT_EQ(yc, 4.0f);
}

}  // namespace
