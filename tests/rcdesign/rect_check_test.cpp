#include <gtest/gtest.h>

#include <cmath>

#include "rcdesign/rect_check.h"

namespace {

// 400 × 600, bars 40 from the faces, C30-like fc 14.3, fy 360, Es 2e5,
// εcu 0.0033, α1 1, β1 0.8.
RECT_CHECK_IN section(float N, float My, float Mx)
{
    RECT_CHECK_IN in;
    in.N = N, in.My = My, in.Mx = Mx;
    in.B = 400.0f, in.H = 600.0f, in.c = 40.0f;
    in.fy = 360.0f, in.fc = 14.3f, in.Ec = 30000.0f, in.Es = 200000.0f;
    in.rhoMax = 0.05f, in.rhoMin = 0.006f, in.AsMin = 1000.0f;
    return in;
}

const RECT_BARS kCorners{314.2f, 0.0f, 0.0f, 0, 0};

TEST(RectBars, LayoutAndTableLimits)
{
    RECT_TABLES tab;
    ASSERT_TRUE(RECT_SETUP(400.0f, 600.0f, 40.0f, 2, 4, tab));
    EXPECT_EQ(tab.count, 4);
    EXPECT_EQ(tab.xc, 200.0f);
    EXPECT_EQ(tab.yc, 300.0f);
    EXPECT_EQ(tab.A, 240000.0f);
    ASSERT_EQ(tab.g1.count, 4);
    EXPECT_EQ(tab.g1.x[3], 360.0f);
    EXPECT_EQ(tab.g1.y[3], 560.0f);
    // One bar a face at the middle of the bottom and top faces; two a side
    // at the thirds of 40..560.
    ASSERT_EQ(tab.g2.count, 2);
    EXPECT_EQ(tab.g2.x[0], 200.0f);
    EXPECT_EQ(tab.g2.y[0], 40.0f);
    EXPECT_EQ(tab.g2.y[1], 560.0f);
    ASSERT_EQ(tab.g3.count, 4);
    EXPECT_FLOAT_EQ(tab.g3.y[0], 40.0f + 520.0f / 3.0f);
    EXPECT_EQ(tab.g3.x[2], 360.0f);
    // At the tables' limits (30 and 60 bars of both faces) and past them.
    EXPECT_TRUE(BARS_RECT_COUNT(400.0f, 600.0f, 40.0f, 30, 60, tab));
    EXPECT_EQ(tab.g2.count, 30);
    EXPECT_EQ(tab.g3.count, 60);
    EXPECT_FALSE(BARS_RECT_COUNT(400.0f, 600.0f, 40.0f, 32, 2, tab));
    EXPECT_FALSE(BARS_RECT_COUNT(400.0f, 600.0f, 40.0f, 2, 62, tab));
    EXPECT_EQ(tab.g1.count + tab.g2.count + tab.g3.count, 0);
    // A check of more bars than the tables hold fails.
    RECT_CHECK_OUT out;
    float phi = 1.0f;
    BAR_CHECK(section(1500.0f, 100.0f, 100.0f), phi, RECT_BARS{314.2f, 314.2f, 314.2f, 16, 1}, out);
    EXPECT_EQ(out.status, rect_status::fails);
}

TEST(RectBars, TriangleAreaAndCentroid)
{
    float a = 0.0f, dx = 0.0f, dy = 0.0f;
    TRIANGLE_PROPS(10.0f, 20.0f, 0.0f, 0.0f, 30.0f, 0.0f, 0.0f, 60.0f, a, dx, dy);
    EXPECT_EQ(a, 900.0f);
    EXPECT_EQ(dx, 0.0f);
    EXPECT_EQ(dy, 0.0f);
}

// The corner bars at the yield strain in tension (t = -1).
// θ = 90°: h 600, h0 560, x = 0.0033·560/(0.0033 + 0.0018) = 362.35, block
// depth 289.88 along the top: 14.3·400·289.88/1000 = 1658.13 kN at 155.06
// above the centre; top bars +360, bottom bars -360 (2·113.11 kN each
// row at ±260): N 1658.13, My 257.11 + 2·58.82 = 374.74, Mx 0.
// θ = 0°: h 400, h0 360, x 232.94, block 186.35 wide along the right side:
// 1598.91 kN at 106.82 right of the centre; bars ±226.22 kN at ±160:
// N 1598.91, Mx 170.80 + 72.39 = 243.19, My 0.
TEST(RectForces, StressBlockAndBarsByHand)
{
    RECT_TABLES tab;
    ASSERT_TRUE(RECT_SETUP(400.0f, 600.0f, 40.0f, 0, 0, tab));
    const RECT_CHECK_IN in = section(0.0f, 0.0f, 0.0f);
    float phi = 1.0f;
    RECT_FORCES_OUT f;
    float h = 0.0f, h0 = 0.0f;
    const float up = 1.5707964f;
    RECT_DEPTHS(up, tab, h0, h);
    EXPECT_NEAR(h, 600.0f, 1e-3f);
    EXPECT_NEAR(h0, 560.0f, 1e-3f);
    RECT_FORCES(in, tab, kCorners, phi, -1.0f, up, h, h0, f);
    EXPECT_NEAR(f.x, 362.353f, 1e-2f);
    EXPECT_NEAR(f.N, 1658.13f, 0.05f);
    EXPECT_NEAR(f.My, 374.74f, 0.05f);
    EXPECT_NEAR(f.Mx, 0.0f, 1e-3f);
    EXPECT_TRUE(!f.yield);

    const float right = 0.0f;
    RECT_DEPTHS(right, tab, h0, h);
    EXPECT_EQ(h, 400.0f);
    EXPECT_EQ(h0, 360.0f);
    RECT_FORCES(in, tab, kCorners, phi, -1.0f, right, h, h0, f);
    EXPECT_NEAR(f.N, 1598.91f, 0.05f);
    EXPECT_NEAR(f.Mx, 243.19f, 0.05f);
    EXPECT_NEAR(f.My, 0.0f, 1e-3f);

    // Every bar at +fy with the whole section compressed (t = 3): the
    // squash load 14.3·240000/1000 + 4·113.11 = 3884.45, and the yield flag.
    RECT_DEPTHS(up, tab, h0, h);
    RECT_FORCES(in, tab, kCorners, phi, 3.0f, up, h, h0, f);
    EXPECT_NEAR(f.N, 3884.45f, 0.05f);
    EXPECT_TRUE(f.yield);
}

// φ = 1 reduces nothing; φ = 0.65 is raised to 0.7 and written back, and
// with N = 1658 above 0.1·fc·A/φ = 490 the factor is 0.7 itself.
TEST(RectForces, StrengthReduction)
{
    RECT_TABLES tab;
    ASSERT_TRUE(RECT_SETUP(400.0f, 600.0f, 40.0f, 0, 0, tab));
    const RECT_CHECK_IN in = section(0.0f, 0.0f, 0.0f);
    float h = 0.0f, h0 = 0.0f;
    const float up = 1.5707964f;
    RECT_DEPTHS(up, tab, h0, h);
    float phi = 0.65f;
    RECT_FORCES_OUT f;
    RECT_FORCES(in, tab, kCorners, phi, -1.0f, up, h, h0, f);
    EXPECT_EQ(phi, 0.7f);
    EXPECT_NEAR(f.N, 0.7f * 1658.13f, 0.05f);
    EXPECT_NEAR(f.My, 0.7f * 374.74f, 0.05f);
    // In tension the factor is 0.9: at t = -200, x = 1.848/0.3633 = 5.087,
    // a block of 4.069 (23.28 kN) and every bar at -fy (-452.45 kN):
    // N = 0.9·(-429.17) = -386.25.
    RECT_FORCES(in, tab, kCorners, phi, -200.0f, up, h, h0, f);
    EXPECT_NEAR(f.N, -386.25f, 0.05f);
    EXPECT_TRUE(f.yield);
}

// A force the section cannot reach at some direction (beyond the squash
// load, or beyond the bars' tension) finds no axis: the check fails.
TEST(RectCheck, UnreachableForceFails)
{
    RECT_TABLES tab;
    ASSERT_TRUE(RECT_SETUP(400.0f, 600.0f, 40.0f, 0, 0, tab));
    for (float N : {5000.0f, -600.0f}) {
        float phi = 1.0f;
        RECT_FORCES_OUT f;
        int32_t status = 0;
        RECT_NA_AT_ANGLE(section(N, 0.0f, 0.0f), phi, kCorners, tab, 0.7f, f, status);
        EXPECT_EQ(status, -1) << N;
        RECT_CHECK_OUT out;
        BAR_CHECK(section(N, 10.0f, 10.0f), phi, kCorners, out);
        EXPECT_EQ(out.status, rect_status::fails);
    }
}

// Inside, on and outside the contour.  The pure-moment capacities P[0]
// (My alone) and Q[9] (Mx alone) come back as the capacity point of a load
// about one axis; a load exactly on them sums to 1 and fails (the test is
// strict), 1 % inside passes and 1 % outside fails.  A biaxial load passes
// at 0.97 of its capacity point and fails at 1.03.
TEST(RectCheck, InsideOnAndOutsideTheContour)
{
    const RECT_BARS bars{314.2f, 314.2f, 314.2f, 1, 1};
    const auto check = [&](float My, float Mx) {
        float phi = 1.0f;
        RECT_CHECK_OUT out;
        BAR_CHECK(section(1500.0f, My, Mx), phi, bars, out);
        return out;
    };
    const RECT_CHECK_OUT onlyY = check(50.0f, 0.0f);
    ASSERT_EQ(onlyY.status, rect_status::passes);
    EXPECT_EQ(onlyY.Mxcap, 0.0f);
    const float P0 = onlyY.Mycap;
    const RECT_CHECK_OUT onlyX = check(0.0f, 50.0f);
    ASSERT_EQ(onlyX.status, rect_status::passes);
    EXPECT_EQ(onlyX.Mycap, 0.0f);
    const float Q9 = onlyX.Mxcap;
    EXPECT_GT(P0, Q9);  // the deeper side

    EXPECT_EQ(check(P0, 0.0f).status, rect_status::fails);
    EXPECT_EQ(check(0.99f * P0, 0.0f).status, rect_status::passes);
    EXPECT_EQ(check(1.01f * P0, 0.0f).status, rect_status::fails);
    EXPECT_EQ(check(0.0f, Q9).status, rect_status::fails);
    EXPECT_EQ(check(0.0f, 0.99f * Q9).status, rect_status::passes);

    const RECT_CHECK_OUT both = check(100.0f, 80.0f);
    ASSERT_EQ(both.status, rect_status::passes);
    EXPECT_NEAR(both.Mxcap / both.Mycap, 0.8f, 1e-5f);
    const float e = -std::log(2.0f) / std::log(both.beta);
    EXPECT_NEAR(std::pow(both.Mycap / P0, e) + std::pow(both.Mxcap / Q9, e), 1.0f, 1e-3f);
    EXPECT_EQ(check(0.97f * both.Mycap, 0.97f * both.Mxcap).status, rect_status::passes);
    EXPECT_EQ(check(1.03f * both.Mycap, 1.03f * both.Mxcap).status, rect_status::fails);

    // The steel against its limits: 4·314.2 + 4·314.2 = 2513.6 mm^2.
    EXPECT_NEAR(both.percent, 2513.6f / 240000.0f * 100.0f, 1e-4f);
    float phi = 1.0f;
    RECT_CHECK_OUT out;
    RECT_CHECK_IN few = section(1500.0f, 100.0f, 80.0f);
    few.AsMin = 3000.0f;
    BAR_CHECK(few, phi, bars, out);
    EXPECT_EQ(out.status, rect_status::below_min);
    few.rhoMax = 0.01f;
    BAR_CHECK(few, phi, bars, out);
    EXPECT_EQ(out.status, rect_status::above_max);
}

// A capacity point outside even the fullest contour takes that contour,
// β = 0.9, whatever check ran before: the result of a check never depends
// on an earlier one.
TEST(RectCheck, NoValueIsLeftFromThePreviousCheck)
{
    const RECT_BARS corners{1256.7f, 0.0f, 0.0f, 0, 0};
    const auto check = [](const RECT_BARS& b, float N) {
        float phi = 1.0f;
        RECT_CHECK_OUT out;
        BAR_CHECK(section(N, 100.0f, 100.0f), phi, b, out);
        return out;
    };
    const RECT_CHECK_OUT first = check(corners, -500.0f);
    EXPECT_EQ(first.beta, 0.9f);
    const RECT_CHECK_OUT other = check(RECT_BARS{314.2f, 314.2f, 314.2f, 1, 1}, 1500.0f);
    EXPECT_LT(other.beta, 0.9f);
    const RECT_CHECK_OUT again = check(corners, -500.0f);
    EXPECT_EQ(again.beta, first.beta);
    EXPECT_EQ(again.Mycap, first.Mycap);
    EXPECT_EQ(again.Mxcap, first.Mxcap);
    EXPECT_EQ(again.status, first.status);
}

}  // namespace
