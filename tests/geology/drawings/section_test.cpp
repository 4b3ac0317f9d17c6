// DRAWL through the scripted user: a section across the fixture's three
// elements with its levels, bands and texts worked by hand, the ways out, and
// a section line that misses the mesh.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "geology/drawings/section.h"
#include "geology/placement/shape.h"
#include "shared/cdzdata.h"
#include "shared/cdzsect.h"
#include "site_fixture.h"

namespace {

using Section = SoilSite;

// Along y = 2 m from x = 0 to 16 m: samples 0.8 m apart lie in element 1 up
// to x = 8, in element 2 to x = 10 and in element 3 beyond.
TEST_F(Section, DrawsTheLayersAcrossThreeElements)
{
    answer({"point 0 2000", "track 8000 2000", "point 16000 2000", "key 13"});
    DRAWL(0, 2, 10.0f);

    std::vector<int> elements;
    ASSERT_EQ(CDZSECT.N, kSectionSamples);
    for (int i = 1; i <= kSectionSamples; ++i) {
        const double x = 0.8 * (i - 1);
        const int e = element_holding(static_cast<float>(x * 1000.0), 2000.0f);
        if (elements.empty() || elements.back() != e) elements.push_back(e);
        const std::vector<float> expected = site_levels(x, 2.0);
        for (int k = 1; k <= 4; ++k) EXPECT_NEAR(CDZSECT.LEV[k - 1][i - 1], expected[k - 1], 1e-4) << i << " " << k;
    }
    EXPECT_EQ(elements, (std::vector<int>{1, 2, 3}));
    EXPECT_FLOAT_EQ(CDZSECT.ZMAX, 0.0f);
    EXPECT_NEAR(CDZSECT.ZMIN, -15.2f, 1e-5);
    const double h = 197.6;  // 15.2 * 1.3 * 10
    EXPECT_NEAR(CDZSECT.H, h, 1e-3);

    // The line followed the cursor in exclusive-or mode, then stands in 104.
    const auto xor_mode = host->of("XORMODE");
    ASSERT_EQ(xor_mode.size(), 2u);
    EXPECT_EQ(xor_mode[0].i(0), 1);
    EXPECT_EQ(xor_mode[1].i(0), 0);
    EXPECT_EQ(host->of("GETPOINT2").size(), 3u);
    EXPECT_EQ(host->of("WAITKEY").size(), 1u);
    EXPECT_EQ(host->of("OPENFILE").at(0).text(1), "$.T");
    EXPECT_TRUE(drawn("SETCOLOR").at(0).i(0) == 15);  // no drawing colour of its own

    // Levels of the first sample (one decimal) left, of the last (two) right.
    std::vector<std::string> left, right;
    std::vector<double> left_y, right_y;
    for (const LoggedCall& t : drawn("TEXT")) {
        if (t.text(1) == "0.00") continue;
        EXPECT_NEAR(t.r(5), h / 50, 1e-4);
        if (t.i(7) == 1) {
            EXPECT_NEAR(t.r(3), h / 3, 1e-3);
            left.push_back(t.text(1));
            left_y.push_back(t.r(4));
        } else {
            EXPECT_NEAR(t.r(3), h * 4 / 3, 1e-3);
            right.push_back(t.text(1));
            right_y.push_back(t.r(4));
        }
    }
    EXPECT_EQ(left, (std::vector<std::string>{"   0.0", "  -2.0", "  -6.0", " -15.2"}));
    EXPECT_EQ(right, (std::vector<std::string>{" -1.60", " -3.60", " -9.20", "-15.20"}));
    const double ly[] = {0, -20, -60, -152}, ry[] = {-16, -36, -92, -152};
    for (std::size_t k = 0; k < 4; ++k) {
        EXPECT_NEAR(left_y.at(k), ly[k], 1e-3);
        EXPECT_NEAR(right_y.at(k), ry[k], 1e-3);
    }

    // Each layer a band of 42 points hatched by its soil code: along its
    // bottom from the first sample to the last, back along its top.
    const auto bands = drawn("HATCHPOLY");
    ASSERT_EQ(bands.size(), 3u);
    const int patterns[3] = {3, 4, 20};
    for (int l = 1; l <= 3; ++l) {
        const LoggedCall& b = bands[static_cast<std::size_t>(l - 1)];
        const std::vector<double> x = b.array(1), y = b.array(2);
        ASSERT_EQ(x.size(), 42u);
        for (int i = 1; i <= kSectionSamples; ++i) {
            const double xi = h / 3 + (i - 1) * h / 20;
            const std::vector<float> z = site_levels(0.8 * (i - 1), 2.0);
            EXPECT_NEAR(x[static_cast<std::size_t>(i - 1)], xi, 1e-3);
            EXPECT_NEAR(y[static_cast<std::size_t>(i - 1)], z[static_cast<std::size_t>(l)] * 10.0, 1e-3);
            EXPECT_NEAR(x[static_cast<std::size_t>(42 - i)], xi, 1e-3);
            EXPECT_NEAR(y[static_cast<std::size_t>(42 - i)], z[static_cast<std::size_t>(l - 1)] * 10.0, 1e-3);
        }
        EXPECT_EQ(b.i(3), patterns[l - 1]);
        EXPECT_EQ(b.i(5), l);
        EXPECT_DOUBLE_EQ(b.r(4), 1.0);
    }
    // The four level lines of 20 segments each, then the two edges.
    const auto lines = drawn("LINE");
    ASSERT_EQ(lines.size(), 80u + 2u + 4u);  // and the four lines of the mark of 0.00
    const LoggedCall& left_edge = lines[80];
    EXPECT_NEAR(left_edge.r(0), h / 3, 1e-3);
    EXPECT_NEAR(left_edge.r(1), 0.0, 1e-3);
    EXPECT_NEAR(left_edge.r(3), -152.0, 1e-3);
    const LoggedCall& right_edge = lines[81];
    EXPECT_NEAR(right_edge.r(0), 1.333 * h, 1e-3);
    EXPECT_NEAR(right_edge.r(1), -16.0, 1e-3);
    EXPECT_NEAR(right_edge.r(3), -152.0, 1e-3);

    const auto titles = drawn("HZTEXT");
    ASSERT_EQ(titles.size(), 1u);
    EXPECT_EQ(titles[0].text(1), utf8(u8"地质剖面图"));
    EXPECT_NEAR(titles[0].r(3), 5 * h / 8, 1e-3);
    EXPECT_NEAR(titles[0].r(5), h / 30, 1e-4);
    // The mark of 0.00 a quarter across the section, its text h/30 high.
    const LoggedCall zero = drawn("TEXT").back();
    EXPECT_EQ(zero.text(1), "0.00");
    EXPECT_NEAR(zero.r(3), h / 3 + h / 4, 1e-3);
    EXPECT_NEAR(zero.r(5), h / 30, 1e-4);
}

TEST_F(Section, AnEmptySampleTakesTheLevelsOfTheNextSampleAfterIt)
{
    // Borehole 2 at (10, 0) m with every level 0.0: along y = 0 the sample at
    // x = 10 is empty, those at 9 and 11 are a tenth of boreholes 1 and 3.
    for (int l = 0; l <= 3; ++l) CDZDATA.Z[l][1] = 0.0f;
    answer({"point 0 0", "point 20000 0", "key 13"});
    DRAWL(0, 2, 10.0f);
    const float after[4] = {-0.2f, -0.4f, -1.0f, -1.5f};
    for (int k = 1; k <= 4; ++k) {
        EXPECT_NEAR(CDZSECT.LEV[k - 1][11], after[k - 1], 1e-5) << k;
        EXPECT_FLOAT_EQ(CDZSECT.LEV[k - 1][10], CDZSECT.LEV[k - 1][11]) << k;
        EXPECT_NEAR(CDZSECT.LEV[k - 1][9], 0.1f * site_levels(0.0, 0.0)[static_cast<std::size_t>(k - 1)], 1e-5) << k;
    }
    EXPECT_FLOAT_EQ(CDZSECT.ZMAX, 0.0f);
    EXPECT_FLOAT_EQ(CDZSECT.ZMIN, -15.0f);
}

TEST_F(Section, FillsTheBandsInModeOne)
{
    answer({"point 0 2000", "point 16000 2000", "key 13"});
    DRAWL(1, 1, 10.0f);
    const auto fills = drawn("FILLPOLY");
    ASSERT_EQ(fills.size(), 3u);
    EXPECT_EQ(fills[0].i(0), 42);
    EXPECT_EQ(fills[0].i(3), 1);
    EXPECT_TRUE(drawn("HATCHPOLY").empty());
    EXPECT_TRUE(drawn("HZTEXT").empty());
    EXPECT_EQ(drawn("PANELMODE").at(0).i(0), 1);
}

TEST_F(Section, EscAtEitherEndDrawsNothing)
{
    for (const bool at_start : {true, false}) {
        host->clear();
        if (at_start) answer({"esc"});
        else answer({"point 0 2000", "track 5000 2000", "esc"});
        DRAWL(0, 2, 10.0f);
        EXPECT_TRUE(host->of("OPENFILE").empty()) << at_start;
        const auto xor_mode = host->of("XORMODE");
        if (at_start) EXPECT_TRUE(xor_mode.empty());
        else {
            ASSERT_EQ(xor_mode.size(), 2u);
            EXPECT_EQ(xor_mode.back().i(0), 0);
        }
    }
}

TEST_F(Section, ALineOutsideTheMeshDrawsNothingAndSaysSo)
{
    answer({"point 100000 100000", "point 120000 100000", "key 13", "key 13"});
    DRAWL(0, 2, 10.0f);
    EXPECT_TRUE(host->of("OPENFILE").empty());
    EXPECT_TRUE(host->of("HATCHPOLY").empty());
    EXPECT_EQ(prompts().back(), utf8(u8"剖面线不经过地质网格,不画剖面 \\"));
    EXPECT_EQ(host->of("WAITKEY").size(), 2u);
}

} // namespace
