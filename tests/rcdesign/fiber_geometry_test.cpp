/*
 * Checks fibre meshes, outlines and bar layouts of the nine section shapes against values worked
 * by hand. One table of shapes drives two parameterised suites: the first compares fibres, outline
 * and closed-form area with each other, the second runs SECT_GEOM and probes the position of the
 * bars it laid. The plain tests below call the layout, mesh and counting routines directly at
 * their limits: exact multiples, full tables, absurd sizes and zero spacing. Tables are passed in
 * and filled in place, and counts or areas left in them by one call can steer the next, so tests
 * that reuse them reset what matters first.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "rcdesign/bar_layouts.h"
#include "rcdesign/fiber_geometry.h"
#include "rcdesign/fiber_mesh.h"
#include "rcdesign/section_shapes.h"

namespace {

// The fibre and bar tables live on the heap because they are large: the mesh of a 5 m square alone
// fills 10000 fibres.
struct Tables {
    std::unique_ptr<FIBERS> fibers = std::make_unique<FIBERS>();
    std::unique_ptr<BAR_LAYOUT> bars = std::make_unique<BAR_LAYOUT>();
    OUTLINE outline;
};

struct ShapeCase {
    // Becomes part of the test name, so it must be unique and hold only letters, digits and
    // underscores, as gtest demands.
    std::string name;
    int32_t shape;
    float B, H;
    // In order: flange width and height, EF, DF, then width, height and offset of a second flange.
    // DF counts from the top: in the cross, a flange 200 high with DF = 150 under H = 800 is
    // centred at 800 − 150 − 100 = 550.
    SECT_DIMS dims;
    // Closed form: area and first moments about the axes through the origin.
    double A, Sx, Sy;  // Sx = Σ area·x̄, Sy = Σ area·ȳ
    // Without the closing point, which the outline stores once more at this index.
    int32_t points;    // outline points
};

// Closed-form properties worked by hand from each shape's parts.
std::vector<ShapeCase> shapes()
{
    std::vector<ShapeCase> v;
    // Rectangle 400 × 600.
    v.push_back({"rect", 0, 400, 600, {}, 240000, 240000.0 * 200, 240000.0 * 300, 4});
    // T: web 300 wide at EF = 150 under a flange 600 × 120, H = 700.
    v.push_back({"T", 1, 300, 700, {600, 120, 150, 0, 0, 0, 0},
                 300.0 * 580 + 600.0 * 120, 300.0 * 580 * 300 + 72000.0 * 300,
                 300.0 * 580 * 290 + 72000.0 * 640, 8});
    // Inverted T: flange 600 × 120 at the bottom, web 300 at EF = 100.
    v.push_back({"T_inv", 2, 300, 700, {600, 120, 100, 0, 0, 0, 0},
                 72000.0 + 300.0 * 580, 72000.0 * 300 + 174000.0 * 250,
                 72000.0 * 60 + 174000.0 * 410, 8});
    // L shapes: web 250, flange 700 × 150, H = 800.
    const SECT_DIMS L{700, 150, 0, 0, 0, 0, 0};
    // Shapes 3 and 6 have the web at the left, centred at x = 125, and shapes 4 and 5 at the
    // right, at 700 − 125 = 575. The flange is at the bottom in 3 and 4, centred at y = 75, and at
    // the top in 5 and 6, at 800 − 75 = 725.
    v.push_back({"L_br", 3, 250, 800, L, 105000.0 + 250.0 * 650, 105000.0 * 350 + 162500.0 * 125,
                 105000.0 * 75 + 162500.0 * 475, 6});
    v.push_back({"L_bl", 4, 250, 800, L, 105000.0 + 162500.0, 105000.0 * 350 + 162500.0 * 575,
                 105000.0 * 75 + 162500.0 * 475, 6});
    v.push_back({"L_tl", 5, 250, 800, L, 162500.0 + 105000.0, 162500.0 * 575 + 105000.0 * 350,
                 162500.0 * 325 + 105000.0 * 725, 6});
    v.push_back({"L_tr", 6, 250, 800, L, 162500.0 + 105000.0, 162500.0 * 125 + 105000.0 * 350,
                 162500.0 * 325 + 105000.0 * 725, 6});
    // I: web 200, top flange 500 × 100 at EF = 150, bottom flange 600 × 150
    // at EF2 = 250, H = 900; m = 250.
    v.push_back({"I", 7, 200, 900, {500, 100, 150, 0, 600, 150, 250},
                 90000.0 + 50000.0 + 200.0 * 650,
                 90000.0 * 300 + 50000.0 * (100 + 250) + 130000.0 * 350,
                 90000.0 * 75 + 50000.0 * 850 + 130000.0 * 475, 12});
    // Cross: web 300 × 800 at EF = 250, flange 800 × 200 at DF = 150.
    v.push_back({"cross", 8, 300, 800, {800, 200, 250, 150, 0, 0, 0},
                 240000.0 + 2 * 250.0 * 200, 240000.0 * 400 + 50000.0 * 125 + 50000.0 * 675,
                 240000.0 * 400 + 100000.0 * 550, 12});
    return v;
}

class ShapeMesh : public ::testing::TestWithParam<ShapeCase> {};

// Area alone would not notice a part put in the wrong place, so the first moments are compared
// too. Fibres that overlap or leave a gap change the sums as well.
TEST_P(ShapeMesh, AreaAndFirstMomentsMatchTheClosedForm)
{
    const ShapeCase& c = GetParam();
    Tables t;
    SECT_DIMS dims = c.dims;
    FIBER_MESH(c.shape, c.B, c.H, dims, *t.fibers, t.outline);
    double A = 0, Sx = 0, Sy = 0;
    for (int32_t k = 0; k < t.fibers->count; ++k) {
        const double a = double(t.fibers->w[k]) * t.fibers->h[k];
        A += a;
        Sx += a * t.fibers->x[k];
        Sy += a * t.fibers->y[k];
        // A side is a rounded quotient of the part's length, so the limit of 50 gets a little
        // slack.
        EXPECT_LE(t.fibers->w[k], 50.0f + 1e-3f);
        EXPECT_LE(t.fibers->h[k], 50.0f + 1e-3f);
    }
    EXPECT_NEAR(A, c.A, c.A * 1e-5);
    EXPECT_NEAR(Sx, c.Sx, c.Sx * 1e-5);
    EXPECT_NEAR(Sy, c.Sy, c.Sy * 1e-5);

    float xc = 0, yc = 0, area = 0;
    SECT_AREA(c.shape, c.B, c.H, dims, xc, yc, area);
    EXPECT_NEAR(area, c.A, c.A * 1e-6);
    EXPECT_NEAR(xc, c.Sx / c.A, 1e-2);
    EXPECT_NEAR(yc, c.Sy / c.A, 1e-2);

    // The outline encloses the same area, counter-clockwise, closed.
    ASSERT_EQ(t.outline.count, c.points);
    // The repeated first point lets loops over the edges read k + 1 without wrapping round.
    EXPECT_EQ(t.outline.x[c.points], t.outline.x[0]);
    EXPECT_EQ(t.outline.y[c.points], t.outline.y[0]);
    // Shoelace sum, positive only for a counter-clockwise outline; a clockwise one would give −A
    // and fail. For the 400 × 600 rectangle the terms add up to 480000, half of which is 240000.
    double twice = 0;
    for (int32_t k = 0; k < c.points; ++k)
        twice += double(t.outline.x[k]) * t.outline.y[k + 1] - double(t.outline.x[k + 1]) * t.outline.y[k];
    EXPECT_NEAR(twice / 2, c.A, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(Shapes, ShapeMesh, ::testing::ValuesIn(shapes()),
                         [](const auto& info) { return info.param.name; });

// Crossing-number test of a point strictly inside the outline.
bool inside(const OUTLINE& o, float px, float py)
{
    // Each edge crossed by a ray from the point towards +x flips the answer. For (35, 35) in the
    // 400 × 600 rectangle only the right side lies beyond the point, so one flip gives true.
    bool in = false;
    for (int32_t i = 0; i < o.count; ++i) {
        const float x1 = o.x[i], y1 = o.y[i], x2 = o.x[i + 1], y2 = o.y[i + 1];
        // Comparing both ends with the same strict > counts a corner at the ray's height
        // consistently and skips horizontal edges, whose y2 − y1 would be a zero divisor.
        if ((y1 > py) != (y2 > py) && px < x1 + (py - y1) * (x2 - x1) / (y2 - y1)) in = !in;
    }
    return in;
}

class ShapeBars : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(ShapeBars, EveryBarLiesInsideTheSectionAtTheCover)
{
    const ShapeCase& c = GetParam();
    Tables t;
    // A copy, because the case is const and SECT_GEOM writes centred offsets back into the
    // dimensions.
    SECT_DIMS dims = c.dims;
    // Zero areas ask SECT_GEOM to derive the starting areas from AsMin.
    float a1 = 0, a2 = 0, a3 = 0, AsMin = 2000;
    // Any non-zero value will do: it shows that the call itself resets the switch.
    int32_t sw = 7;
    SECT_GEOM_OUT out;
    ASSERT_TRUE(SECT_GEOM(c.shape, c.B, c.H, dims, 35.0f, *t.bars, *t.fibers, t.outline, sw, a1, a2,
                          a3, AsMin, 0.5f, 0.5f, 360.0f, 200000.0f, 25, 200, out));
    EXPECT_EQ(sw, 0);
    const auto check = [&](const auto& g) {
        for (int32_t k = 0; k < g.count; ++k) {
            EXPECT_TRUE(inside(t.outline, g.x[k], g.y[k])) << g.x[k] << ", " << g.y[k];
            // Probes two opposite corners of the cover square. Using 34.9 rather than 35 keeps the
            // probes off the outline, where the crossing test could go either way: a bar at (35,
            // 35) is probed at (0.1, 0.1) and (69.9, 69.9).
            EXPECT_TRUE(inside(t.outline, g.x[k] - 34.9f, g.y[k] - 34.9f) &&
                        inside(t.outline, g.x[k] + 34.9f, g.y[k] + 34.9f))
                << "cover at " << g.x[k] << ", " << g.y[k];
        }
    };
    check(t.bars->g1);
    check(t.bars->g2);
    check(t.bars->g3);
    EXPECT_GT(t.bars->g1.count, 0);
    EXPECT_NEAR(out.A, c.A, c.A * 1e-6);
    EXPECT_GT(out.R, 0);
    // The factor is 360 / (660 − 360) = 1.2. With the axis 1.2·R behind the origin and strain
    // 0.0033 at distance R beyond it, the origin has 0.0033 · 1.2 / 2.2 = 0.0018, just the yield
    // strain 360 / 200000.
    EXPECT_NEAR(out.lowest, -out.R * 360 / (0.0033 * 200000 - 360), 1e-2);
}

INSTANTIATE_TEST_SUITE_P(Shapes, ShapeBars, ::testing::ValuesIn(shapes()),
                         [](const auto& info) { return info.param.name; });

TEST(RectFibers, FewestFibersNotLargerThanTheSize)
{
    auto f = std::make_unique<FIBERS>();
    // 120 / 50 = 2.4 is rounded up to 3 fibres of 40 each way.
    ASSERT_TRUE(RECT_FIBERS(120, 120, 50, 0, 0, *f));
    ASSERT_EQ(f->count, 9);
    EXPECT_FLOAT_EQ(f->w[0], 40);
    EXPECT_FLOAT_EQ(f->x[0], 20);
    EXPECT_FLOAT_EQ(f->x[1], 60);  // rows from the bottom, each from the left
    EXPECT_FLOAT_EQ(f->y[3], 60);

    // RECT_FIBERS appends after the current count, so the table is emptied before the next
    // rectangle. Here 100 / 50 is exactly 2 and must not become 3; the last centre is (10 + 75, 20
    // + 75).
    f->count = 0;
    ASSERT_TRUE(RECT_FIBERS(100, 100, 50, 10, 20, *f));
    ASSERT_EQ(f->count, 4);
    EXPECT_FLOAT_EQ(f->w[3], 50);
    EXPECT_FLOAT_EQ(f->x[3], 85);
    EXPECT_FLOAT_EQ(f->y[3], 95);

    // Empty and unusable rectangles add nothing.
    f->count = 0;
    // True means that nothing was refused for want of room, not that fibres were added.
    for (const float side : {0.0f, -5.0f, NAN, INFINITY}) EXPECT_TRUE(RECT_FIBERS(side, 100, 50, 0, 0, *f));
    EXPECT_EQ(f->count, 0);
}

TEST(RectFibers, TableFullRefusesWithoutWriting)
{
    auto f = std::make_unique<FIBERS>();
    // Three free places for a 2 × 2 mesh: the rectangle is refused as a whole instead of being
    // entered in part.
    f->count = FIBERS::CAPACITY - 3;
    EXPECT_FALSE(RECT_FIBERS(100, 100, 50, 0, 0, *f));  // needs 4
    EXPECT_EQ(f->count, FIBERS::CAPACITY - 3);
    // 1e30 / 50 is far beyond int32_t, so the size has to be judged before it is converted to a
    // count.
    EXPECT_FALSE(RECT_FIBERS(1e30f, 1e30f, 50, 0, 0, *f));
    EXPECT_EQ(f->count, FIBERS::CAPACITY - 3);
}

TEST(FiberMesh, LargeSectionsAreMeshedCoarserWithinTheTable)
{
    for (const float side : {5000.0f, 8000.0f, 1e6f, 1e30f}) {
        Tables t;
        SECT_DIMS dims;
        FIBER_MESH(SHAPE_RECT, side, side, dims, *t.fibers, t.outline);
        ASSERT_GT(t.fibers->count, 0) << side;
        EXPECT_LE(t.fibers->count, FIBERS::CAPACITY) << side;
        // The products are formed in double: a side of 1e30 gives an area of 1e60, which overflows
        // a float.
        double A = 0;
        for (int32_t k = 0; k < t.fibers->count; ++k) A += double(t.fibers->w[k]) * t.fibers->h[k];
        EXPECT_NEAR(A, double(side) * side, double(side) * side * 1e-4) << side;
    }
    // 5 m × 5 m still takes fibres of 50 mm.
    Tables t;
    SECT_DIMS dims;
    FIBER_MESH(SHAPE_RECT, 5000.0f, 5000.0f, dims, *t.fibers, t.outline);
    EXPECT_EQ(t.fibers->count, 10000);
}

TEST(BarLayouts, SegmentsSpaceBarsNoWiderThanTheLimit)
{
    // T with overhangs of 100 (no bars at s = 250) and a web of 500 below
    // the flange: one bar per web face, 250 from the corner bar.
    auto bars = std::make_unique<BAR_LAYOUT>();
    ASSERT_TRUE(BARS_T(300, 620, 500, 120, 100, 35, 250, *bars));
    EXPECT_EQ(bars->g1.count, 10);
    EXPECT_EQ(bars->g2.count, 0);
    ASSERT_EQ(bars->g3.count, 2);
    EXPECT_FLOAT_EQ(bars->g3.y[0], 35 + 250);
    EXPECT_FLOAT_EQ(bars->g3.x[0], 135);
    EXPECT_FLOAT_EQ(bars->g3.x[1], 365);
    EXPECT_FLOAT_EQ(bars->g1.x[5], 465);  // (BF − c, H − c)
    EXPECT_FLOAT_EQ(bars->g1.y[5], 585);

    // Overhangs of 600 at s = 250: k = 2 bars at pitch 200, from each end.
    ASSERT_TRUE(BARS_T(300, 620, 1500, 120, 600, 35, 250, *bars));
    ASSERT_EQ(bars->g2.count, 8);
    // Order: left overhang, upper face then lower, and the right overhang likewise. The left bars
    // count from 35 (235, 435), the right ones back from 1500 − 35 = 1465 (1265, 1065). The faces
    // are at 620 − 35 = 585 and 620 − 120 + 35 = 535.
    const float xs[] = {235, 435, 235, 435, 1265, 1065, 1265, 1065};
    const float ys[] = {585, 585, 535, 535, 585, 585, 535, 535};
    for (int k = 0; k < 8; ++k) {
        EXPECT_FLOAT_EQ(bars->g2.x[k], xs[k]) << k;
        EXPECT_FLOAT_EQ(bars->g2.y[k], ys[k]) << k;
    }
}

TEST(BarLayouts, LengthAMultipleOfTheSpacing)
{
    // L shape 3: web H − HF = 500 at s = 250 → one bar per face at 250.
    auto bars = std::make_unique<BAR_LAYOUT>();
    // An exact quotient of 2 spaces must give one bar, not two. The web bar is measured down from
    // the top corner bar at 650 − 35 = 615.
    ASSERT_TRUE(BARS_L_BR(300, 650, 800, 150, 35, 250, *bars));
    EXPECT_EQ(bars->g1.count, 8);
    ASSERT_EQ(bars->g3.count, 2);
    EXPECT_FLOAT_EQ(bars->g3.y[0], 615 - 250);
    // Flange overhang 500: one bar per face, 250 from the far corner.
    ASSERT_EQ(bars->g2.count, 2);
    EXPECT_FLOAT_EQ(bars->g2.x[0], 765 - 250);
}

TEST(BarLayouts, RectangleCountsBarsByDiameter)
{
    auto bars = std::make_unique<BAR_LAYOUT>();
    // The counts along the sides include the corners: 350 / 82 gives 4 on the 400 side and 550 /
    // 82 gives 6 on the 600 side, so 2 and 4 remain between them. The pitches are 330 / 3 = 110
    // and 530 / 5 = 106.
    ASSERT_TRUE(BARS_RECT(400, 600, 35, 32, *bars));
    EXPECT_EQ(bars->g1.count, 4);
    ASSERT_EQ(bars->g2.count, 4);  // 2 per face
    ASSERT_EQ(bars->g3.count, 8);  // 4 per side face
    EXPECT_FLOAT_EQ(bars->g2.x[0], 35 + 110);
    EXPECT_FLOAT_EQ(bars->g2.x[1], 35 + 220);
    EXPECT_FLOAT_EQ(bars->g2.y[2], 565);
    EXPECT_FLOAT_EQ(bars->g3.y[0], 35 + 106);
    EXPECT_FLOAT_EQ(bars->g3.x[0], 35);
    EXPECT_FLOAT_EQ(bars->g3.x[4], 365);

    // A preset count of 6 gives 3 bars per face; an odd preset one fewer.
    bars->g2.count = 6;
    bars->g3.count = 5;
    ASSERT_TRUE(BARS_RECT(400, 600, 35, 32, *bars));
    EXPECT_EQ(bars->g2.count, 6);
    EXPECT_EQ(bars->g3.count, 4);
}

TEST(BarLayouts, FlangeOverhangsOfTheI)
{
    auto bars = std::make_unique<BAR_LAYOUT>();
    ASSERT_TRUE(BARS_I(200, 900, 500, 100, 150, 600, 150, 250, 35, 200, *bars));
    EXPECT_EQ(bars->g1.count, 16);
    // No bottom-left overhang: no corner pair there and no segment.
    ASSERT_TRUE(BARS_I(200, 900, 500, 100, 150, 450, 150, 0, 35, 200, *bars));
    EXPECT_EQ(bars->g1.count, 14);
    for (int32_t k = 0; k < bars->g2.count; ++k) EXPECT_GE(bars->g2.x[k], 150.0f) << k;
}

TEST(BarLayouts, GroupsThatDoNotFitAreRefused)
{
    auto bars = std::make_unique<BAR_LAYOUT>();
    // 40 m wide: more than 300 bars per face.
    EXPECT_FALSE(BARS_RECT(40000, 600, 35, 32, *bars));
    EXPECT_EQ(bars->g1.count + bars->g2.count + bars->g3.count, 0);
    // A preset beyond the table.
    bars->g2.count = 2000;
    EXPECT_FALSE(BARS_RECT(400, 600, 35, 32, *bars));
    // Flanges far wider than 300 spacings, and absurd lengths.
    EXPECT_FALSE(BARS_T(300, 700, 200000, 120, 1000, 35, 200, *bars));
    EXPECT_FALSE(BARS_T(300, 700, 3e9f, 120, 1000, 35, 200, *bars));
    EXPECT_EQ(bars->g2.count, 0);
    // A spacing of zero lays no intermediate bars instead of dividing by it.
    EXPECT_TRUE(BARS_T(300, 700, 1200, 120, 450, 35, 0, *bars));
    EXPECT_EQ(bars->g2.count + bars->g3.count, 0);

    Tables t;
    SECT_DIMS dims;
    float a1 = 0, a2 = 0, a3 = 0, AsMin = 1000;
    int32_t sw = 1;
    SECT_GEOM_OUT out;
    EXPECT_FALSE(SECT_GEOM(SHAPE_RECT, 40000, 600, dims, 35, *t.bars, *t.fibers, t.outline, sw, a1,
                           a2, a3, AsMin, 1, 1, 360, 200000, 32, 250, out));
    EXPECT_EQ(t.fibers->count, 0);
    // Shape numbers run from 0 to 8; an unknown one is refused.
    EXPECT_FALSE(SECT_GEOM(9, 400, 600, dims, 35, *t.bars, *t.fibers, t.outline, sw, a1, a2, a3,
                           AsMin, 1, 1, 360, 200000, 32, 250, out));
}

TEST(BarFitCount, SpacesAlongALength)
{
    int32_t n = 0;
    BAR_FIT_COUNT(400, 32, n);
    EXPECT_EQ(n, 4);  // INT(350 / 82)
    // A diameter of −50 makes the divisor d + 50 zero, which has to give no bars.
    BAR_FIT_COUNT(600, -50, n);
    EXPECT_EQ(n, 0);
    // About 2e18 spaces do not fit an int32_t, so the count stops at its largest value.
    BAR_FIT_COUNT(1e20f, 0, n);
    EXPECT_EQ(n, 2147483647);
}

TEST(SectGeom, StartingAreasAndGroupTotals)
{
    Tables t;
    SECT_DIMS dims;
    SECT_GEOM_OUT out;
    int32_t sw = 1;
    // Rectangle 400 × 600, d = 32: k = (4, 4, 8); As,min 2000 with r2 = 0.5
    // and r3 = 0: group 3 off, A1 = 2000 / (4 + 4·0.5) = 333.3.
    float a1 = 0, a2 = 0, a3 = 0, AsMin = 2000;
    ASSERT_TRUE(SECT_GEOM(SHAPE_RECT, 400, 600, dims, 35, *t.bars, *t.fibers, t.outline, sw, a1, a2,
                          a3, AsMin, 0.5f, 0.0f, 360, 200000, 32, 250, out));
    EXPECT_NEAR(a1, 2000.0f / 6.0f, 1e-3);
    // Half of A1, by r2 = 0.5; together 4 · 333.3 + 4 · 166.7 = 2000.
    EXPECT_NEAR(a2, 1000.0f / 6.0f, 1e-3);
    EXPECT_EQ(a3, 0);
    EXPECT_EQ(t.bars->g3.count, 0);
    EXPECT_EQ(AsMin, 2000);
    EXPECT_NEAR(out.diag, std::atan(1.5f), 1e-6);
    EXPECT_NEAR(out.R, std::sqrt(400.0f * 400 + 600.0f * 600), 1e-2);
    EXPECT_EQ(t.fibers->count, 96);

    // r2 = 0 switches group 2 off too.
    t.bars->g2.count = t.bars->g3.count = 0;
    a1 = 0;
    ASSERT_TRUE(SECT_GEOM(SHAPE_RECT, 400, 600, dims, 35, *t.bars, *t.fibers, t.outline, sw, a1, a2,
                          a3, AsMin, 0.0f, 0.0f, 360, 200000, 32, 250, out));
    EXPECT_EQ(t.bars->g2.count, 0);
    EXPECT_EQ(a2, 0);
    EXPECT_NEAR(a1, 500, 1e-3);

    // Group totals are divided by the counts.
    t.bars->g2.count = t.bars->g3.count = 0;
    // Had these been ignored, As,min would give A1 = 2000 / (4 + 4·0.5 + 8·0.5) = 200, so a result
    // of 300 proves that the totals were used.
    a1 = 1200, a2 = 800, a3 = 1600;
    ASSERT_TRUE(SECT_GEOM(SHAPE_RECT, 400, 600, dims, 35, *t.bars, *t.fibers, t.outline, sw, a1, a2,
                          a3, AsMin, 0.5f, 0.5f, 360, 200000, 32, 250, out));
    EXPECT_FLOAT_EQ(a1, 300);
    EXPECT_FLOAT_EQ(a2, 200);
    EXPECT_FLOAT_EQ(a3, 200);

    // Flanged shapes: every bar the same, at least 78.5, As,min raised.
    SECT_DIMS t_dims{600, 120, 150, 0, 0, 0, 0};
    // 200 shared among at least the ten corner bars is 20 or less each, well under 78.5, so the
    // minimum governs and As,min follows the number of bars.
    a1 = 0, AsMin = 200;
    ASSERT_TRUE(SECT_GEOM(SHAPE_T, 300, 700, t_dims, 35, *t.bars, *t.fibers, t.outline, sw, a1, a2,
                          a3, AsMin, 0, 0, 360, 200000, 32, 250, out));
    const int32_t bars = t.bars->g1.count + t.bars->g2.count + t.bars->g3.count;
    EXPECT_FLOAT_EQ(a1, 78.5f);
    EXPECT_FLOAT_EQ(AsMin, 78.5f * bars);
    // The diagonal is taken over the flange width of 600, not the web's 300.
    EXPECT_NEAR(out.diag, std::atan(700.0f / 600.0f), 1e-6);
}

TEST(SectGeom, ZeroOffsetsMeanACentredWebForBarsFibresAndOutline)
{
    Tables t;
    SECT_DIMS dims{600, 120, 0, 0, 0, 0, 0};
    SECT_GEOM_OUT out;
    int32_t sw = 0;
    float a1 = 0, a2 = 0, a3 = 0, AsMin = 2000;
    ASSERT_TRUE(SECT_GEOM(SHAPE_T, 300, 700, dims, 35, *t.bars, *t.fibers, t.outline, sw, a1, a2,
                          a3, AsMin, 0, 0, 360, 200000, 32, 250, out));
    // (600 − 300) / 2, written back into dims so that bars, fibres and outline share one web
    // position; the first bar is then at 150 + 35 = 185.
    EXPECT_FLOAT_EQ(dims.EF, 150);
    EXPECT_FLOAT_EQ(t.bars->g1.x[0], 185);
    EXPECT_NEAR(out.xc, 300, 1e-3);
    double Sx = 0, A = 0;
    for (int32_t k = 0; k < t.fibers->count; ++k) {
        A += double(t.fibers->w[k]) * t.fibers->h[k];
        Sx += double(t.fibers->w[k]) * t.fibers->h[k] * t.fibers->x[k];
    }
    EXPECT_NEAR(Sx / A, 300, 1e-2);
    EXPECT_FLOAT_EQ(t.outline.x[0], 150);

    // SECT_OUTLINE fills in the offsets on its own as well: (800 − 300) / 2 = 250 across and (800
    // − 200) / 2 = 300 in height.
    SECT_DIMS cross{800, 200, 0, 0, 0, 0, 0};
    SECT_OUTLINE(SHAPE_CROSS, 300, 800, cross, t.outline);
    EXPECT_FLOAT_EQ(cross.EF, 250);
    EXPECT_FLOAT_EQ(cross.DF, 300);
}

TEST(OutlineRadius, FarthestPointFromTheOrigin)
{
    OUTLINE o;
    SECT_DIMS dims;
    SECT_OUTLINE(SHAPE_RECT, 300, 400, dims, o);
    float R = 0;
    OUTLINE_RADIUS(R, o);
    // The origin is the lower left corner, so the opposite corner (300, 400) is farthest, at
    // exactly 500.
    EXPECT_FLOAT_EQ(R, 500);
}

}  // namespace
