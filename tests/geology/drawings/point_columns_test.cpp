// DRAWP through the scripted user: a column at a borehole and one between
// boreholes, worked by hand from the fixture's levels, and a pick past the
// point list's size.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "geology/drawings/point_columns.h"
#include "shared/cdzsect.h"
#include "shared/ckfdat.h"
#include "site_fixture.h"

namespace {

using PointColumns = SoilSite;

// The fixture's levels at borehole 2 and at (4, 2) m.
const float kAtBorehole[4] = {-1.0f, -3.0f, -8.0f, -15.0f};

TEST_F(PointColumns, DrawsAColumnAtABoreholeAndOneBetweenBoreholes)
{
    answer({"point 10000 0", "point 4000 2000", "esc"});
    DRAWP(0, 2, 10.0f);

    const std::vector<float> between = site_levels(4.0, 2.0);  // -0.4 -2.4 -6.8 -15.2
    ASSERT_EQ(CDZSECT.N, 2);
    for (int k = 1; k <= 4; ++k) {
        EXPECT_FLOAT_EQ(CDZSECT.LEV[k - 1][0], kAtBorehole[k - 1]) << k;
        EXPECT_NEAR(CDZSECT.LEV[k - 1][1], between[k - 1], 1e-5) << k;
        // The last column stays as the current soil column.
        EXPECT_NEAR(CKFDAT.LAYLEV.get(k), between[k - 1], 1e-5) << k;
    }
    EXPECT_NEAR(CKFDAT.LAYLEV2, -0.9, 1e-5);
    EXPECT_FLOAT_EQ(CDZSECT.ZMAX, -0.4f);
    EXPECT_FLOAT_EQ(CDZSECT.ZMIN, -15.2f);
    // h = 14.8 * 1.3 * 10.
    const double h = 192.4;
    EXPECT_NEAR(CDZSECT.H, h, 1e-3);

    // The drawing "$.T" on unit 88, a drawing of its own.
    const auto open = host->of("OPENFILE");
    ASSERT_EQ(open.size(), 1u);
    EXPECT_EQ(open[0].i(0), 88);
    EXPECT_EQ(open[0].text(1), "$.T");
    EXPECT_EQ(drawn("PANELMODE").at(0).i(0), 0);
    EXPECT_EQ(drawn("SETCMDID").at(0).i(0), 10108);
    EXPECT_EQ(drawn("SETCOLOR").at(0).i(0), 115);
    const LoggedCall window = drawn("SETWINDOW").at(0);
    EXPECT_NEAR(window.r(0), h * 4 / 3 * 1.2, 1e-3);
    EXPECT_NEAR(window.r(1), h * 1.2, 1e-3);
    EXPECT_EQ(window.i(2), 1000);
    EXPECT_NEAR(drawn("SETORIGIN").at(0).r(1), 0.15 * h + 152.0, 1e-3);

    // Each layer hatched inside its column: h/3 to h/3 + h/2, then to 4h/3.
    const auto hatches = drawn("HATCHPOLY");
    ASSERT_EQ(hatches.size(), 6u);
    const double edges[3] = {h / 3, h / 3 + h / 2, 4 * h / 3};
    const int patterns[3] = {3, 4, 20};
    for (int c = 0; c < 2; ++c) {
        const float* levels = c == 0 ? kAtBorehole : between.data();
        for (int l = 0; l < 3; ++l) {
            const LoggedCall& q = hatches[static_cast<std::size_t>(3 * c + l)];
            const std::vector<double> x = q.array(1), y = q.array(2);
            ASSERT_EQ(x.size(), 4u);
            EXPECT_NEAR(x[0], edges[c], 1e-3);
            EXPECT_NEAR(x[1], edges[c + 1], 1e-3);
            EXPECT_NEAR(y[0], levels[l] * 10.0, 1e-3) << c << " " << l;
            EXPECT_NEAR(y[2], levels[l + 1] * 10.0, 1e-3) << c << " " << l;
            EXPECT_EQ(q.i(3), patterns[l]);
            EXPECT_EQ(q.i(5), l + 1);
            EXPECT_DOUBLE_EQ(q.r(4), 1.0);
        }
    }

    // Level ticks left of the first column and right of the last: t =
    // 10 * min(5/3, 14.8/50) = 2.96, labels from 0.0 down by 5 to -10.0.
    std::vector<std::string> left, right, numbers;
    for (const LoggedCall& t : drawn("TEXT")) {
        const std::string s = t.text(1);
        if (s.size() == 6 && t.i(7) == 1) {
            EXPECT_NEAR(t.r(3), h / 3 - 2.96, 1e-3);
            left.push_back(s);
        } else if (s.size() == 6 && t.i(7) == 3) {
            EXPECT_NEAR(t.r(3), 4 * h / 3 + 2.96, 1e-3);
            right.push_back(s);
        } else if (s.size() == 2) {
            numbers.push_back(s);
            EXPECT_NEAR(t.r(5), h / 40, 1e-4);
            EXPECT_EQ(t.i(7), 2);
            EXPECT_EQ(t.i(8), 1);
        }
    }
    const std::vector<std::string> labels{"   0.0", "  -5.0", " -10.0"};
    EXPECT_EQ(left, labels);
    EXPECT_EQ(right, labels);
    EXPECT_EQ(numbers, (std::vector<std::string>{" 1", " 2"}));
    const auto texts = drawn("TEXT");
    EXPECT_NEAR(texts.back().r(4), -4.0, 1e-4);  // the last column's number on its top

    // The title under the drawing, in the colour the columns leave (211).
    const auto titles = drawn("HZTEXT");
    ASSERT_EQ(titles.size(), 1u);
    EXPECT_EQ(titles[0].text(1), utf8(u8"点地质柱状图"));
    EXPECT_NEAR(titles[0].r(3), 5 * h / 8, 1e-3);
    EXPECT_NEAR(titles[0].r(4), -152.0, 1e-3);
    EXPECT_NEAR(titles[0].r(5), h / 30, 1e-4);
    EXPECT_EQ(drawn("SETCOLOR").back().i(0), 211);
}

TEST_F(PointColumns, PartOfASheetHasNoTitleAndOneColumnTicksOnTheLeft)
{
    answer({"point 10000 0"});
    DRAWP(1, 1, 10.0f);
    EXPECT_EQ(drawn("PANELMODE").at(0).i(0), 1);
    EXPECT_TRUE(drawn("HZTEXT").empty());
    // Filled layers, no hatch; every tick label on the left.
    EXPECT_TRUE(drawn("HATCHPOLY").empty());
    for (const LoggedCall& t : drawn("TEXT"))
        if (t.text(1).size() == 6) {
            EXPECT_EQ(t.i(7), 1);
        }
}

TEST_F(PointColumns, NoPointNoDrawing)
{
    answer({"key 5", "esc"});
    DRAWP(0, 2, 10.0f);
    EXPECT_TRUE(host->of("OPENFILE").empty());
    EXPECT_EQ(host->of("GETPOINT").size(), 2u);  // another key picks again
}

TEST_F(PointColumns, APickPastTheListsSizeEndsThePickingWithAMessage)
{
    for (int i = 0; i < kMostPoints + 1; ++i) plot->script().push("point " + std::to_string(500 * i) + " 1000");
    answer({"key 13", "point 9000 1000"});
    DRAWP(0, 2, 10.0f);
    EXPECT_EQ(CDZSECT.N, kMostPoints);
    EXPECT_EQ(host->of("GETPOINT").size(), static_cast<std::size_t>(kMostPoints + 1));
    EXPECT_EQ(prompts().back(), utf8(u8"最多点取20个位置,多点的位置不画 \\"));
    EXPECT_EQ(host->of("WAITKEY").size(), 1u);
    EXPECT_EQ(host->of("OPENFILE").size(), 1u);
    EXPECT_EQ(drawn("HATCHPOLY").size(), static_cast<std::size_t>(3 * kMostPoints));
    EXPECT_FALSE(plot->script().spent());  // the pick after the message is not taken
}

TEST_F(PointColumns, TwentyPicksThenEscGiveNoMessage)
{
    for (int i = 0; i < kMostPoints; ++i) plot->script().push("point " + std::to_string(500 * i) + " 1000");
    answer({"esc"});
    DRAWP(0, 2, 10.0f);
    EXPECT_EQ(CDZSECT.N, kMostPoints);
    EXPECT_TRUE(host->of("WAITKEY").empty());
}

} // namespace
