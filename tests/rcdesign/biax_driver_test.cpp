#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "rcdesign/biax_driver.h"
#include "rcdesign/cbiaxres.h"
#include "rcdesign/rect_check.h"

namespace {

struct ClassCase {
    const char* name;
    BIAX_SECTION in;
    int32_t shape;
    SHAPE_DIMS dims;
};

// Web 300 × 800; flanges 900 × 150 (first) or 900 × 150 / 700 × 120.
TEST(ShapeClass, CasesByFlangesAndOffsets)
{
    const ClassCase cases[] = {
        {"rectangle", {300, 800, 300, 150, 300, 150, 0, 0}, 0, {300, 0, 0, 0}},
        {"T", {300, 800, 900, 150, 300, 0, 0, 0}, 1, {900, 150, 300, 0}},
        {"inverted T", {300, 800, 300, 0, 900, 150, 0, 0}, 2, {900, 150, 300, 0}},
        {"L bottom, t >= 0", {300, 800, 300, 0, 900, 150, 0, 300}, 3, {900, 150, 0, 0}},
        {"L bottom, t < 0", {300, 800, 300, 0, 900, 150, 0, -300}, 4, {900, 150, 0, 0}},
        {"L top, s <= 0", {300, 800, 900, 150, 300, 0, -300, 0}, 5, {900, 150, 0, 0}},
        {"L top, s > 0", {300, 800, 900, 150, 300, 0, 300, 0}, 6, {900, 150, 0, 0}},
        {"I", {300, 800, 900, 150, 700, 120, 0, 0}, 7, {900, 150, 300, 200}},
        {"cross", {300, 800, 900, 150, 300, 0, 0, 200}, 8, {900, 150, 300, 0}},
        {"flange 7 below the top", {300, 800, 900, 150, 300, 0, 0, 7}, 1, {900, 150, 300, 0}},
        {"flange 5 above the bottom", {300, 800, 900, 150, 300, 0, 0, 645}, 2, {900, 150, 300, 0}},
        {"flange near the top, web at its end", {300, 800, 900, 150, 300, 0, -300, 7}, 6, {900, 150, 600, 0}},
    };
    for (const ClassCase& c : cases) {
        SCOPED_TRACE(c.name);
        BIAX_SECTION sec = c.in;
        SHAPE_DIMS d;
        int32_t shape = -1;
        SHAPE_CLASS(sec, d, shape);
        EXPECT_EQ(shape, c.shape);
        EXPECT_EQ(d.BF, c.dims.BF);
        EXPECT_EQ(d.HF, c.dims.HF);
        EXPECT_EQ(d.EF, c.dims.EF);
        EXPECT_EQ(d.EF2, c.dims.EF2);
    }
}

// A single flange 200 below the top and 450 above the bottom with the web
// at its end turns a quarter: web 150 (the flange's thickness) × 900 (its
// width), flange 800 × 300 (the old height and web), EF = t = 200 and
// t = 800/2 - 200 - 150/2 = 125 (case 9), or EF = g = 450 and t = 75 + 200
// - 400 = -125 (case 10).
TEST(ShapeClass, QuarterTurnRewritesTheSection)
{
    for (const float s : {300.0f, -300.0f}) {
        BIAX_SECTION sec{300, 800, 900, 150, 300, 0, s, 200};
        SHAPE_DIMS d;
        int32_t shape = 0;
        SHAPE_CLASS(sec, d, shape);
        EXPECT_EQ(shape, s > 0 ? 9 : 10);
        EXPECT_EQ(sec.b, 150.0f);
        EXPECT_EQ(sec.h, 900.0f);
        EXPECT_EQ(sec.bf, 0.0f);
        EXPECT_EQ(sec.hf, 0.0f);
        EXPECT_EQ(sec.bf2, 800.0f);
        EXPECT_EQ(sec.hf2, 300.0f);
        EXPECT_EQ(sec.s, s);
        EXPECT_EQ(d.BF, 800.0f);
        EXPECT_EQ(d.HF, 300.0f);
        EXPECT_EQ(d.EF, s > 0 ? 200.0f : 450.0f);
        EXPECT_EQ(sec.t, s > 0 ? 125.0f : -125.0f);
    }
}

// Rectangle 300 × 600: Ix = 300·600³/12 = 5.4e9 about the horizontal
// axis, Iy = 1.35e9; at α = 0 the radius is that of Iy, 86.60, at π/2 that
// of Ix, 173.21.  T 300 × 800 with a 900 × 150 top flange: A = 330000,
// centroid 488.64 up, Ix = 1.98824e10, Iy = 1.0575e10: imin = 179.01 and
// i at π/2 = 245.46.
TEST(SectProp, AreasAndRadiiOfGyration)
{
    SECT_PROP_OUT p;
    SECT_PROP(BIAX_SECTION{300, 600, 300, 0, 300, 0, 0, 0}, 0.0f, p);
    EXPECT_FLOAT_EQ(p.A, 180000.0f);
    EXPECT_NEAR(p.I1, 5.4e9f, 1e3f);
    EXPECT_NEAR(p.I2, 1.35e9f, 1e3f);
    EXPECT_NEAR(p.imin, 86.603f, 1e-3f);
    EXPECT_NEAR(p.ialpha, 86.603f, 1e-3f);
    SECT_PROP(BIAX_SECTION{300, 600, 300, 0, 300, 0, 0, 0}, 1.5707964f, p);
    EXPECT_NEAR(p.ialpha, 173.205f, 1e-2f);

    SECT_PROP(BIAX_SECTION{300, 800, 900, 150, 300, 0, 0, 0}, 1.5707964f, p);
    EXPECT_FLOAT_EQ(p.A, 330000.0f);
    EXPECT_NEAR(p.I1, 1.98824e10f, 1e6f);
    EXPECT_NEAR(p.I2, 1.0575e10f, 1e6f);
    EXPECT_NEAR(p.imin, 179.012f, 1e-2f);
    EXPECT_NEAR(p.ialpha, 245.458f, 1e-2f);

    SECT_PROP(BIAX_SECTION{0.05f, 600, 300, 0, 300, 0, 0, 0}, 0.0f, p);
    EXPECT_EQ(p.A, 0.0f);
    EXPECT_EQ(p.imin, 0.0f);
}

BIAX_DRIVER_IN driver_in(int32_t code, const std::vector<BIAX_ROW>& rows)
{
    BIAX_DRIVER_IN in;
    in.code = code;
    in.count = static_cast<int32_t>(rows.size());
    in.rows = rows.data();
    in.as = 40.0f;
    in.l0x = in.l0y = 4000.0f;
    in.fy = 360.0f;
    in.concrete = 30.0f;
    in.unitWeight = 2300.0f;
    return in;
}

// Five rows whose keys |M1 - M2| are 10, 20, 50, 5, 15: they are visited
// as rows 4, 1, 5, 2, 3, so the heavy third row governs at position 5;
// CBIAXRES holds the position, its negated N, M1, M2 and kind.  The same
// for every code, for a rectangle (bar selection) and a T (fibre design).
TEST(BiaxDriver, GoverningCombinationForEachCode)
{
    const std::vector<BIAX_ROW> rows = {{1200, 50, 40, 0}, {1500, 60, 80, 0}, {1000, 450, 400, 3},
                                        {1800, 40, 35, 0}, {900, 20, 5, 0}};
    const BIAX_SECTION sections[] = {{400, 600, 0, 0, 0, 0, 0, 0}, {300, 800, 900, 150, 0, 0, 0, 0}};
    for (const int32_t code : {1, 2, 3}) {
        for (const BIAX_SECTION& given : sections) {
            SCOPED_TRACE(::testing::Message() << "code " << code << " flange " << given.bf);
            BIAX_SECTION sec = given;
            BIAX_DRIVER_OUT out;
            BIAX_DRIVER(driver_in(code, rows), sec, out);
            EXPECT_EQ(out.shape, given.bf > 0 ? 1 : 0);
            EXPECT_EQ(CBIAXRES.position, 5);
            EXPECT_EQ(CBIAXRES.N, -1000.0f);
            EXPECT_EQ(CBIAXRES.M1, 450.0f);
            EXPECT_EQ(CBIAXRES.M2, 400.0f);
            EXPECT_EQ(CBIAXRES.kind, 3);
            EXPECT_GT(out.As, out.AsMin);
            const float A = given.bf > 0 ? 300 * 800 + 600 * 150 : 400 * 600;
            EXPECT_FLOAT_EQ(out.ratio, out.As / A);
            EXPECT_GE(CBIAXRES.largest26, out.r26 - 0.1f);
            EXPECT_GE(CBIAXRES.largest27, out.r27 - 0.1f);
            EXPECT_EQ(out.reduction, code == 3 ? 0.7f : 1.0f);
        }
    }
}

// More than 2000 rows: the first 2000 are visited in the order of their
// keys, the rest in their own order.  A heavy row at 2300 governs at
// position 2300; a heavy row at 1500 with the largest key of the first
// 2000 at position 2000.
TEST(BiaxDriver, RowsBeyondTheSortedOnesKeepTheirOrder)
{
    for (const int32_t heavy : {2300, 1500}) {
        std::vector<BIAX_ROW> rows;
        for (int32_t i = 1; i <= 2500; ++i)
            rows.push_back(BIAX_ROW{1200.0f, 40.0f + 0.01f * static_cast<float>(i % 997), 20.0f, 0.0f});
        rows[heavy - 1] = BIAX_ROW{1000.0f, 400.0f, 100.0f, 0.0f};
        BIAX_SECTION sec{400, 600, 0, 0, 0, 0, 0, 0};
        BIAX_DRIVER_OUT out;
        BIAX_DRIVER(driver_in(1, rows), sec, out);
        EXPECT_EQ(CBIAXRES.position, heavy > 2000 ? heavy : 2000);
        EXPECT_EQ(CBIAXRES.M1, 400.0f);
    }
}

// Under ACI one seismic row lowers ρmax to 0.07 for the whole run; BS
// takes 0.08 and 0.004.  A code outside 1 to 4 writes nothing.
TEST(BiaxDriver, RatioLimitsByCode)
{
    std::vector<BIAX_ROW> rows = {{1200, 50, 40, 0}, {1500, 60, 80, 1}};
    BIAX_SECTION sec{400, 600, 0, 0, 0, 0, 0, 0};
    BIAX_DRIVER_OUT out;
    BIAX_DRIVER(driver_in(3, rows), sec, out);
    EXPECT_EQ(out.rhoMax, 0.07f);
    EXPECT_EQ(out.rhoMin, 0.01f);
    BIAX_DRIVER(driver_in(2, rows), sec, out);
    EXPECT_EQ(out.rhoMax, 0.08f);
    EXPECT_EQ(out.rhoMin, 0.004f);

    CBIAXRES.position = 77;
    BIAX_DRIVER_OUT untouched;
    untouched.As = -1.0f;
    untouched.shape = 99;
    BIAX_DRIVER(driver_in(5, rows), sec, untouched);
    EXPECT_EQ(untouched.As, -1.0f);
    EXPECT_EQ(untouched.shape, 99);
    EXPECT_EQ(CBIAXRES.position, 77);
}

// A row without axial force keeps its moment (the rectangle's bars carry
// M1 = 150 at the bar selection's least force, 5 kN), and a row without
// moment is designed for its force alone; nothing comes out as 0/0.
TEST(BiaxDriver, ZeroAxialAndPureAxialRows)
{
    const std::vector<BIAX_ROW> bending = {{0, 150, 0, 0}};
    BIAX_SECTION rect{400, 600, 0, 0, 0, 0, 0, 0};
    BIAX_DRIVER_OUT out;
    BIAX_DRIVER(driver_in(1, bending), rect, out);
    ASSERT_NE(out.status, rect_status::fails);
    const RECT_BARS bars{out.r25, out.n28 > 0 ? out.r26 / out.n28 : 0.0f,
                         out.n29 > 0 ? out.r27 / out.n29 : 0.0f, out.n28, out.n29};
    RECT_CHECK_IN check;
    check.N = 5.0f, check.My = 150.0f, check.B = 400.0f, check.H = 600.0f, check.c = 40.0f;
    check.fy = 360.0f, check.fc = out.fc, check.Es = 200000.0f, check.rhoMax = 1.0f;
    float phi = 1.0f;
    RECT_CHECK_OUT result;
    BAR_CHECK(check, phi, bars, result);
    EXPECT_NE(result.status, rect_status::fails);

    for (const BIAX_SECTION& given : {BIAX_SECTION{400, 600, 0, 0, 0, 0, 0, 0},
                                      BIAX_SECTION{300, 800, 900, 150, 0, 0, 0, 0}}) {
        for (const std::vector<BIAX_ROW>& rows :
             {std::vector<BIAX_ROW>{{3000, 0, 0, 0}}, std::vector<BIAX_ROW>{{0, 120, 80, 0}}}) {
            BIAX_SECTION sec = given;
            BIAX_DRIVER_OUT o;
            BIAX_DRIVER(driver_in(1, rows), sec, o);
            for (float v : {o.As, o.ratio, o.r25, o.r26, o.r27, o.etax, o.etay, o.muN})
                EXPECT_TRUE(std::isfinite(v));
            EXPECT_GE(o.As, o.AsMin - 0.5f);
        }
    }
}

}  // namespace
