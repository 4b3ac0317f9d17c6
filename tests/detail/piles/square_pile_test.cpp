// The square-pile standard detail through the recording host: the head
// mesh by the side, the overview with its node spans, the second bar set,
// the layer adjustment, node lists beyond their limit, and the break line.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "detail/piles/pile_detail.h"
#include "detail/piles/pile_fixture.h"
#include "detail/piles/square_pile.h"

namespace {

using namespace pile_test;

constexpr float kS = 30.0f;

class SquarePile : public PileDrawing {
protected:
    // Side A, length LEN, bars D1 and D2, stirrups 6 @ 200, the nodes.
    void draw(float a, float len, float d2, std::vector<float> nodes, float code = 1)
    {
        std::vector<std::pair<int, float>> cells{{1, code}, {2, a}, {3, len}, {4, 16}, {5, d2}, {6, 6.2f},
                                                 {8, static_cast<float>(nodes.size())}};
        for (std::size_t i = 0; i < nodes.size() && i < 31; ++i) cells.push_back({9 + static_cast<int>(i), nodes[i]});
        set_row(cells);
        DRW_PILEDT(1, kS, 0.0f);
    }
    long discs_of(double r) const
    {
        return std::ranges::count_if(host_.of("DISC"), [r](const LoggedCall& c) { return near(c.r(2), r); });
    }
    // The texts of the overview's two rows (y = yT + 200 and yT + 400).
    std::vector<std::string> overview_row(float a, double above) const
    {
        std::vector<std::string> out;
        const double y = a / 10.0 - 3400.0 + above;
        for (const Text& t : texts())
            if (near(t.y, y)) out.push_back(t.text);
        return out;
    }
};

TEST_F(SquarePile, ASquareCodeDrawsTheStandardSheetAndNothingOfTheRoundDetail)
{
    draw(400, 18000, 16, {6000, 12000}, 301);
    EXPECT_TRUE(texts_trimmed("1 - 1").empty());
    EXPECT_EQ(count("CIRCLE"), 2);   // the two node circles of the overview
}

TEST_F(SquarePile, TheOverviewShowsTheNodeSpansAndTheOverallLength)
{
    draw(400, 18000, 16, {6000, 12000});
    std::vector<std::string> spans = overview_row(400, 200);
    std::ranges::sort(spans);
    EXPECT_EQ(spans, (std::vector<std::string>{" 6000", " 6000", " 6000"}));
    EXPECT_EQ(overview_row(400, 400), (std::vector<std::string>{"18000"}));
    EXPECT_EQ(texts_trimmed("13700").size(), 1u);   // the length between the two full-size ends
}

TEST_F(SquarePile, TheHeadMeshFollowsTheSide)
{
    for (const float a : {400.0f, 449.0f}) {
        host_.clear();
        draw(a, 12000, 16, {});
        EXPECT_EQ(discs_of(10), 21) << a;   // three rows of m + 1 = 7
        // 7 plan lines each way, 50 apart.
        long across = 0, along = 0;
        for (const Line& l : lines()) {
            if (near(l.x1, 4 * a - 20) && near(l.x2, 4 * a + 320)) ++across;
            if (near(l.y1, -2020) && near(l.y2, 300 - 1980)) ++along;
        }
        EXPECT_EQ(across, 7) << a;
        EXPECT_EQ(along, 7) << a;
    }
}

TEST_F(SquarePile, WithoutASecondBarSetNoDiamondNoMidSideBarsNoCentreBar)
{
    draw(400, 12000, 16, {}); 
    const long with = count("POLYLINE");
    const long dots = count("DISC");
    const long labels = static_cast<long>(texts().size());
    host_.clear();
    draw(400, 12000, 0, {});
    EXPECT_EQ(count("POLYLINE"), with - 1);      // the diamond
    EXPECT_EQ(count("DISC"), dots - 4);          // the mid-side bars
    EXPECT_EQ(static_cast<long>(texts().size()), labels - 2);
    for (const Line& l : lines()) EXPECT_FALSE(near(l.y1, 0) && near(l.y2, 0) && near(l.x1, 1000)) << l.x2;
}

// Under the two full-size ends the chain and the part between them add up to
// the overall length: for a 12 m pile of side 400 the head's 200 + 800 + 1000,
// the 7700 between the ends and the tip's 1000 + 600 + 100 + 600 up to the
// tip's point give 12000; the tip rod's 100 beyond the point stands outside
// the overall line.
TEST_F(SquarePile, TheLengthChainAddsUpToTheOverallLength)
{
    draw(400, 12000, 16, {});
    const double h = 200.0, chain_y = -400.0 - h, overall_y = -1000.0 - h;
    double from = 1e9, to = -1e9;
    for (const Line& l : lines())
        if (near(l.y1, overall_y) && near(l.y2, overall_y)) from = std::min({from, l.x1, l.x2}), to = std::max({to, l.x1, l.x2});
    ASSERT_LT(from, to);
    double sum = 0.0;
    for (const LoggedCall& d : host_.of("DIMLINE"))
        if (near(d.r(5), chain_y) && d.r(4) >= from - 0.5 && d.r(6) <= to + 0.5) sum += std::stod(d.text(1));
    const std::vector<Text> between = texts_trimmed("7700");
    ASSERT_EQ(between.size(), 1u);
    EXPECT_NEAR(sum + 7700.0, 12000.0, 0.5);
    EXPECT_NEAR(to, 4000.0, 0.5);   // the tip's point
    EXPECT_EQ(texts_trimmed("12000").size(), 2u);   // the overall length, and again in the overview
}

TEST_F(SquarePile, ALayeredRowWithoutGeologyIsTenMetresLonger)
{
    CKFDAT.DZSWITCH = 0;
    draw(400, 12000, 16, {}, 201);
    EXPECT_EQ(overview_row(400, 400), (std::vector<std::string>{"22000"}));
}

TEST_F(SquarePile, WithoutNodesOnlyTheOverallLengthIsWritten)
{
    draw(400, 12000, 16, {});
    EXPECT_TRUE(overview_row(400, 200).empty());
    EXPECT_EQ(overview_row(400, 400), (std::vector<std::string>{"12000"}));
    EXPECT_EQ(count("CIRCLE"), 0);
}

TEST_F(SquarePile, MoreThanFiveNodesAreDrawnUpToTheFifthWithAMessage)
{
    draw(400, 24000, 16, {3000, 6000, 9000, 12000, 15000, 18000, 21000});
    EXPECT_EQ(count("CIRCLE"), 5);
    EXPECT_EQ(messages().size(), 1u);
    // Spans 3000 (top), four between nodes, 9000 from the fifth to the tip.
    EXPECT_EQ(overview_row(400, 200).size(), 6u);
    EXPECT_EQ(texts_trimmed("9000").size(), 1u);
}

TEST_F(SquarePile, ASideOutOfRangeDrawsNothing)
{
    for (const float a : {0.0f, -400.0f, 1e9f}) {
        host_.clear();
        draw(a, 12000, 16, {});
        EXPECT_TRUE(host_.calls.empty()) << a;
    }
}

// The break-line symbol upright (BRK_LINE) and lying (BRK_LINEV): one
// polyline of six points with the pen (5, 1, 1, 7, 1), the lying one the
// upright one with x and y exchanged.
struct BreakCase {
    const char* name;
    void (*draw)(const float&, const float&, const float&, const float&);
    float a1, a2, c, h;
    std::vector<double> x, y;
};
void PrintTo(const BreakCase& b, std::ostream* os) { *os << b.name; }

class BreakSymbol : public ::testing::TestWithParam<BreakCase> {};

TEST_P(BreakSymbol, SixPointsAroundTheMiddle)
{
    const BreakCase& b = GetParam();
    PlotHost plot;
    RecordingHost host(&plot);
    ScopedHost scoped(&host);
    b.draw(b.a1, b.a2, b.c, b.h);
    EXPECT_EQ(host.names(), (std::vector<std::string>{"SETPEN", "POLYLINE"}));
    const std::vector<LoggedCall> p = host.of("POLYLINE");
    ASSERT_EQ(p.size(), 1u);
    EXPECT_EQ(p[0].i(0), 6);
    EXPECT_EQ(p[0].array(1), b.x);
    EXPECT_EQ(p[0].array(2), b.y);
    const LoggedCall pen = host.of("SETPEN").at(0);
    EXPECT_EQ((std::vector<long long>{pen.i(0), pen.i(1), pen.i(2), pen.i(3), pen.i(4)}),
              (std::vector<long long>{5, 1, 1, 7, 1}));
}

INSTANTIATE_TEST_SUITE_P(
    UprightAndLying, BreakSymbol,
    ::testing::Values(BreakCase{"Upright", BRK_LINE, 0, 100, 50, 1, {50, 50, 52, 48, 50, 50}, {-6, 49, 49.5, 50.5, 51, 106}},
                      BreakCase{"Lying", BRK_LINEV, 0, 100, 50, 1, {-6, 49, 49.5, 50.5, 51, 106}, {50, 50, 52, 48, 50, 50}},
                      BreakCase{"LyingAtSizeTwo", BRK_LINEV, -200, 200, -30, 2, {-212, -2, -1, 1, 2, 212},
                                {-30, -30, -26, -34, -30, -30}},
                      BreakCase{"LyingRightToLeft", BRK_LINEV, 300, 100, 0, 10, {240, 190, 195, 205, 210, 160},
                                {0, 0, 20, -20, 0, 0}}),
    [](const ::testing::TestParamInfo<BreakCase>& info) { return std::string(info.param.name); });

} // namespace
