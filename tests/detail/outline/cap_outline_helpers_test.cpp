// The small helpers of the cap details: rotated axes, arcs through two
// points, angle conversion, the ascending sort and the dash patterns.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "detail/annotation/dash_define.h"
#include "detail/common/detail_geometry.h"
#include "detail/outline/sort_real.h"
#include "plothost/host_cell.h"
#include "plothost/plothost.h"
#include "support/recording_host.h"

namespace {

// ROTPT gives a fixed point's coordinates in axes turned by the angle: xr = x cos + y sin, yr = -x
// sin + y cos. Hence yr is negative for a point on the x axis: (2, 0) in axes turned by 30 degrees
// becomes (1.732, -1).
TEST(RotatedAxes, PointInTurnedAxes)
{
    float xr = 0.0f, yr = 0.0f;
    ROTPT(kDetailPi / 2, 1.0f, 0.0f, xr, yr);
    EXPECT_NEAR(xr, 0.0f, 1e-6);
    EXPECT_NEAR(yr, -1.0f, 1e-6);
    ROTPT(0.0f, 3.0f, 4.0f, xr, yr);
    EXPECT_EQ(xr, 3.0f);
    EXPECT_EQ(yr, 4.0f);
    ROTPT(kDetailPi / 6, 2.0f, 0.0f, xr, yr);
    EXPECT_NEAR(xr, std::sqrt(3.0f), 1e-5);
    EXPECT_NEAR(yr, -1.0f, 1e-5);
}

TEST(AngleConversion, UsesTheDetailPi)
{
    EXPECT_FLOAT_EQ(RAD2DEG(kDetailPi), 180.0f);
    EXPECT_FLOAT_EQ(DEG2RAD(180.0f), 3.1415925f);
    EXPECT_NEAR(RAD2DEG(1.0f), 57.29578f, 1e-4);
    EXPECT_NEAR(DEG2RAD(90.0f), 1.5707963f, 1e-6);
}

// Two end points and the signed height h of the arc over their chord, then the expected centre,
// angles in degrees and radius. A positive h bulges to the left of the direction 1 -> 2. With half
// chord c the radius is (c * c + h * h) / (2 |h|): for c = 100 and h = 50 that is 12500 / 100 =
// 125.
struct ArcCase {
    std::string name;
    float x1, y1, x2, y2, h;
    float xc, yc, a1, a2, r;
};

// GoogleTest finds this by argument-dependent lookup and prints the name for a failed case instead
// of the raw bytes of the struct.
void PrintTo(const ArcCase& c, std::ostream* os) { *os << c.name; }

class ArcThroughTwoPoints : public ::testing::TestWithParam<ArcCase> {};

TEST_P(ArcThroughTwoPoints, CentreAnglesAndRadius)
{
    const ArcCase& c = GetParam();
    PlotHost plot;
    ScopedHost installed(&plot);
    float xc = 0.0f, yc = 0.0f, a1 = 0.0f, a2 = 0.0f, r = 0.0f;
    ARC2P(c.x1, c.y1, c.x2, c.y2, c.h, xc, yc, a1, a2, r);
    EXPECT_NEAR(xc, c.xc, 1e-3);
    EXPECT_NEAR(yc, c.yc, 1e-3);
    EXPECT_NEAR(a1, c.a1, 1e-3);
    EXPECT_NEAR(a2, c.a2, 1e-3);
    EXPECT_NEAR(r, c.r, 1e-3);
    // Holds for each case, also where the arc crosses zero degrees.
    EXPECT_LE(a1, a2);
}

// The centre lies |r| - |h| from the middle of the chord, opposite the bulge: 125 - 50 = 75. In
// the last case point 2 is seen from (-75, 0) at 306.8699 degrees and point 1 at 53.1301, so the
// start becomes -53.1301. The names also serve as test name suffixes and must be unique and free
// of blanks.
INSTANTIATE_TEST_SUITE_P(
    Chords, ArcThroughTwoPoints,
    ::testing::Values(
        ArcCase{"HalfCircle", -100, 0, 100, 0, 100, 0, 0, 0, 180, 100},
        // Centre right of the direction 1 -> 2; the arc from point 2 to point 1.
        ArcCase{"BulgeLeft", -100, 0, 100, 0, 50, 0, -75, 36.8699f, 143.1301f, 125},
        ArcCase{"BulgeRight", -100, 0, 100, 0, -50, 0, 75, 216.8699f, 323.1301f, 125},
        ArcCase{"Upward", 0, -100, 0, 100, 50, 75, 0, 126.8699f, 233.1301f, 125},
        // The start angle is brought below the end angle.
        ArcCase{"AcrossZeroDegrees", 0, 100, 0, -100, 50, -75, 0, -53.1301f, 53.1301f, 125}),
    [](const auto& info) { return info.param.name; });

TEST(ArcThroughTwoPoints, DegenerateChordGivesNoArc)
{
    RecordingHost host;
    ScopedHost installed(&host);
    struct Degenerate {
        float x1, y1, x2, y2, h;
    };
    // Coincident points, a flat arc, both together, and a height that is not zero but too small:
    // 500 * 500 / 2.0e-38 is about 1.25e43, beyond the largest float of about 3.4e38. A test for h
    // == 0 alone would miss the last one.
    for (const Degenerate& d : {Degenerate{10, 20, 10, 20, 5}, Degenerate{0, 0, 100, 0, 0},
                                Degenerate{5, 5, 5, 5, 0}, Degenerate{0, 0, 1000, 0, 1.0e-38f}}) {
        // Started at -1 so that the zeros below show that each output is written even when there
        // is no arc.
        float xc = -1.0f, yc = -1.0f, a1 = -1.0f, a2 = -1.0f, r = -1.0f;
        ARC2P(d.x1, d.y1, d.x2, d.y2, d.h, xc, yc, a1, a2, r);
        EXPECT_EQ(r, 0.0f);
        EXPECT_EQ(a1, 0.0f);
        EXPECT_EQ(a2, 0.0f);
        // Without an arc the centre falls back to the middle of the chord.
        EXPECT_EQ(xc, (d.x1 + d.x2) / 2);
        EXPECT_EQ(yc, (d.y1 + d.y2) / 2);
    }
    EXPECT_TRUE(host.calls.empty());
}

struct SortCase {
    std::vector<float> in, out;
};

class AscendingSort : public ::testing::TestWithParam<SortCase> {};

TEST_P(AscendingSort, SortsInPlace)
{
    std::vector<float> a = GetParam().in;
    a.push_back(-999.0f);  // beyond N: untouched
    const int32_t n = static_cast<int32_t>(GetParam().in.size());
    // The extra element also keeps data() pointing at real storage for the empty list, where n is
    // 0.
    SORTREAL(a.data(), n);
    std::vector<float> want = GetParam().out;
    want.push_back(-999.0f);
    EXPECT_EQ(a, want);
}

// Covers repeated values, which must all survive (three 5s in, three 5s out), a reversed list, and
// lists of one and no elements.
INSTANTIATE_TEST_SUITE_P(Lists, AscendingSort,
                         ::testing::Values(SortCase{{3, 1, 2}, {1, 2, 3}},
                                           SortCase{{5, 5, -1, 5, 0}, {-1, 0, 5, 5, 5}},
                                           SortCase{{2, 1}, {1, 2}},
                                           SortCase{{1}, {1}},
                                           SortCase{{}, {}},
                                           SortCase{{9, 7, 5, 3, 1}, {1, 3, 5, 7, 9}}));

TEST(DashPatterns, DefinesLineTypesTwoAndThreeForTheScale)
{
    RecordingHost host;
    ScopedHost installed(&host);
    DEFDASH(10.0f);
    const auto defs = host.of("DEFLTYPE");
    ASSERT_EQ(defs.size(), 2u);
    EXPECT_EQ(defs[0].i(0), 2);
    // Each length is a fixed multiple of the scale: 30, -3, 2, -3 for type 2, and 3, -2, 3, -2 for
    // type 3.
    EXPECT_EQ(defs[0].array(2), (std::vector<double>{300, -30, 20, -30}));
    EXPECT_EQ(defs[1].i(0), 3);
    EXPECT_EQ(defs[1].array(2), (std::vector<double>{30, -20, 30, -20}));
}

}  // namespace
