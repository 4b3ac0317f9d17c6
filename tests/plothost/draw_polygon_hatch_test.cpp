// The polygon hatch of the soil drawings: its lines lie inside the polygon
// at the pattern's angle and spacing, in the colour asked for, and a pattern
// of 0 draws nothing.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "host/ph.h"
#include "plothost/draw_fixture.h"
#include "plothost/hatch.h"

namespace {

// Whether P lies inside the triangle (0,0) (100,0) (0,100), edges included.
bool in_triangle(Point p) { return p.x >= -1e-9 && p.y >= -1e-9 && p.x + p.y <= 100.0 + 1e-9; }

TEST(PolygonHatch, LinesLieInsideThePolygonAtTheirAngle)
{
    const std::vector<Point> triangle{{0, 0}, {100, 0}, {0, 100}};
    struct Case {
        double angle, spacing;
        std::size_t lines;
    };
    // Horizontal lines y = 10, 20, ..., 90; lines at 90 degrees x = 10 .. 90;
    // at 45 degrees across the whole height of the triangle.
    const Case cases[] = {{0.0, 10.0, 9}, {90.0, 10.0, 9}, {45.0, 5.0, 0}, {135.0, 10.0, 7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angle);
        const auto lines = polygon_hatch_lines(triangle, c.angle, c.spacing);
        if (c.lines > 0) {
            EXPECT_EQ(lines.size(), c.lines);
        }
        const double a = c.angle * std::numbers::pi / 180.0;
        for (const auto& [p, q] : lines) {
            EXPECT_TRUE(in_triangle(p) && in_triangle(q));
            const double dx = q.x - p.x, dy = q.y - p.y;
            EXPECT_NEAR(dx * std::sin(a) - dy * std::cos(a), 0.0, 1e-6);  // along the angle
        }
    }
    EXPECT_FALSE(polygon_hatch_lines(triangle, 45.0, 5.0).empty());
    EXPECT_TRUE(polygon_hatch_lines({{0, 0}, {10, 0}}, 0.0, 1.0).empty());
    EXPECT_TRUE(polygon_hatch_lines(triangle, 0.0, 0.0).empty());
}

TEST(PolygonHatch, PatternsDifferAndZeroHasNone)
{
    EXPECT_TRUE(polygon_hatch(0, 1.0).angles.empty());
    EXPECT_TRUE(polygon_hatch(5, 0.0).angles.empty());
    // The sample's soils: fill (3) cross-hatched, clay (4), sand (20) and
    // gravel (23) each a look of their own.
    EXPECT_EQ(polygon_hatch(3, 1.0).angles, (std::vector<double>{45.0, 135.0}));
    EXPECT_EQ(polygon_hatch(4, 1.0).angles, (std::vector<double>{60.0}));
    EXPECT_EQ(polygon_hatch(20, 1.0).angles, (std::vector<double>{0.0}));
    EXPECT_EQ(polygon_hatch(23, 1.0).angles, (std::vector<double>{120.0}));
    EXPECT_DOUBLE_EQ(polygon_hatch(4, 1.5).spacing, 3.0);
    EXPECT_DOUBLE_EQ(polygon_hatch(20, 1.0).spacing, 2.0);
}

TEST_F(DrawTest, HatchPolyDrawsItsLinesInItsColourAndKeepsThePen)
{
    PH_OPENDRAW("SOIL", 4, 6);
    PH_SETCOLOR(7);
    const std::array<float, 4> x{0, 100, 100, 0}, y{0, 0, -20, -20};
    PH_HATCHPOLY(4, x.data(), y.data(), 0, 1.0f, 4);  // no pattern: nothing
    EXPECT_EQ(host_.canvas().primitive_count(), 0u);
    PH_HATCHPOLY(4, x.data(), y.data(), 20, 1.0f, 4);  // horizontal, 2 apart
    EXPECT_EQ(host_.canvas().primitive_count(), 9u);
    EXPECT_EQ(host_.canvas().pen().colour, 7);
    PH_CLOSEDRAW();
    const std::string svg = read(host_.canvas().files_written().back());
    EXPECT_NE(svg.find("#aa0000"), std::string::npos) << svg.substr(0, 400);  // colour 4, red
}

}  // namespace
