// How texts are split into characters and steel-grade glyphs, how a
// dimension is laid out, and which way arcs run.
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string_view>
#include <vector>

#include "host/ph.h"
#include "plothost/dimension.h"
#include "plothost/dimension_texts.h"
#include "plothost/draw_fixture.h"
#include "plothost/hatch.h"
#include "plothost/text_runs.h"
#include "support/recording_host.h"

namespace {

using namespace std::literals;

struct Piece {
    std::string utf8;
    int grade;
};

std::vector<Piece> pieces_of(std::string_view text, TextKind kind)
{
    std::vector<Piece> out;
    for (const TextRun& r : split_text(text.data(), text.size(), kind)) out.push_back({r.utf8, r.grade});
    return out;
}

bool operator==(const Piece& a, const Piece& b) { return a.utf8 == b.utf8 && a.grade == b.grade; }

void PrintTo(const Piece& r, std::ostream* os) { *os << "{" << r.utf8 << "," << r.grade << "}"; }

TEST(TextRuns, GradeBytesBecomeGlyphs)
{
    struct Case {
        std::string_view text;  // GBK
        TextKind kind;
        std::vector<Piece> runs;
    };
    const auto single = TextKind::single_byte;
    const auto hz = TextKind::double_byte;
    const Case cases[] = {
        {"4\x83" "25"sv, single, {{"4", 0}, {"", 2}, {"25", 0}}},
        {"\x82\x85"sv, single, {{"", 1}, {"", 4}}},
        {"\x82" "A"sv, single, {{"", 1}, {"A", 0}}},           // always a glyph in a plain text
        {"\x82" "A"sv, hz, {{utf8(u8"侫"), 0}}},           // 0x82 0x41 is one GBK character
        {"桩\x83" "20@200"sv, hz, {{utf8(u8"桩"), 0}, {"", 2}, {"20@200", 0}}},
        {"x\x84"sv, hz, {{"x", 0}, {"", 3}}},                  // last byte: nothing follows
        {"\x85 8"sv, hz, {{"", 4}, {" 8", 0}}},
        {"AB\0\x82"sv, single, {{"AB", 0}}},                    // a NUL ends the text
        {""sv, hz, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.runs));
        EXPECT_EQ(pieces_of(c.text, c.kind), c.runs);
    }
}

using Sizes = std::array<double, kDimSizes>;

// Width 25, height 35, tick 10, line 200 to the right, gaps 20, overrun 20.
Sizes sizes(double where, double end1 = 20.0, double end2 = 20.0)
{
    return {25.0, 35.0, 10.0, where, 20.0, end1, 0.0, 20.0, end2, 0.0};
}

void expect_point(Point p, double x, double y)
{
    EXPECT_NEAR(p.x, x, 1e-9);
    EXPECT_NEAR(p.y, y, 1e-9);
}

TEST(DimensionLayout, TheSizeRecordPlacesTheDimensionLine)
{
    struct Case {
        Point p1, p2;
        double where;  // size 4
        int alignment;
        Point q1, q2;
    };
    const Case cases[] = {
        {{0, 0}, {1000, 0}, 200, 0, {0, -200}, {1000, -200}},   // right of P1->P2
        {{0, 0}, {1000, 0}, -200, 0, {0, 200}, {1000, 200}},    // left of it
        {{0, 0}, {0, 500}, 150, 0, {150, 0}, {150, 500}},
        {{0, 0}, {1000, 300}, 500, 1, {0, 500}, {1000, 500}},   // horizontal at y
        {{0, 0}, {300, 1000}, -100, 2, {-100, 0}, {-100, 1000}}, // vertical at x
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        const DimensionParts parts = layout_dimension(sizes(c.where), c.p1, c.p2, 1000001000 + c.alignment);
        ASSERT_EQ(parts.lines.size(), 5u);  // line, two extension lines, two ticks
        expect_point(parts.lines[0][0], c.q1.x, c.q1.y);
        expect_point(parts.lines[0][1], c.q2.x, c.q2.y);
    }
}

TEST(DimensionLayout, ExtensionLinesLeaveAGapAndRunPastTheLine)
{
    const DimensionParts parts = layout_dimension(sizes(200), {0, 0}, {1000, 0}, 1000001000);
    ASSERT_EQ(parts.lines.size(), 5u);
    expect_point(parts.lines[1][0], 0, -20);
    expect_point(parts.lines[1][1], 0, -220);
    expect_point(parts.lines[2][0], 0 - 10, -200 - 10);  // tick: a 45-degree slash
    expect_point(parts.lines[2][1], 0 + 10, -200 + 10);
    expect_point(parts.lines[3][0], 1000, -20);
}

TEST(DimensionLayout, OpenEndsHaveNoExtensionLineOrTick)
{
    EXPECT_EQ(layout_dimension(sizes(200, -1.0), {0, 0}, {1000, 0}, 1000001000).lines.size(), 3u);
    EXPECT_EQ(layout_dimension(sizes(200, 20.0, -1.0), {0, 0}, {1000, 0}, 1000001000).lines.size(), 3u);
    EXPECT_EQ(layout_dimension(sizes(200, -1.0, -1.0), {0, 0}, {1000, 0}, 1000001000).lines.size(), 1u);
}

TEST(DimensionLayout, TextSitsOnTheLineReadableAndTheShiftCodeSaysItDoesNotFit)
{
    struct Case {
        Point p1, p2;
        int code;
        Point at;
        double angle;
        bool fits;
        int preferred_end;
    };
    const double gap = 0.3 * 35.0;
    const Case cases[] = {
        {{0, 0}, {1000, 0}, 1000001000, {500, -200 + gap}, 0, true, 0},
        {{1000, 0}, {0, 0}, 1000001000, {500, 200 + gap}, 0, true, 0},     // read from the left
        {{0, 500}, {0, 0}, 1000001000, {-200 - gap, 250}, 90, true, 0},     // read from below
        {{0, 0}, {1000, 0}, 1000001100, {500, -200 + gap}, 0, false, 1},    // past the first end
        {{0, 0}, {1000, 0}, 1000001200, {500, -200 + gap}, 0, false, 2},    // past the second end
        {{0, 0}, {1000, 0}, 1000001400, {500, -200 + gap}, 0, false, 0},
        {{0, 0}, {1000, 0}, 1000001800, {500, -200 + gap}, 0, false, 0},
        {{0, 0}, {1000, 0}, 1000001300, {500, -200 + gap}, 0, true, 0},     // no such shift
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        const DimensionParts parts = layout_dimension(sizes(200), c.p1, c.p2, c.code);
        const TextShape& t = parts.text;
        expect_point(t.at, c.at.x, c.at.y);
        EXPECT_NEAR(t.angle, c.angle, 1e-9);
        EXPECT_EQ(t.halign, 2);
        EXPECT_EQ(t.valign, 1);
        EXPECT_EQ(t.height, 35.0);
        EXPECT_EQ(t.char_width, 25.0);
        EXPECT_EQ(parts.fits, c.fits);
        EXPECT_EQ(parts.preferred_end, c.preferred_end);
    }
}

// A drawing of dimensions laid out as the canvas lays them out, with their
// texts ("100" each) placed when it is finished, and any other texts.
struct PlacedDimensions {
    Drawing drawing;
    std::vector<DimensionLine> lines;
    std::vector<PendingDimensionText> pending;

    std::size_t add(Point p1, Point p2, int code)
    {
        const DimensionParts parts = layout_dimension(sizes(200), p1, p2, code);
        lines.push_back(parts.line);
        TextShape text = parts.text;
        text.runs = {{"100", 0}};
        drawing.items.push_back({{}, text});
        if (!parts.fits) pending.push_back({drawing.items.size() - 1, parts.line, parts.tick, parts.preferred_end});
        return drawing.items.size() - 1;
    }
    void add_text(Point at, const char* utf8) { drawing.items.push_back({{}, TextShape{at, 35.0, 25.0, 2, 2, 0.0, {{utf8, 0}}}}); }
    const TextShape& text(std::size_t item) const { return std::get<TextShape>(drawing.items.at(item).shape); }
    // The lines added after the first `before` items.
    std::vector<PathShape> added_lines(std::size_t before) const
    {
        std::vector<PathShape> out;
        for (std::size_t i = before; i < drawing.items.size(); ++i) out.push_back(std::get<PathShape>(drawing.items[i].shape));
        return out;
    }
};

// Size 3 (tick) 10 and the gap 0.3 x 35 = 10.5 put a text beyond an end
// 2 x 10 + 10.5 = 30.5 along the line and 10.5 above it.
TEST(DimensionTexts, AChainOfShortDimensionsPutsEachTextBeyondItsOpenEnd)
{
    PlacedDimensions d;
    const std::size_t first = d.add({0, 0}, {100, 0}, 1000001800);    // line y = -200 from x 0 to 100
    const std::size_t second = d.add({100, 0}, {200, 0}, 1000001800);  // continues it from x 100
    const std::size_t items = d.drawing.items.size();
    place_dimension_texts(d.drawing, d.lines, d.pending);
    expect_point(d.text(first).at, -30.5, -189.5);  // beyond x 0, ending there
    EXPECT_EQ(d.text(first).halign, 1);
    expect_point(d.text(second).at, 230.5, -189.5);  // beyond x 200, starting there
    EXPECT_EQ(d.text(second).halign, 3);
    // Each dimension line is carried on under its text.
    const std::vector<PathShape> carried = d.added_lines(items);
    ASSERT_EQ(carried.size(), 2u);
    expect_point(carried[0].points[0], 0, -200);
    EXPECT_LT(carried[0].points[1].x, -30.5 - 3 * 25.0 * 0.5);
    EXPECT_NEAR(carried[0].points[1].y, -200, 1e-9);
    expect_point(carried[1].points[0], 200, -200);
    EXPECT_GT(carried[1].points[1].x, 230.5 + 3 * 25.0 * 0.5);
}

TEST(DimensionTexts, TheEndAskedForComesFirstUnlessAnotherTextStandsThere)
{
    PlacedDimensions d;
    const std::size_t asked = d.add({0, 0}, {100, 0}, 1000001200);
    place_dimension_texts(d.drawing, d.lines, d.pending);
    expect_point(d.text(asked).at, 130.5, -189.5);

    PlacedDimensions blocked;
    const std::size_t moved = blocked.add({0, 0}, {100, 0}, 1000001200);
    blocked.add_text({170, -180}, "KZ1");
    place_dimension_texts(blocked.drawing, blocked.lines, blocked.pending);
    expect_point(blocked.text(moved).at, -30.5, -189.5);
}

TEST(DimensionTexts, ATextWithBothEndsTakenGoesOnALeader)
{
    PlacedDimensions d;
    d.add({-1000, 0}, {0, 0}, 1000001000);
    const std::size_t middle = d.add({0, 0}, {100, 0}, 1000001800);
    d.add({100, 0}, {1100, 0}, 1000001000);
    const std::size_t items = d.drawing.items.size();
    place_dimension_texts(d.drawing, d.lines, d.pending);
    // Both ends are continued and the neighbours' texts stand beyond them
    // only far off, so an end would still do: the open-end rule ranks the
    // ends, the clearance decides.  Here the ends are clear of the centred
    // neighbours' texts (at x -500 and 600), so the first end is taken.
    expect_point(d.text(middle).at, -30.5, -189.5);
    ASSERT_EQ(d.added_lines(items).size(), 1u);

    PlacedDimensions crowded = d;
    crowded.drawing.items.resize(items);
    crowded.add_text({-60, -180}, "A");
    crowded.add_text({160, -180}, "B");
    std::get<TextShape>(crowded.drawing.items[middle].shape) = layout_dimension(sizes(200), {0, 0}, {100, 0}, 0).text;
    std::get<TextShape>(crowded.drawing.items[middle].shape).runs = {{"100", 0}};
    const std::size_t before = crowded.drawing.items.size();
    place_dimension_texts(crowded.drawing, crowded.lines, crowded.pending);
    // A leader from the middle (50, -200), out and along at 45 degrees for
    // 1.5 x 35 = 52.5, then a shoulder under the text.
    const std::vector<PathShape> leader = crowded.added_lines(before);
    ASSERT_EQ(leader.size(), 2u);
    expect_point(leader[0].points[0], 50, -200);
    expect_point(leader[0].points[1], 50 + 52.5 * 0.7071, -200 + 52.5 * 0.7071);
    expect_point(crowded.text(middle).at, 50 + 52.5 * 0.7071, -200 + 52.5 * 0.7071 + 10.5);
    EXPECT_EQ(crowded.text(middle).halign, 3);  // starting at the shoulder's near end
}

using DrawnTest = DrawTest;

TEST_F(DrawnTest, DimensionDrawsItsLinesAndText)
{
    PH_OPENDRAW("DIM", 3, 6);
    const std::array<float, 10> s{25, 35, 10, 200, 20, 20, 0, 20, 20, 0};
    PH_DIMLINE(4, "1000", 20, s.data(), 0, 0, 1000, 0, 0, -20, 0, 1000001000);
    EXPECT_EQ(host_.canvas().primitive_count(), 6u);
    PH_DIMLINE(0, "", 0, s.data(), 0, 0, 1000, 0, 0, -20, 0, 1000001000);  // no text
    EXPECT_EQ(host_.canvas().primitive_count(), 11u);
}

TEST_F(DrawnTest, TextsAreAlignedAndTurnedAboutTheirPoint)
{
    // A square 0..1000 at scale 10 (100 mm) and a text 10 mm high at its
    // lower left corner: how far the page grows to the left and downwards
    // shows where the text went.
    struct Case {
        int32_t halign, valign;
        float angle;
        double left_min, left_max;  // paper mm
        double down_min, down_max;
    };
    const Case cases[] = {
        {3, 1, 0, 0, 0.1, 0, 0.1},   // starts at the point, on its base line
        {1, 1, 0, 8, 20, 0, 0.1},    // ends at the point
        {3, 3, 0, 0, 0.1, 9, 11},    // hangs from the point
        {3, 2, 0, 0, 0.1, 4, 6},     // middle at the point
        {3, 1, 90, 5, 10, 0, 0.1},   // runs upwards, its letters to the left
    };
    std::vector<double> lefts;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.halign * 10 + c.valign);
        PH_OPENDRAW("ALIGN", 5, 6);
        PH_SETWINDOW(100.0f, 100.0f, 1, 10.0f);
        PH_RECT(0.0f, 0.0f, 1000.0f, 1000.0f, 0);
        PH_TEXT(2, "HH", 2, 0.0f, 0.0f, 70.0f, 100.0f, c.halign, c.valign, c.angle);
        PH_CLOSEDRAW();
        const auto page = svg_page(read(host_.canvas().files_written().back()));
        ASSERT_TRUE(page);
        // The square with its line width (0.18 mm) and the margins.
        const double left = page->width - 120.18;
        const double down = page->height - 120.18;
        EXPECT_GE(left, c.left_min);
        EXPECT_LE(left, c.left_max);
        EXPECT_GE(down, c.down_min);
        EXPECT_LE(down, c.down_max);
        lefts.push_back(left);
    }
    // Centred: half of the text that ends at the point lies left of it, less
    // half the side bearing of its first letter.
    PH_OPENDRAW("ALIGN", 5, 6);
    PH_SETWINDOW(100.0f, 100.0f, 1, 10.0f);
    PH_RECT(0.0f, 0.0f, 1000.0f, 1000.0f, 0);
    PH_TEXT(2, "HH", 2, 0.0f, 0.0f, 70.0f, 100.0f, 2, 1, 0.0f);
    PH_CLOSEDRAW();
    const auto page = svg_page(read(host_.canvas().files_written().back()));
    ASSERT_TRUE(page);
    EXPECT_LE(page->width - 120.18, lefts[1] / 2);
    EXPECT_GE(page->width - 120.18, lefts[1] / 2 - 1.0);
}

TEST_F(DrawnTest, ArcsRunCounterClockwise)
{
    // From 350 to 10 degrees is the short way round through 0.
    PH_OPENDRAW("ARC", 3, 6);
    PH_SETWINDOW(100.0f, 100.0f, 1, 1.0f);
    PH_ARC(0.0f, 0.0f, 100.0f, 350.0f, 10.0f);
    PH_CLOSEDRAW();
    const auto page = svg_page(read(host_.canvas().files_written().at(0)));
    ASSERT_TRUE(page);
    EXPECT_LT(page->width, 25.0);
    EXPECT_GT(page->height, 50.0);
}

TEST_F(DrawnTest, ShapesWithBadNumbersOrCountsAreLeftOut)
{
    PH_OPENDRAW("BAD", 3, 6);
    const float inf = std::numeric_limits<float>::infinity();
    const std::array<float, 3> x{0, inf, 2}, y{0, 1, 2};
    PH_LINE(0.0f, std::nanf(""), 1.0f, 1.0f);
    PH_POLYLINE(3, x.data(), y.data());
    PH_POLYLINE(0, x.data(), y.data());
    PH_POLYLINE(-5, x.data(), y.data());
    PH_FILLPOLY(3, x.data(), y.data(), 1);
    PH_CIRCLE(inf, 0.0f, 1.0f);
    const std::array<float, 10> s{25, 35, 10, inf, 20, 20, 0, 20, 20, 0};
    PH_DIMLINE(1, "1", 1, s.data(), 0, 0, 1000, 0, 0, 0, 0, 1000001000);
    EXPECT_EQ(host_.canvas().primitive_count(), 0u);
}

TEST_F(DrawnTest, OutlinesAndMarks)
{
    PH_OPENDRAW("MARKS", 5, 6);
    const std::array<float, 4> x{500, 300, 0, 0}, y{500, 0, 0, 0};
    const std::array<int32_t, 4> flags{};
    PH_ARCPOLY(1, x.data(), y.data(), flags.data(), 1);  // a circle of diameter 300
    EXPECT_EQ(host_.canvas().primitive_count(), 1u);
    PH_ARCPOLY(4, x.data(), y.data(), flags.data(), 1);
    float angle = 30.0f;
    PH_FOOTOUTLINE(4, x.data(), y.data(), 0.0f, 0.0f, angle);  // the module draws the sides itself
    EXPECT_EQ(angle, 30.0f);
    PH_FIGURE(0.0f, 0.0f, 0.0f, 150.0f);                // circle and two strokes
    EXPECT_EQ(host_.canvas().primitive_count(), 5u);
    PH_HATCHRECT(0.0f, 0.0f, 100.0f, 50.0f, 1);         // one hatched rectangle
    EXPECT_EQ(host_.canvas().primitive_count(), 6u);
}

TEST(Hatch, LinesRunAt45DegreesInsideTheRectangle)
{
    struct Case {
        Point c1, c2;
        double spacing;
        std::size_t lines;
    };
    const Case cases[] = {
        {{0, 0}, {100, 50}, 2.0, 74},       // x - y = c for c = -48, -46, ..., 98
        {{100, 50}, {0, 0}, 2.0, 74},       // corners either way round
        {{0, 0}, {100, 50}, 30.0, 4},
        {{0, 0}, {1e6, 1e6}, 2.0, 999},     // never more than 1000 lines
        {{0, 0}, {0, 50}, 2.0, 0},          // no width
        {{0, 0}, {100, 50}, 0.0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines);
        const auto lines = hatch_lines(c.c1, c.c2, c.spacing);
        EXPECT_EQ(lines.size(), c.lines);
        for (const auto& [a, b] : lines) {
            EXPECT_NEAR(b.x - a.x, b.y - a.y, 1e-6);
            EXPECT_GT(b.x, a.x);
            for (Point p : {a, b}) {
                EXPECT_GE(p.x, std::min(c.c1.x, c.c2.x) - 1e-9);
                EXPECT_LE(p.x, std::max(c.c1.x, c.c2.x) + 1e-9);
                EXPECT_GE(p.y, std::min(c.c1.y, c.c2.y) - 1e-9);
                EXPECT_LE(p.y, std::max(c.c1.y, c.c2.y) + 1e-9);
            }
        }
    }
}

TEST_F(DrawnTest, HatchLinesKeepTheirPaperSpacingAtAnyScale)
{
    // The same rectangle at two scales: 2 paper mm apart, so ten times the
    // drawing units at ten times the scale, and the same number of lines.
    std::vector<std::size_t> pieces;
    for (float scale : {1.0f, 10.0f}) {
        PH_OPENDRAW("HATCH", 5, 6);
        PH_SETWINDOW(100.0f, 100.0f, 1, scale);
        PH_HATCHRECT(0.0f, 0.0f, 100.0f * scale, 50.0f * scale, 1);
        PH_CLOSEDRAW();
        const std::string svg = read(host_.canvas().files_written().back());
        pieces.push_back(static_cast<std::size_t>(std::count(svg.begin(), svg.end(), 'M')));
    }
    EXPECT_GE(pieces[0], 74u);
    EXPECT_EQ(pieces[0], pieces[1]);
}

}  // namespace
