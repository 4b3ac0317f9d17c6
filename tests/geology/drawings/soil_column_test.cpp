// SOIL_COL and DZ_INDEX: layer fills and hatches, level ticks and the mark
// of level 0.00 as the host is asked to draw them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <variant>
#include <vector>

#include "geology/drawings/soil_codes.h"
#include "geology/drawings/soil_column.h"
#include "host/ph.h"
#include "plothost/draw_fixture.h"
#include "plothost/host_cell.h"
#include "plothost/text_layout.h"
#include "support/recording_host.h"

namespace {

TEST(HatchPattern, FollowsTheSoilCode)
{
    const int codes[][2] = {{1, 3},   {2, 7},   {3, 7},   {4, 4},   {5, 4},   {6, 8},   {71, 18},
                            {73, 20}, {75, 22}, {76, 24}, {77, 23}, {78, 26}, {79, 27}, {82, 29}};
    for (const auto& [code, pattern] : codes) {
        int32_t p = -5;
        DZ_INDEX(code, p);
        EXPECT_EQ(p, pattern) << code;
    }
    for (const int code : {0, 7, 70, 80, 81, 83, 84, 100}) {
        int32_t p = 11;
        DZ_INDEX(code, p);
        EXPECT_EQ(p, 11) << code;
    }
}

class SoilColumn : public ::testing::Test {
protected:
    RecordingHost host;
    ScopedHost installed{&host};
};

TEST_F(SoilColumn, FillsEightLayersInTheSevenColours)
{
    const float levels[9] = {0.0f, -1.0f, -2.0f, -3.0f, -4.0f, -5.0f, -6.0f, -7.0f, -8.0f};
    const int32_t codes[8] = {1, 1, 1, 1, 1, 1, 1, 1};
    SOIL_COL(8, levels, 0.0f, 50.0f, -8.0f, 0.0f, 5.0f, 1, 1, codes, 10.0f);
    std::vector<long long> colours;
    long long colour = -1;
    for (const LoggedCall& c : host.calls) {
        if (c.op == "SETCOLOR") colour = c.i(0);
        if (c.op == "RECT" && c.r(0) == 0.0 && c.r(2) == 50.0) {
            colours.push_back(colour);
            EXPECT_EQ(c.i(4), 1);
            EXPECT_DOUBLE_EQ(c.r(1), levels[colours.size() - 1] * 10.0);
            EXPECT_DOUBLE_EQ(c.r(3), levels[colours.size()] * 10.0);
        }
    }
    EXPECT_EQ(colours, (std::vector<long long>{1, 2, 3, 4, 5, 6, 7, 1}));
    EXPECT_TRUE(host.of("HATCHPOLY").empty());
}

TEST_F(SoilColumn, OutlinesAndHatchesEachLayerInModeTwo)
{
    const float levels[3] = {-0.5f, -2.0f, -9.0f};
    const int32_t codes[2] = {4, 81};
    SOIL_COL(2, levels, 10.0f, 30.0f, -9.0f, -0.5f, 5.0f, 0, 2, codes, 10.0f);
    const auto hatches = host.of("HATCHPOLY");
    ASSERT_EQ(hatches.size(), 2u);
    // Layer 1: the quadrilateral (10,-5) (30,-5) (30,-20) (10,-20), pattern 4
    // of code 4, hatch scale 0.1 * 10, colour 1.
    EXPECT_EQ(hatches[0].array(1), (std::vector<double>{10, 30, 30, 10}));
    EXPECT_EQ(hatches[0].array(2), (std::vector<double>{-5, -5, -20, -20}));
    EXPECT_EQ(hatches[0].i(3), 4);
    EXPECT_DOUBLE_EQ(hatches[0].r(4), 1.0);
    EXPECT_EQ(hatches[0].i(5), 1);
    // Code 81 has no pattern of its own: no hatch (pattern 0), colour 2.
    EXPECT_EQ(hatches[1].i(3), 0);
    EXPECT_EQ(hatches[1].i(5), 2);
    // Top edges, the last layer's bottom edge and the two sides in colour 15;
    // no filled layer.
    const auto lines = host.of("LINE");
    ASSERT_GE(lines.size(), 5u);
    const double first[5][4] = {{10, -5, 30, -5}, {10, -20, 30, -20}, {10, -90, 30, -90}, {10, -90, 10, -5}, {30, -90, 30, -5}};
    for (std::size_t k = 0; k < 5; ++k)
        for (std::size_t a = 0; a < 4; ++a) EXPECT_NEAR(lines[k].r(a), first[k][a], 1e-4) << k << " " << a;
    for (const LoggedCall& r : host.of("RECT")) EXPECT_EQ(r.i(4), 1);  // only the mark's two blocks
    EXPECT_EQ(host.of("RECT").size(), 2u);
}

TEST_F(SoilColumn, TicksFromTheWholeNumberPartOfTheHighestLevel)
{
    // -0.6 to -18.4, step 5: four ticks 0.0, -5.0, -10.0, -15.0; tick size
    // s * min(5/3, 17.8/50) = 3.56 with s = 10; labels left of x1 and right
    // of x2 with side 2.
    const float levels[2] = {-0.6f, -18.4f};
    const int32_t codes[1] = {4};
    SOIL_COL(1, levels, 0.0f, 40.0f, -18.4f, -0.6f, 5.0f, 2, 2, codes, 10.0f);
    std::vector<std::string> left, right;
    for (const LoggedCall& t : host.of("TEXT")) {
        if (t.text(1) == "0.00") continue;
        EXPECT_NEAR(t.r(5), 3.56, 1e-4);
        EXPECT_EQ(t.i(8), 2);
        if (t.i(7) == 1) {
            EXPECT_NEAR(t.r(3), -3.56, 1e-4);
            left.push_back(t.text(1));
        } else {
            EXPECT_EQ(t.i(7), 3);
            EXPECT_NEAR(t.r(3), 43.56, 1e-4);
            right.push_back(t.text(1));
        }
    }
    const std::vector<std::string> labels{"   0.0", "  -5.0", " -10.0", " -15.0"};
    EXPECT_EQ(left, labels);
    EXPECT_EQ(right, labels);
}

TEST_F(SoilColumn, MarksLevelZeroAQuarterAcross)
{
    // x1 = 0, x2 = 40: xm = 10, w = 4, s = 10.
    const float levels[2] = {0.0f, -10.0f};
    const int32_t codes[1] = {1};
    SOIL_COL(1, levels, 0.0f, 40.0f, -10.0f, 0.0f, 5.0f, 0, 2, codes, 10.0f);
    std::size_t mark = 0;
    for (; mark < host.calls.size(); ++mark)
        if (host.calls[mark].op == "SETCOLOR" && host.calls[mark].i(0) == 211) break;
    ASSERT_LT(mark, host.calls.size());
    const std::vector<LoggedCall> tail(host.calls.begin() + static_cast<long>(mark) + 1, host.calls.end());
    ASSERT_EQ(tail.size(), 7u);
    const double rects[2][4] = {{9, 0, 11, -20}, {8, -20, 12, -30}};
    const double lines[4][4] = {{6, 0, 11, 0}, {10, 0, 20, 10}, {10, 0, 0, 10}, {0, 10, 40, 10}};
    for (std::size_t k = 0; k < 2; ++k) {
        EXPECT_EQ(tail[k].op, "RECT");
        for (std::size_t a = 0; a < 4; ++a) EXPECT_NEAR(tail[k].r(a), rects[k][a], 1e-4) << "rect " << k;
        EXPECT_EQ(tail[k].i(4), 1);
    }
    for (std::size_t k = 0; k < 4; ++k) {
        EXPECT_EQ(tail[k + 2].op, "LINE");
        for (std::size_t a = 0; a < 4; ++a) EXPECT_NEAR(tail[k + 2].r(a), lines[k][a], 1e-4) << "line " << k;
    }
    EXPECT_EQ(tail[6].op, "TEXT");
    EXPECT_EQ(tail[6].text(1), "0.00");
    EXPECT_NEAR(tail[6].r(3), 10.0, 1e-4);
    EXPECT_NEAR(tail[6].r(4), 10.0, 1e-4);
    EXPECT_EQ(tail[6].i(7), 3);
    EXPECT_EQ(tail[6].i(8), 1);
}

// The column drawn by the stand-in host, as an engineer reads it: the level
// labels stand outside the column, each at the outer end of its tick, and
// the 0.00 of the level mark on the long part of its shelf.
using SoilColumnDrawn = DrawTest;

TEST_F(SoilColumnDrawn, LevelLabelsStandClearOfTheColumnAndTheZeroOnItsShelf)
{
    // x1 = 0, x2 = 40, s = 10: ticks 3.56 long; the mark's apex at xm = 10,
    // its shelf from xm - s = 0 to xm + 3 s = 40.
    const float levels[2] = {-0.6f, -18.4f};
    const int32_t codes[1] = {4};
    PH_OPENDRAW("COLUMN", 6, 6);
    SOIL_COL(1, levels, 0.0f, 40.0f, -18.4f, -0.6f, 5.0f, 2, 2, codes, 10.0f);
    PH_CLOSEDRAW();
    const std::shared_ptr<const Drawing> drawing = host_.canvas().last_drawing();
    ASSERT_TRUE(drawing);
    int left = 0, right = 0, zero = 0;
    for (const Primitive& item : drawing->items) {
        const auto* text = std::get_if<TextShape>(&item.shape);
        if (text == nullptr) continue;
        const auto corners = ink_corners(*text);
        ASSERT_TRUE(corners);
        double lo = corners->front().x, hi = lo;
        for (const Point& p : *corners) lo = std::min(lo, p.x), hi = std::max(hi, p.x);
        const std::string words = text->runs.empty() ? "" : text->runs.front().utf8;
        SCOPED_TRACE(words);
        if (words == "0.00") {
            ++zero;
            EXPECT_GE(lo, 10.0);
            EXPECT_LE(hi, 40.0);
        } else if (text->at.x < 20.0) {
            ++left;
            EXPECT_LE(hi, -3.56);
        } else {
            ++right;
            EXPECT_GE(lo, 43.56);
        }
    }
    EXPECT_EQ(left, 4);
    EXPECT_EQ(right, 4);
    EXPECT_EQ(zero, 1);
}

} // namespace
