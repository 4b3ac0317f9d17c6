// The round single-pile detail through the recording host: sections and
// their titles, the elevation with its pieces, bars, stirrups and break
// lines, the annotation columns, level marks, the base, the joint figures,
// and rows with values out of range.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "detail/entry_points.h"
#include "detail/piles/pile_detail.h"
#include "detail/piles/pile_fixture.h"
#include "detail/piles/pile_lens.h"

namespace {

using namespace pile_test;

constexpr float kS = 30.0f;   // size unit

// A bar label as logged: the grade glyph byte is no GBK text and decodes to
// U+FFFD.
std::string logged_label(const std::string& before, const std::string& after)
{
    return before + utf8(u8"\uFFFD") + after;
}

class PileDetail : public PileDrawing {
protected:
    // PILE_LENS then DRW_PILEDT, as the dispatcher calls them.
    float draw()
    {
        float h = 0.0f, d = 0.0f;
        int32_t nseg = 0;
        PILE_LENS(1, h, nseg, d);
        DRW_PILEDT(1, kS, h);
        return h;
    }
    bool has_text(const std::string& text, double x, double y) const
    {
        return std::ranges::any_of(texts_trimmed(text), [&](const Text& t) { return near(t.x, x) && near(t.y, y); });
    }
    long lines_at_y(double y, double x1, double x2) const
    {
        return std::ranges::count_if(lines(), [&](const Line& l) {
            return near(l.y1, y) && near(l.y2, y) && near(l.x1, x1) && near(l.x2, x2);
        });
    }
    long polylines_of(long long n) const
    {
        return std::ranges::count_if(host_.of("POLYLINE"), [n](const LoggedCall& c) { return c.i(0) == n; });
    }
    long discs_of(double r) const
    {
        return std::ranges::count_if(host_.of("DISC"), [r](const LoggedCall& c) { return near(c.r(2), r); });
    }
};

// D 800, 24000 long: bar groups 8 x 25 over 8000 and 6 x 20 over 6000, the
// rest without bars; zones 10 @ 100 over 4000 and 8 @ 200 over 12000.
// Cuts at 4000, 8000, 14000, 16000: all pieces within Q D = 8000.
class TwoGroupsTwoZones : public PileDetail {
protected:
    void SetUp() override
    {
        PileDetail::SetUp();
        set_round(2, 800, 24000, 150, 20, 50, {{8.25f, 8000}, {6.20f, 6000}}, {{10.1f, 4000}, {8.2f, 12000}}, {},
                  -1.5f);
        height_ = draw();
    }
    float height_ = 0.0f;
};

TEST_F(TwoGroupsTwoZones, SectionsLieBelowTheDrawnHeightOneAfterAnother)
{
    EXPECT_FLOAT_EQ(height_, 150 + 800 + 20 + 24000);
    const double y1 = -(800 + height_);
    EXPECT_TRUE(has_text("1 - 1", 0, y1 - 800));
    const double y2 = y1 - 2000;
    EXPECT_TRUE(has_text("-", 0, y2 - 800));
    EXPECT_TRUE(has_text("2", -4 * kS, y2 - 800));
    EXPECT_TRUE(has_text("2", 4 * kS, y2 - 800));
    EXPECT_EQ(texts_trimmed("3").size(), 0u);   // the rest of the pile has no bars
    // Each group's dots with its own diameter: 8 of 25 and 6 of 20.
    EXPECT_EQ(discs_of(12.5), 8);
    EXPECT_EQ(discs_of(10.0), 6);
    EXPECT_EQ(texts_trimmed(logged_label("8", "25")).size(), 2u);   // section and column
    EXPECT_EQ(texts_trimmed(logged_label("6", "20")).size(), 2u);
}

TEST_F(TwoGroupsTwoZones, CutMarksNameEachGroupBesideItsFirstPiece)
{
    EXPECT_TRUE(has_text("1", -500, -2000 + 30));
    EXPECT_TRUE(has_text("1", 500, -2000 + 20));
    EXPECT_TRUE(has_text("2", -500, -11000 + 30));
    EXPECT_TRUE(has_text("2", 500, -11000 + 20));
    // The stirrups of each section: zone 1 in section 1, zone 2 in section 2.
    EXPECT_EQ(texts_trimmed(logged_label("", "10@100")).size(), 2u);
    EXPECT_EQ(texts_trimmed(logged_label("", "8@200")).size(), 2u);
}

TEST_F(TwoGroupsTwoZones, ColumnsTickEveryEndAndWriteEveryLength)
{
    // Right column x_R = 850 (groups), left x_L = -950 (zones).
    for (const double y : {-8000.0, -14000.0, -24000.0}) EXPECT_EQ(lines_at_y(y, 850, 1210), 1) << y;
    for (const double y : {-4000.0, -16000.0, -24000.0}) EXPECT_EQ(lines_at_y(y, -950, -590), 1) << y;
    EXPECT_TRUE(has_text("8000", 1150, -4000));
    EXPECT_TRUE(has_text("6000", 1150, -11000));
    EXPECT_TRUE(has_text("10000", 1150, -19000));
    EXPECT_TRUE(has_text("4000", -750, -2000));
    EXPECT_TRUE(has_text("12000", -750, -10000));
    EXPECT_TRUE(has_text("8000", -750, -20000));
    for (const Text& t : texts_trimmed("10000")) EXPECT_EQ(t.angle, 90);
}

TEST_F(TwoGroupsTwoZones, StirrupsFollowTheirZonesSpacing)
{
    // The top line, 40 hoops at 100 and 60 at 200, across the bar circle
    // (stirrup circle 710 less the 25 mm bars).
    long hoops = 0;
    for (const Line& l : lines())
        if (near(l.x1, -342.5) && near(l.x2, 342.5) && near(l.y1, l.y2)) ++hoops;
    EXPECT_EQ(hoops, 101);
    EXPECT_EQ(polylines_of(6), 0);   // no piece shortened, no break line
}

TEST_F(TwoGroupsTwoZones, LevelMarksAtTopAndBottomAndTheBottomDimension)
{
    EXPECT_EQ(texts_trimmed("-1.500").size(), 1u);
    EXPECT_EQ(texts_trimmed("-25.500").size(), 1u);
    EXPECT_EQ(lines_at_y(-24000, -400, 400), 1);
    const std::vector<std::string> dims = dimensions();
    for (const char* d : {"20", "150", "800"})
        EXPECT_TRUE(std::ranges::find(dims, d) != dims.end()) << d;
}

TEST_F(PileDetail, LongPiecesAreShortenedBetweenTwoBreakLines)
{
    // 30000 long, D 600: pieces 10000 and 20000, each drawn 6000 long.
    set_round(2, 600, 30000, 150, 20, 30, {{6.22f, 10000}}, {{10.2f, 10000}});
    const float h = draw();
    EXPECT_FLOAT_EQ(h, 150 + 600 + 20 + 12000);
    EXPECT_EQ(polylines_of(6), 4);
    EXPECT_TRUE(has_text("1 - 1", 0, -(600 + h) - 600));
    // The outline in four stretches with a gap of s at each pair of breaks.
    for (const double x : {-300.0, 300.0}) {
        long stretches = 0;
        for (const Line& l : lines())
            if (near(l.x1, x) && near(l.x2, x) && l.y1 <= 0 && l.y2 < l.y1) ++stretches;
        EXPECT_EQ(stretches, 4) << x;
    }
    // Bars end with their group: no bar line below the first piece.
    for (const LoggedCall& c : host_.of("LINE"))
        if (std::fabs(c.r(0) - c.r(2)) < 0.01 && std::fabs(c.r(0)) < 290 && std::fabs(c.r(0)) > 1) {
            EXPECT_GE(std::min(c.r(1), c.r(3)), -6000.01) << c.r(0);
        }
    EXPECT_EQ(texts_trimmed("-30.000").size(), 1u);   // the bottom level from the real length
}

// A zone of 5333 at 200 rounds to 27 spacings (5400), but its hoops end with
// the zone and its bars at -5333: 26 hoops under the top line, the last at
// -5200, none below.
TEST_F(PileDetail, HoopsStopAtTheEndOfTheirZone)
{
    set_round(2, 600, 16000, 150, 20, 30, {{6.22f, 5333}}, {{10.2f, 5333}});
    draw();
    // Bar circle: 600 - 2 x 30 + 10 less the 22 mm bars, 528 across.
    std::vector<double> hoops;
    for (const Line& l : lines())
        if (near(l.x1, -264) && near(l.x2, 264) && near(l.y1, l.y2)) hoops.push_back(l.y1);
    ASSERT_FALSE(hoops.empty());
    EXPECT_EQ(hoops.size(), 27u);   // the top line and 26 hoops
    EXPECT_NEAR(*std::ranges::min_element(hoops), -5200.0, 0.01);
}

// A first piece of 6667, longer than Q D = 6000, is drawn 6000 long with its
// break lines at -3000 and -3000 - s: the cut marks of section 1 stand at
// the middle of the stretch above them, -1500, not on the break.
TEST_F(PileDetail, CutMarksOfAShortenedPieceStandBesideItsDrawnPart)
{
    set_round(2, 600, 20000, 150, 20, 30, {{6.22f, 6667}}, {{10.2f, 6667}});
    draw();
    EXPECT_TRUE(has_text("1", -400, -1500 + 30));
    EXPECT_TRUE(has_text("1", 400, -1500 + 20));
}

TEST_F(PileDetail, GroupAndZoneEndingTogetherGiveOneTickOnEachColumn)
{
    set_round(2, 600, 12000, 150, 20, 30, {{6.22f, 3000}}, {{10.2f, 3000.0005f}});
    draw();
    EXPECT_EQ(lines_at_y(-3000, 750, 1110), 1);
    EXPECT_EQ(lines_at_y(-3000, -850, -490), 1);
    EXPECT_EQ(texts_trimmed("3000").size(), 2u);
}

TEST_F(PileDetail, EnlargedBaseWithItsArcSidesTapersAndHeights)
{
    // Base 1200 wide: taper 600, straight 300, rise 200.
    set_round(2, 800, 12000, 150, 20, 50, {{8.25f, 6000}}, {{10.1f, 6000}}, {0, 1200, 600, 300, 200, 0, 0, 0, 0});
    draw();
    ASSERT_EQ(count("ARC"), 1);
    const LoggedCall arc = host_.of("ARC")[0];
    EXPECT_NEAR(arc.r(0), 0, 0.1);
    EXPECT_NEAR(arc.r(1) - arc.r(2), -12000, 0.5);   // lowest point at the bottom
    EXPECT_NEAR((arc.r(3) + arc.r(4)) / 2, 270, 0.1);
    for (const char* d : {"800", "1200", "200", "300", "600"}) {
        const std::vector<std::string> dims = dimensions();
        EXPECT_TRUE(std::ranges::find(dims, d) != dims.end()) << d;
    }
    EXPECT_EQ(std::ranges::count_if(lines(), [](const Line& l) {
                  return near(std::fabs(l.x1), 400) && near(l.y1, -10900) && near(std::fabs(l.x2), 600) &&
                         near(l.y2, -11500);
              }),
              2);
    // The shaft outline stops where the taper starts.
    for (const Line& l : lines())
        if (near(std::fabs(l.x1), 400) && near(l.x1, l.x2)) {
            EXPECT_GE(std::min(l.y1, l.y2), -10900.01);
        }
}

TEST_F(PileDetail, GeologyFixesTheBottomLevelAndTheSectionFollowsTheSameLength)
{
    // Layer 2 starts at -4.0 m; the top is at -1.5 m.  The column the drawn
    // height once took its level from (14 + 2N) holds another value.
    CKFDAT.DZSWITCH = 1;
    set_layer_level(1, -4.0f);
    set_round(202, 600, 3000, 150, 20, 30, {{6.22f, 1000}}, {{10.2f, 1000}}, {0, 0, 0, 0, 0, 0, 0, 0, 0}, -1.5f);
    CKFDAT.PTP.set(1, 18, 9.0f);
    const float h = draw();
    EXPECT_EQ(texts_trimmed("-1.500").size(), 1u);
    EXPECT_EQ(texts_trimmed("-7.000").size(), 1u);   // 3 m into the layer
    // Pieces 1000 and 4500 (capped at 6000): the bottom at -5500.
    EXPECT_EQ(lines_at_y(-5500, -300, 300), 1);
    EXPECT_TRUE(has_text("1 - 1", 0, -5500 - 3 * 600 - 150 - 20));
    EXPECT_FLOAT_EQ(h, 150 + 600 + 20 + 5500);
}

TEST_F(PileDetail, HollowKindDrawsItsPatternAndNoCage)
{
    set_row({{1, 5}, {2, 500}, {3, 9000}, {4, 100}, {6, 10}, {8, 9}});
    draw();
    EXPECT_EQ(count("DISC"), 0);
    ASSERT_EQ(count("CIRCLE"), 2);
    EXPECT_NEAR(host_.of("CIRCLE")[1].r(2), 150, 0.01);
    const double a = 0.6329 * 150;
    EXPECT_EQ(lines_at_y(-(500 + 500 + 5000) + 0.5 * a, -1.5 * a, 1.5 * a), 1);
    EXPECT_EQ(texts_trimmed("2 - 2").size() + texts_trimmed("-").size(), 0u);
}

TEST_F(PileDetail, JointFiguresOnlyWithBothSwitches)
{
    const auto joint_lines = [this] {
        return std::ranges::count_if(lines(), [](const Line& l) { return l.x1 > 3000 && l.x2 > 3000; });
    };
    for (const auto& [jt, js, drawn] : {std::tuple{2.0f, 1.0f, true}, {1.0f, 1.0f, true}, {2.0f, 0.0f, false},
                                        {0.0f, 1.0f, false}}) {
        host_.clear();
        set_round(4, 600, 12000, 150, 20, 30, {{6.22f, 6000}}, {{10.2f, 6000}}, {jt, -1, 0, 0, 0, 0, js, 0, 0});
        draw();
        EXPECT_EQ(joint_lines() > 0, drawn) << jt << " " << js;
    }
}

TEST_F(PileDetail, RowsBeyondTheListsAreDrawnUpToTheLimitWithAMessage)
{
    // 60 bars in a group: 40 dots and a message.
    set_round(2, 1200, 12000, 150, 20, 50, {{60.25f, 6000}}, {{10.2f, 6000}});
    draw();
    EXPECT_EQ(discs_of(12.5), 40);
    EXPECT_EQ(messages().size(), 1u);   // from the detail, not again from its height

    // Six bar groups: four sections at most.
    host_.clear();
    set_round(2, 800, 12000, 150, 20, 50,
              {{8.25f, 1000}, {8.25f, 1000}, {8.25f, 1000}, {8.25f, 1000}, {8.25f, 1000}, {8.25f, 1000}},
              {{10.2f, 6000}});
    draw();
    EXPECT_TRUE(texts_trimmed("5").empty());
    EXPECT_EQ(texts_trimmed("-").size(), 3u);
    EXPECT_FALSE(messages().empty());
}

TEST_F(PileDetail, ZeroAndBrokenValuesLeaveTheirItemOut)
{
    // No diameter: nothing at all.
    set_round(2, 0, 12000, 150, 20, 30, {{6.22f, 6000}}, {{10.2f, 6000}});
    draw();
    EXPECT_TRUE(host_.calls.empty());
    // Stirrups of no spacing or diameter, bars of no count: the pile without them.
    set_round(2, 600, 12000, 150, 20, 30, {{0.22f, 6000}, {6.0f, 3000}}, {{10.0f, 6000}, {0.2f, 3000}});
    draw();
    EXPECT_EQ(count("DISC"), 0);
    EXPECT_TRUE(texts_with("@").empty());
    EXPECT_EQ(texts_trimmed("1 - 1").size(), 1u);
    EXPECT_EQ(lines_at_y(-12000, -300, 300), 1);
}

TEST_F(PileDetail, TheDispatcherClosesUnitNineteenAfterEachDetail)
{
    set_round(2, 600, 12000, 150, 20, 30, {{6.22f, 6000}}, {{10.2f, 6000}});
    CKFDAT.NPT = 1;
    const char name[] = "PILE.T";
    DRWSR(19, name, 6, 1, 5, 1, 1);
    ASSERT_FALSE(host_.calls.empty());
    EXPECT_EQ(host_.calls.back().op, "CLOSEFILE");
    EXPECT_EQ(host_.calls.back().i(0), 19);
    EXPECT_EQ(texts_trimmed("1 - 1").size(), 1u);
}

} // namespace
