// The contour values and the smooth curves: CAL_L, JDGXV, ADDDGD, ADD_DGX,
// DDD and DG3.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <initializer_list>
#include <cstring>

#include "geology/contours/contour_records.h"
#include "geology/contours/contour_values.h"
#include "geology/contours/smooth_curve.h"
#include "geology/contours/sufer.h"
#include "plothost/host_cell.h"
#include "support/recording_host.h"

namespace {

TEST(ContourValues, DecadeOfANumber)
{
    const struct {
        float v;
        int e;
    } cases[] = {{10.0f, 1}, {1.0f, 0}, {0.5f, -1}, {357.0f, 2}, {0.0f, 0}, {-0.02f, -2}, {9.99f, 0}};
    for (const auto& c : cases) {
        int32_t e = 99;
        CAL_L(c.v, e);
        EXPECT_EQ(e, c.e) << c.v;
    }
}

TEST(ContourValues, RoundedValuesOfARange)
{
    // 37 and 12: e = 1, a = 10, b = 30, n = 2 + 1 = 3 -> 14 values by 2.
    float v[kContourValues] = {};
    int32_t n = 0;
    JDGXV(37.0f, 12.0f, n, v);
    ASSERT_EQ(n, 14);
    for (int i = 0; i < 14; ++i) EXPECT_FLOAT_EQ(v[i], 12.0f + 2.0f * i) << i;
    // A range of nothing still ends: 9 values a tenth of a unit apart.
    JDGXV(5.0f, 5.0f, n, v);
    EXPECT_GT(n, 0);
    EXPECT_LE(n, kContourValues);
}

TEST(ContourValues, LabelPositionsKeepTheirDistance)
{
    std::memset(&CDGLABEL, 0, sizeof CDGLABEL);
    int32_t ok = -1;
    ADDDGD(3, 1.0f, 1.0f, ok);
    EXPECT_EQ(ok, 1);
    ADDDGD(3, 1.02f, 1.01f, ok);  // 0.03 away in x plus y
    EXPECT_EQ(ok, 0);
    ADDDGD(4, 1.02f, 1.01f, ok);  // another contour
    EXPECT_EQ(ok, 1);
    ADDDGD(21, 1.0f, 1.0f, ok);   // outside 1 to 20: accepted, not kept
    EXPECT_EQ(ok, 1);
    EXPECT_EQ(CDGLABEL.COUNT[2], 1);
    CDGLABEL.COUNT[4] = contour::kLabels;  // full: accepted, not kept
    ADDDGD(5, 9.0f, 9.0f, ok);
    EXPECT_EQ(ok, 1);
    EXPECT_EQ(CDGLABEL.COUNT[4], contour::kLabels);
}

TEST(SmoothCurve, SegmentStoreTakesOnlyItsCurrentLine)
{
    std::memset(&CDGLINE, 0, sizeof CDGLINE);
    ADD_DGX(0, 0, 1, 1);  // line 0: nothing
    EXPECT_EQ(CDGLINE.NSEG[0], 0);
    CDGLINE.LINE = 2;
    ADD_DGX(0, 0, 1, 1);
    EXPECT_EQ(CDGLINE.NSEG[1], 1);
    EXPECT_EQ(CDGLINE.SEG[0][1][2], 1.0f);
    CDGLINE.NSEG[1] = contour::kSegments;
    ADD_DGX(0, 0, 1, 1);
    EXPECT_EQ(CDGLINE.NSEG[1], contour::kSegments);
    CDGLINE.LINE = 51;
    ADD_DGX(0, 0, 1, 1);
}

TEST(SmoothCurve, ShortStepsDrawEachPieceAsOneSegment)
{
    // Points 1 apart with a tolerance of 10: every piece is one segment
    // from point to point.
    RecordingHost host;
    ScopedHost installed{&host};
    float x[9] = {0, 1, 2, 3, 4}, y[9] = {0, 0.5f, 0, 0.5f, 0};
    DG3(5, x, y, 0, 0, 0, 0, 0, 10.0f, 1);
    const auto lines = host.of("LINE");
    ASSERT_EQ(lines.size(), 4u);
    for (int k = 0; k < 4; ++k) {
        EXPECT_FLOAT_EQ(lines[k].r(0), static_cast<float>(k));
        EXPECT_FLOAT_EQ(lines[k].r(2), static_cast<float>(k + 1));
    }
}

TEST(SmoothCurve, LongPiecesAreCutIntoStepsThroughThePoints)
{
    // A tolerance of 1 over chords of about 10: each piece in 16 steps
    // (halved while a step is 1 or longer: 10, 5, 2.5, 1.25, 0.6), the curve
    // joined end to end and passing through every point.
    RecordingHost host;
    ScopedHost installed{&host};
    float x[8] = {0, 10, 20, 30}, y[8] = {0, 5, 0, 5};
    DG3(4, x, y, 0, 0, 0, 0, 0, 1.0f, 1);
    const auto lines = host.of("LINE");
    ASSERT_EQ(lines.size(), 3u * 16u);
    for (std::size_t k = 1; k < lines.size(); ++k) {
        EXPECT_FLOAT_EQ(lines[k].r(0), lines[k - 1].r(2));
        EXPECT_FLOAT_EQ(lines[k].r(1), lines[k - 1].r(3));
    }
    EXPECT_FLOAT_EQ(lines[15].r(2), 10.0f);
    EXPECT_FLOAT_EQ(lines[15].r(3), 5.0f);
    EXPECT_FLOAT_EQ(lines.back().r(2), 30.0f);
    for (const auto& l : lines) EXPECT_LT(std::hypot(l.r(2) - l.r(0), l.r(3) - l.r(1)), 1.0);
}

TEST(SmoothCurve, PointsInALineGiveAStraightCurve)
{
    // Five points down a vertical line: every step stays on x = 0 (a tangent
    // of (1, 0) there would swing the curve out sideways).
    RecordingHost host;
    ScopedHost installed{&host};
    float x[9] = {0, 0, 0, 0, 0}, y[9] = {0, -1, -2, -3, -4};
    DG3(5, x, y, 0, 0, 0, 0, 0, 0.2f, 1);
    const auto lines = host.of("LINE");
    ASSERT_FALSE(lines.empty());
    for (const auto& l : lines) {
        EXPECT_NEAR(l.r(0), 0.0, 1e-6);
        EXPECT_NEAR(l.r(2), 0.0, 1e-6);
    }
}

TEST(SmoothCurve, NearestSamplesOnEqualDistanceTakeTheLater)
{
    std::memset(&CDGNEAR, 0, sizeof CDGNEAR);
    CDGNEAR.TARGET[0] = 2.0f;
    CDGNEAR.BEST[0] = 1.0f;
    const float xs[] = {10, 20, 30}, ys[] = {1.5f, 2.5f, 4.0f};
    DDD(3, xs, ys);
    EXPECT_EQ(CDGNEAR.FOUND[0], 20.0f);
    EXPECT_EQ(CDGNEAR.BEST[0], 0.5f);
}

}  // namespace

namespace {

// A mesh of triangles (node numbers from 1) over nodes at X, Y.
void mesh(std::initializer_list<std::array<int, 3>> triangles, std::initializer_list<std::array<float, 2>> nodes)
{
    std::memset(&CTRIMESH, 0, sizeof CTRIMESH);
    int t = 0;
    for (const auto& tri : triangles) {
        for (int c = 0; c < 3; ++c) CTRIMESH.IT[c][t] = tri[static_cast<std::size_t>(c)];
        ++t;
    }
    CTRIMESH.NT = t;
    int n = 0;
    for (const auto& p : nodes) CTRIMESH.X[n] = p[0], CTRIMESH.Y[n++] = p[1];
}

TEST(Contours, OpenLineRunsFromBoundaryToBoundary)
{
    // A 10 x 10 square cut along its diagonal 1-3, values = x: the contour
    // 5 (moved to 5.0005) crosses the bottom edge, the diagonal and the top.
    mesh({{1, 2, 3}, {1, 3, 4}}, {{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    std::memset(&CDGLABEL, 0, sizeof CDGLABEL);
    const float f[] = {0, 10, 10, 0};
    RecordingHost host;
    ScopedHost installed{&host};
    float v = 5.0f;
    int32_t count = 0;
    SUFER(1, v, f, 0.5f, 0, count, 2);
    EXPECT_FLOAT_EQ(v, 5.0005f);
    EXPECT_EQ(count, 3);
    const auto lines = host.of("LINE");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NEAR(lines[0].r(0), 5.0005, 1e-4);
    EXPECT_NEAR(lines[0].r(1), 0.0, 1e-4);
    EXPECT_NEAR(lines[0].r(3), 5.0005, 1e-4);
    EXPECT_NEAR(lines[1].r(3), 10.0, 1e-4);
    // Both ends accepted: the label at the middle point, 5.0005 as " 5.00".
    const auto texts = host.of("TEXT");
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text(1), "5.00");
    EXPECT_NEAR(texts[0].r(4), 5.0005, 1e-4);
}

TEST(Contours, ClosedLineAroundAPeakIsSmooth)
{
    // A peak of 10 in the middle of four triangles with 0 on the ring: the
    // contour 5 is a closed loop through the spokes' midpoints.
    mesh({{1, 2, 3}, {1, 3, 4}, {1, 4, 5}, {1, 5, 2}}, {{0, 0}, {10, 0}, {0, 10}, {-10, 0}, {0, -10}});
    const float f[] = {10, 0, 0, 0, 0};
    std::memset(&CDGLINE, 0, sizeof CDGLINE);
    CDGLINE.LINE = 1;
    float v = 5.0f;
    int32_t count = 0;
    SUFER(0, v, f, 0.5f, 0, count, 0);  // stored, not drawn
    EXPECT_EQ(count, 5);  // four points and back to the first
    const int n = CDGLINE.NSEG[0];
    ASSERT_GT(n, 4);
    // The stored curve closes on itself and stays near the radius 5.
    EXPECT_NEAR(CDGLINE.SEG[0][0][0], CDGLINE.SEG[n - 1][0][2], 1e-4);
    EXPECT_NEAR(CDGLINE.SEG[0][0][1], CDGLINE.SEG[n - 1][0][3], 1e-4);
    for (int s = 0; s < n; ++s) {
        const float r = std::hypot(CDGLINE.SEG[s][0][0], CDGLINE.SEG[s][0][1]);
        EXPECT_GT(r, 3.0f);
        EXPECT_LT(r, 6.0f);
    }
}

TEST(Contours, BadNodeNumbersAreSkipped)
{
    mesh({{1, 2, 0}, {1, 2, 99999}}, {{0, 0}, {10, 0}});
    const float f[] = {0, 10};
    float v = 5.0f;
    int32_t count = -1;
    SUFER(0, v, f, 0.5f, 0, count, 2);
    EXPECT_EQ(count, 0);
}

}  // namespace
