// Curve charts: QAMP's rounded scales, the fixed scale of a chart whose
// values are all equal, and a chart's drawing calls.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "geology/charts/curve_chart.h"
#include "plothost/host_cell.h"
#include "plothost/plothost.h"
#include "support/recording_host.h"

namespace {

TEST(CurveChart, QampRoundsTheAxisTop)
{
    // 37.2: m = 3.72, p = 1, top = 4 * 10, n = 4 doubled to 8; 1.5: top 2,
    // n = 2 doubled twice; 0.85: m = 8.5, p = -1, top 0.9, n = 9.
    struct Case {
        float vmax, top, step;
    } cases[] = {{37.2f, 40.0f, 5.0f}, {1.5f, 2.0f, 0.25f}, {0.85f, 0.9f, 0.1f}, {150.0f, 200.0f, 25.0f}};
    for (const Case& c : cases) {
        float top = 0, step = 0, scale = 0;
        QAMP(13.0f, c.vmax, 0.0f, top, step, scale);
        EXPECT_FLOAT_EQ(top, c.top) << c.vmax;
        EXPECT_FLOAT_EQ(step, c.step) << c.vmax;
        EXPECT_FLOAT_EQ(scale, 13.0f / c.top) << c.vmax;
    }
    // A lower bound on the top wins.
    float top = 0, step = 0, scale = 0;
    QAMP(13.0f, 37.2f, 55.0f, top, step, scale);
    EXPECT_FLOAT_EQ(top, 55.0f);
}

TEST(CurveChart, AllEqualValuesGetAFixedScale)
{
    for (float vmax : {0.0f, -3.0f}) {
        float top = 0, step = 0, scale = 0;
        QAMP(13.0f, vmax, 0.0f, top, step, scale);
        EXPECT_FLOAT_EQ(top, 1.0f);
        EXPECT_FLOAT_EQ(step, 0.1f);
    }
}

struct Chart {
    float x[chart::kPoints * chart::kSeries] = {}, y[chart::kPoints * chart::kSeries] = {};
    int32_t n[chart::kSeries] = {};
    void put(int p, float xv, float yv)
    {
        x[(p - 1) * chart::kSeries] = xv;
        y[(p - 1) * chart::kSeries] = yv;
        n[0] = std::max(n[0], p);
    }
};

void draw(const Chart& c, int32_t smooth)
{
    char name[chart::kNameLength];
    std::memset(name, ' ', sizeof name);
    std::memcpy(name, "CHART.T", 7);
    DRW_LINE(smooth, 1, c.n, c.x, c.y, name, chart::kNameLength);
}

TEST(CurveChart, MomentChartDrawingCalls)
{
    PlotHost plot;
    RecordingHost host{&plot};
    ScopedHost installed{&host};
    // Moments 0, 30, 18 at depths 0, -1, -2 (stored negative): all x >= 0,
    // so code 2 (grid paper).  x: QAMP of 30 gives top 40, n = 4 doubled to
    // 8, step 5.  y: QAMP of 2 gives top 3, n = 3 doubled to 6, step 0.5;
    // y1 = 0, y0 = -2, ny = 4.
    Chart c;
    c.put(1, 0.0f, 0.0f);
    c.put(2, 30.0f, -1.0f);
    c.put(3, 18.0f, -2.0f);
    draw(c, 0);
    const auto names = host.names();
    ASSERT_GE(names.size(), 5u);
    EXPECT_EQ(names[0], "PARAMSCREEN");
    const auto open = host.of("OPENDRAW");
    ASSERT_EQ(open.size(), 1u);
    EXPECT_EQ(open[0].i(2), 6);
    EXPECT_EQ(host.of("SETCMDID")[0].i(0), 80800);
    const auto window = host.of("SETWINDOW")[0];
    EXPECT_FLOAT_EQ(window.r(0), 1.3f * 13.0f);
    EXPECT_FLOAT_EQ(window.r(1), 1.3f * 20.0f);
    const auto origin = host.of("SETORIGIN")[0];
    EXPECT_FLOAT_EQ(origin.r(0), 2.6f);
    EXPECT_FLOAT_EQ(origin.r(1), 4.0f);
    EXPECT_EQ(names[names.size() - 2], "ENDCHART");
    EXPECT_EQ(names.back(), "CLOSEDRAW");

    // Three point marks of radius FX / 200 at the scaled positions: x 30 of
    // 40 over 13 units, y -1 of -2..0 over 20 units.
    const auto marks = host.of("CIRCLE");
    ASSERT_EQ(marks.size(), 3u);
    EXPECT_NEAR(marks[1].r(0), 30.0 / 40.0 * 13.0, 1e-4);
    EXPECT_NEAR(marks[1].r(1), 10.0, 1e-4);
    EXPECT_NEAR(marks[1].r(2), 0.065, 1e-6);
    // The x numbers stand along the top edge (depths run downward): 0 to 40
    // by 5 is nine numbers, then the y numbers -2 to 0 by 0.5, five.
    const auto texts = host.of("TEXT");
    ASSERT_EQ(texts.size(), 9u + 5u);
    EXPECT_EQ(texts[8].text(1), "40.0");
    EXPECT_FLOAT_EQ(texts[8].r(4), 20.0f);
    EXPECT_EQ(texts[9].text(1), "-2.00");
    // Grid paper: no arrowheads.
    EXPECT_TRUE(host.of("FILLPOLY").empty());
}

TEST(CurveChart, AllZeroMomentsFinishTheChart)
{
    PlotHost plot;
    RecordingHost host{&plot};
    ScopedHost installed{&host};
    Chart c;
    for (int p = 1; p <= 5; ++p) c.put(p, 0.0f, -static_cast<float>(p));
    draw(c, 1);
    EXPECT_EQ(host.names().back(), "CLOSEDRAW");
    EXPECT_EQ(host.of("CIRCLE").size(), 5u);
}

}  // namespace

namespace {

TEST(CurveChart, LogarithmicFrameMarksDecadesAndTheirSteps)
{
    RecordingHost host;
    ScopedHost installed{&host};
    // 1 to 100 over 10 units: two decades of 5; the decade values 100, 10, 1
    // with ticks of 2t, the minor ticks of decades 1 and 10 at log10(m) of a
    // decade, numbered at m = 2 and 5 (fewer than four decades).  Then the
    // y numbers 0 to 4 (ny 4) along the y axis.
    float dxdec = 0, dir = 0;
    LOGT(1, 1.0f, 100.0f, 0.0f, 4.0f, 4, 10.0f, 8.0f, dxdec, dir);
    EXPECT_FLOAT_EQ(dxdec, 5.0f);
    EXPECT_EQ(dir, 1.0f);
    const auto texts = host.of("TEXT");
    ASSERT_EQ(texts.size(), 3u + 4u + 5u);
    EXPECT_EQ(texts[0].text(1), "100");
    EXPECT_NEAR(texts[0].r(3), 10.0, 1e-5);
    EXPECT_EQ(texts[1].text(1), "10.0");  // decade 10, then its steps 20 and 50
    EXPECT_EQ(texts[2].text(1), "20.0");
    EXPECT_NEAR(texts[2].r(3), 5.0 + 5.0 * std::log10(2.0), 1e-4);
    // Equal ends do not divide by zero decades.
    LOGT(1, 3.0f, 3.0f, 0.0f, 4.0f, 4, 10.0f, 8.0f, dxdec, dir);
    EXPECT_FLOAT_EQ(dxdec, 10.0f);
}

}  // namespace
