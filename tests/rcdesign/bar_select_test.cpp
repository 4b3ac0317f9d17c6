#include <gtest/gtest.h>

#include <cmath>

#include "rcdesign/bar_select.h"

namespace {

TEST(BarSelectHelpers, CountsAndDiameters)
{
    // v = (400 - 70 - 20)/250 + 1 = 2.24: 3 bars; (600 - 90)/250 + 1 =
    // 3.04: 3 bars, 0.04 not being above 0.05.
    int32_t n = 0;
    BAR_COUNT_BY_SPACING(400.0f, 35, 250, n);
    EXPECT_EQ(n, 3);
    BAR_COUNT_BY_SPACING(600.0f, 35, 250, n);
    EXPECT_EQ(n, 3);
    BAR_COUNT_BY_SPACING(615.0f, 35, 250, n);  // v = 3.10
    EXPECT_EQ(n, 4);

    // 1000/3 = 333.3: the 22 mm bar (380.1), A = 1140.3; 50 a bar: the
    // smallest of the range, 20 mm; 2500 a bar: none, the 40 mm bar.
    struct Dia { float A; int32_t q; int32_t index; float area; };
    for (const Dia& c : {Dia{1000.0f, 3, 6, 3 * 380.1f}, Dia{100.0f, 2, 7, 2 * 314.2f},
                         Dia{5000.0f, 2, 1, 2 * 1256.7f}, Dia{982.0f, 2, 4, 2 * 615.3f}}) {
        float A = c.A;
        int32_t index = 0;
        BAR_DIA_FOR_AREA(A, index, c.q);
        EXPECT_EQ(index, c.index) << c.A;
        EXPECT_FLOAT_EQ(A, c.area);
    }

    // 1000 in 25 mm bars (490.9): 2 bars give 981.8, so 3; never below
    // the starting count.
    BAR_COUNT_FOR_AREA(1000.0f, 5, 1, n);
    EXPECT_EQ(n, 3);
    BAR_COUNT_FOR_AREA(1000.0f, 5, 4, n);
    EXPECT_EQ(n, 4);
    BAR_COUNT_FOR_AREA(981.8f, 5, 0, n);
    EXPECT_EQ(n, 2);
}

// 400 × 600, cover 35, fc 14.3, fy 360, As,min 0.6 % = 1440.
BAR_SELECT_IN column(float My, float Mx)
{
    BAR_SELECT_IN in;
    in.B = 400.0f, in.H = 600.0f, in.c = 35.0f, in.My = My, in.Mx = Mx;
    in.fy = 360.0f, in.fc = 14.3f, in.Ec = 30000.0f, in.Es = 200000.0f;
    in.AsMin = 1440.0f, in.rhoMin = 0.006f, in.rhoMax = 0.05f;
    return in;
}

RECT_CHECK_IN as_check(const BAR_SELECT_IN& in, float N)
{
    return RECT_CHECK_IN{N,     in.My, in.Mx, in.B,      in.H,      in.c,      in.fy,    in.fc,
                         in.Ec, in.Es, 1.0f,  0.8f,      in.epscu, in.rhoMax, in.rhoMin, in.AsMin};
}

int32_t check(const BAR_SELECT_IN& in, float N, const RECT_BARS& b)
{
    float phi = 1.0f;
    RECT_CHECK_OUT out;
    BAR_CHECK(as_check(in, N), phi, b, out);
    return out.status;
}

// Selections on a table of loads: each arrangement passes the contour
// check, holds at least As,min, and is trimmed: 10 % less steel in every
// group fails or falls below As,min.  A moment below a tenth of the other
// leaves its faces without middle bars.
TEST(BarSelect, SelectionsOnATableOfLoads)
{
    const float loads[][3] = {{1500, 100, 80}, {1500, 300, 200}, {800, 400, 30}, {3000, 250, 250},
                              {200, 150, 100}, {-300, 80, 60}};
    for (const auto& l : loads) {
        SCOPED_TRACE(::testing::Message() << "N " << l[0] << " My " << l[1] << " Mx " << l[2]);
        const BAR_SELECT_IN in = column(l[1], l[2]);
        BAR_SELECT_IO io;
        io.N = l[0];
        BAR_SELECT(in, io);
        ASSERT_NE(io.check.status, rect_status::fails);
        EXPECT_EQ(io.mode, 1);
        const RECT_BARS& b = io.bars;
        EXPECT_NE(check(in, l[0], b), rect_status::fails);
        const float As = 4 * b.a1 + 2 * b.q2 * b.a2 + 2 * b.q3 * b.a3;
        EXPECT_FLOAT_EQ(io.As, As);
        EXPECT_GE(As, in.AsMin - 0.5f);
        EXPECT_FLOAT_EQ(io.percent, As / 240000.0f * 100.0f);
        const RECT_BARS less{0.9f * b.a1, 0.9f * b.a2, 0.9f * b.a3, b.q2, b.q3};
        const float AsLess = 0.9f * As;
        EXPECT_TRUE(AsLess < in.AsMin || check(in, l[0], less) == rect_status::fails);
        if (l[2] < 0.1f * l[1]) {
            EXPECT_EQ(b.q3, 0);
            EXPECT_EQ(b.a3, 0.0f);
        }
    }
}

// A fresh start lays out 16 mm bars at 250: q2 = 3 - 2 = 1 on 400 and
// q3 = 3 - 2 = 1 on 600; the light load passes them, and the trimming only
// brings the areas down to the least steel: 8 bars sharing 1440 (or a
// little more).
TEST(BarSelect, FreshStartAndForcesOfAtMostFive)
{
    for (float N : {3.0f, -4.0f}) {
        BAR_SELECT_IO io;
        io.N = N;
        BAR_SELECT(column(10.0f, 8.0f), io);
        EXPECT_EQ(io.N, 5.0f);
        EXPECT_EQ(io.bars.q2, 1);
        EXPECT_EQ(io.bars.q3, 1);
        EXPECT_NE(io.check.status, rect_status::fails);
        EXPECT_LE(io.bars.a1, 201.1f);
        EXPECT_NEAR(io.As, 1440.0f, 8.0f * 20.0f);
    }
}

// The next combination checks the arrangement first (mode 1): a lighter
// load keeps it unchanged; a heavier one that it fails is selected afresh
// from the bars it had.
TEST(BarSelect, NextCombinationChecksTheArrangementFirst)
{
    BAR_SELECT_IO io;
    io.N = 1500.0f;
    BAR_SELECT(column(300.0f, 200.0f), io);
    ASSERT_NE(io.check.status, rect_status::fails);
    const RECT_BARS first = io.bars;
    io.N = 1500.0f;
    BAR_SELECT(column(200.0f, 150.0f), io);
    EXPECT_NE(io.check.status, rect_status::fails);
    EXPECT_EQ(io.bars.a1, first.a1);
    EXPECT_EQ(io.bars.a2, first.a2);
    EXPECT_EQ(io.bars.q3, first.q3);

    io.N = 1500.0f;
    const BAR_SELECT_IN heavy = column(450.0f, 300.0f);
    BAR_SELECT(heavy, io);
    ASSERT_NE(io.check.status, rect_status::fails);
    EXPECT_GT(io.As, 4 * first.a1 + 2 * first.q2 * first.a2 + 2 * first.q3 * first.a3);
    EXPECT_NE(check(heavy, 1500.0f, io.bars), rect_status::fails);
}

// Mode 2 grows the given bars by 10 mm^2 a step until they pass.
TEST(BarSelect, GrowsGivenBars)
{
    BAR_SELECT_IO io;
    io.N = 1500.0f;
    io.mode = 2;
    io.bars = RECT_BARS{200.0f, 200.0f, 200.0f, 1, 1};
    const BAR_SELECT_IN in = column(300.0f, 200.0f);
    BAR_SELECT(in, io);
    ASSERT_NE(io.check.status, rect_status::fails);
    EXPECT_EQ(io.bars.q2, 1);
    EXPECT_EQ(io.bars.q3, 1);
    EXPECT_NE(check(in, 1500.0f, io.bars), rect_status::fails);
}

// A force beyond the squash load is carried only by steel far above ρmax:
// status 2.  A load that no arrangement passes (a moment that is not a
// number) ends within the step limit with status 0 instead of growing for
// ever, within the face counts the check's tables hold.
TEST(BarSelect, EndsWithinItsStepLimit)
{
    BAR_SELECT_IO heavy;
    heavy.N = 9000.0f;  // squash 3432 + 5 % steel 4320 = 7752 kN
    BAR_SELECT(column(100.0f, 100.0f), heavy);
    EXPECT_EQ(heavy.check.status, rect_status::above_max);

    BAR_SELECT_IO io;
    io.N = 1500.0f;
    BAR_SELECT(column(NAN, 100.0f), io);
    EXPECT_EQ(io.check.status, rect_status::fails);
    EXPECT_LE(io.bars.q2, 15);
    EXPECT_LE(io.bars.q3, 30);
}

}  // namespace
