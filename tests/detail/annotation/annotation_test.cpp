// Host calls of the detail annotation: level marks and their number format,
// bar labels, axis dimensions and marks, the legend figure, the name lookup
// and the break lines.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "detail/annotation/axis_dimension.h"
#include "detail/annotation/axis_mark.h"
#include "detail/annotation/bar_labels.h"
#include "detail/annotation/break_lines.h"
#include "detail/annotation/legend_figure.h"
#include "detail/annotation/level_mark.h"
#include "detail/annotation/name_factor.h"
#include "host/ph.h"
#include "plothost/host_cell.h"
#include "plothost/plothost.h"
#include "shared/cdimvars.h"
#include "shared/cdrawstate.h"
#include "support/recording_host.h"

namespace {

using Names = std::vector<std::string>;
using Values = std::vector<double>;

// Shared base of the drawing tests. The drawing state is global, so it is cleared before and after
// each test; a NOTEXT left at 1 would suppress the text that later tests expect.
class Annotation : public ::testing::Test {
protected:
    void SetUp() override { reset(); }
    void TearDown() override { reset(); }
    static void reset()
    {
        CDRAWSTATE = CDRAWSTATE_t{};
        CDIMVARS = CDIMVARS_t{};
    }

    // The ASSERT in here leaves only this helper, so the calling test runs on after a wrong first
    // call.
    static void expect_annotation_pen(const LoggedCall& c)
    {
        ASSERT_EQ(c.op, "SETPEN");
        EXPECT_EQ(c.i(0), 120);
        EXPECT_EQ(c.i(1), 1);
        EXPECT_EQ(c.i(2), 1);
        EXPECT_EQ(c.i(3), 7);
        EXPECT_EQ(c.i(4), 1);
    }
    // Argument 0 of TEXT is the character count and argument 1 the text; cutting at the count
    // drops whatever follows in the buffer.
    static std::string shown(const LoggedCall& c) { return c.text(1).substr(0, static_cast<std::size_t>(c.i(0))); }
    // The bytes of a drawn text before GBK decoding cannot be seen in the log;
    // the glyph bytes 0x82..0x85 are not GBK and decode to U+FFFD.
    static const std::string& glyph()
    {
        static const std::string g = utf8(u8"\uFFFD");
        return g;
    }

    // The order of these three matters: each takes the address of the one before, so it is built
    // after it and destroyed before it.
    PlotHost plot_;
    RecordingHost host_{&plot_};
    ScopedHost scoped_{&host_};
};

// Level marks -------------------------------------------------------------------

struct LevelCase {
    float v;
    std::string text;
    int32_t n;
};

class LevelFormat : public ::testing::TestWithParam<LevelCase> {};

TEST_P(LevelFormat, FieldByMagnitude)
{
    char text[80];
    // Filling with 'x' shows that FMT_ELEV blanks the whole rest of the buffer: for " 0.000" the
    // 74 characters after the first 6 must be blanks.
    std::memset(text, 'x', sizeof text);
    int32_t n = -1;
    FMT_ELEV(GetParam().v, text, sizeof text, n);
    EXPECT_EQ(n, GetParam().n);
    EXPECT_EQ(std::string(text, static_cast<std::size_t>(n)), GetParam().text);
    EXPECT_EQ(std::string(text + n, 80 - static_cast<std::size_t>(n)), std::string(80 - static_cast<std::size_t>(n), ' '));
}

// The field width must follow the rounded value. 9.9996 is below 10 but prints as 10.000, which
// needs six characters and not the five of 9.999. 10000.000 would need nine, more than the eight
// asterisks shown for it.
INSTANTIATE_TEST_SUITE_P(
    Levels, LevelFormat,
    ::testing::Values(LevelCase{0.0f, " 0.000", 6}, LevelCase{9.9994f, "9.999", 5}, LevelCase{10.0f, "10.000", 6},
                      LevelCase{-10.0f, "-10.000", 7}, LevelCase{123.4567f, "123.457", 7},
                      LevelCase{-250.0f, "-250.000", 8}, LevelCase{1500.25f, "1500.250", 8},
                      LevelCase{-1500.0f, "-1500.000", 9}, LevelCase{-3.2f, "-3.200", 6},
                      // Values that round up to the next power of ten keep their digits.
                      LevelCase{9.9996f, "10.000", 6}, LevelCase{99.9996f, "100.000", 7},
                      LevelCase{-9.9996f, "-10.000", 7}, LevelCase{999.9996f, "1000.000", 8},
                      // Beyond the widest field: asterisks.
                      LevelCase{10000.0f, "********", 8}));

struct ElevCase {
    const char* name;
    // The sign gives the side of the shelf and text. In the cases 1 and -1 draw the triangle as
    // well, while 2 and -3 leave only the text.
    int32_t dir;
    float h;
    Values x, y;   // polyline, empty for none
    double text_x;
};

class LevelMark : public Annotation, public ::testing::WithParamInterface<ElevCase> {};

TEST_P(LevelMark, TriangleShelfAndText)
{
    const ElevCase& c = GetParam();
    // The level goes in as millimetres and is shown in metres: -2500 becomes "-2.500".
    DRW_ELEV(1000, 2000, -2500, c.dir, c.h);
    const Names want = c.x.empty() ? Names{"SETPEN", "TEXT"} : Names{"SETPEN", "POLYLINE", "TEXT"};
    ASSERT_EQ(host_.names(), want);
    expect_annotation_pen(host_.calls[0]);
    if (!c.x.empty()) {
        EXPECT_EQ(host_.of("POLYLINE")[0].array(1), c.x);
        EXPECT_EQ(host_.of("POLYLINE")[0].array(2), c.y);
    }
    const LoggedCall t = host_.of("TEXT")[0];
    EXPECT_EQ(shown(t), "-2.500");
    // Arguments 3 and 4 of TEXT are the position, 5 and 6 the character width and height. At h =
    // 20 the text is centred on the shelf height 2050 and is 48 wide and 60 high; the tolerance is
    // there because 2.4 has no exact binary value.
    EXPECT_EQ(t.r(3), c.text_x);
    EXPECT_EQ(t.r(4), 2000 + 2.5 * c.h);
    EXPECT_NEAR(t.r(5), 2.4 * c.h, 1e-3);
    EXPECT_NEAR(t.r(6), 3.0 * c.h, 1e-3);
    EXPECT_EQ(t.i(7), 2);
    EXPECT_EQ(t.i(8), 1);
}

// The offsets scale with h. At 20 the triangle is 50 high and 50 to each side, the shelf ends 320
// (16 h) from the point and the text lies at 160 (8 h); at 50 these become 125, 800 and 400. A
// left mark mirrors the x values.
INSTANTIATE_TEST_SUITE_P(
    Directions, LevelMark,
    ::testing::Values(ElevCase{"Right", 1, 20, {1050, 1000, 950, 1320}, {2050, 2000, 2050, 2050}, 1160},
                      ElevCase{"Left", -1, 20, {950, 1000, 1050, 680}, {2050, 2000, 2050, 2050}, 840},
                      ElevCase{"RightAtScale50", 1, 50, {1125, 1000, 875, 1800}, {2125, 2000, 2125, 2125}, 1400},
                      ElevCase{"TextOnlyRight", 2, 20, {}, {}, 1160},
                      ElevCase{"TextOnlyLeft", -3, 20, {}, {}, 840}),
    [](const auto& info) { return info.param.name; });

TEST_F(Annotation, LevelMarkSwitches)
{
    CDRAWSTATE.LEVCOLOR = 1.0f;
    DRW_ELEV(0, 0, 1000, 1, 10);
    EXPECT_EQ(host_.names(), (Names{"SETPEN", "SETCOLOR", "POLYLINE", "TEXT"}));
    EXPECT_EQ(host_.of("SETCOLOR")[0].i(0), 200);
    host_.clear();
    // LEVCOLOR is still on from the first half, so SETCOLOR stays in the expected list; NOTEXT
    // takes away the text but not the triangle.
    CDRAWSTATE.NOTEXT = 1;
    DRW_ELEV(0, 0, 1000, 1, 10);
    EXPECT_EQ(host_.names(), (Names{"SETPEN", "SETCOLOR", "POLYLINE"}));
}

// Bar labels ---------------------------------------------------------------------

struct BarCase {
    const char* name;
    bool spacing;
    // With spacing, a stands before the @ and b after it; otherwise a is the count in front of the
    // glyph and b the number behind it.
    int32_t a, b, grade;
    std::string text;   // with the glyph shown as U+FFFD
    long long glyph_at; // index of the glyph byte in the drawn bytes
    // Counts drawn bytes, where the glyph is one byte, although it takes three UTF-8 bytes in
    // text: glyph plus "8@200" gives 6.
    int32_t n;
};

class BarLabel : public Annotation, public ::testing::WithParamInterface<BarCase> {};

TEST_P(BarLabel, TextCountAndSize)
{
    const BarCase& c = GetParam();
    // Two scales show that the character size follows h: 50 by 75 at 25, 100 by 150 at 50.
    for (const float h : {25.0f, 50.0f}) {
        host_.clear();
        // The two routines take angle and grade in opposite order: TXT_BARSP has the angle 90
        // first, TXT_BARN the grade.
        if (c.spacing)
            TXT_BARSP(c.a, c.b, 500, 600, 90, c.grade, h);
        else
            TXT_BARN(c.a, c.b, 500, 600, c.grade, 90, h);
        ASSERT_EQ(host_.names(), (Names{"SETPEN", "TEXT"}));
        expect_annotation_pen(host_.calls[0]);
        const LoggedCall t = host_.calls[1];
        EXPECT_EQ(t.i(0), c.n);
        EXPECT_EQ(t.text(1), c.text);
        EXPECT_EQ(t.r(3), 500);
        EXPECT_EQ(t.r(4), 600);
        EXPECT_EQ(t.r(5), 2 * h);
        EXPECT_EQ(t.r(6), 3 * h);
        EXPECT_EQ(t.i(7), 2);
        EXPECT_EQ(t.i(8), 1);
        EXPECT_EQ(t.r(9), 90);
    }
}

// The literals are split after \xBD because a hex escape takes in every hex digit that follows, so
// "\xBD8" would be read as one escape. The expected texts keep their width on overflow: 1000 shows
// as **0 and a count of 100 as **. A diameter of -8 loses its sign.
INSTANTIATE_TEST_SUITE_P(
    Labels, BarLabel,
    ::testing::Values(BarCase{"Spacing8At200", true, 8, 200, 1, "\xEF\xBF\xBD" "8@200", 0, 6},
                      BarCase{"Spacing12At80", true, 12, 80, 2, "\xEF\xBF\xBD" "12@ 80", 0, 7},
                      BarCase{"SpacingNotAMultipleOfTen", true, 10, 125, 3, "\xEF\xBF\xBD" "10@125", 0, 7},
                      BarCase{"SpacingOfAMetre", true, 10, 1000, 3, "\xEF\xBF\xBD" "10@**0", 0, 7},
                      BarCase{"Count12Of25", false, 12, 25, 2, "12\xEF\xBF\xBD" "25", 2, 5},
                      BarCase{"Count6Of8", false, 6, -8, 1, "6\xEF\xBF\xBD" "8", 1, 3},
                      BarCase{"CountOfAHundred", false, 100, 16, 1, "**\xEF\xBF\xBD" "16", 2, 5}),
    [](const auto& info) { return info.param.name; });

// The glyph bytes themselves, seen through a host that keeps the raw text.
class RawText : public RecordingHost {
public:
    std::vector<std::string> texts;
    void TEXT(const int32_t& nchar, const char* text, int text_len, const float&, const float&, const float&,
              const float&, const int32_t&, const int32_t&, const float&) override
    {
        // The smaller of count and buffer length keeps the copy inside the caller's text. The base
        // class is not called, so these texts do not reach its log.
        texts.emplace_back(text, static_cast<std::size_t>(std::min<int>(nchar, text_len)));
    }
};

TEST(BarGlyph, GradesOneToFourAndClampedOutside)
{
    RawText host;
    ScopedHost scoped(&host);
    for (int32_t g : {1, 2, 3, 4, 5, 0, -7}) TXT_BARSP(8, 200, 0, 0, 0, g, 1);
    TXT_BARN(2, 16, 0, 0, 9, 0, 1);
    ASSERT_EQ(host.texts.size(), 8u);
    // One byte for each grade in the loop above: 1 to 4 give 0x82 to 0x85, 5 is taken as 4, and 0
    // and -7 as 1. The count label with grade 9 likewise ends up with 0x85, behind its count.
    const std::string want = "\x82\x83\x84\x85\x85\x82\x82";
    for (std::size_t k = 0; k < 7; ++k) EXPECT_EQ(host.texts[k][0], want[k]) << k;
    EXPECT_EQ(host.texts[7], "2\x85" "16");
}

TEST_F(Annotation, TextSwitchSuppressesBarLabelsAndAxisMarks)
{
    CDRAWSTATE.NOTEXT = 1;
    TXT_BARSP(8, 200, 0, 0, 0, 1, 1);
    TXT_BARN(2, 16, 0, 0, 1, 0, 1);
    DRW_AXMARK(0, 0, 0, 1000, 1, 2, 3, 0, 10);
    // Not even a SETPEN may be logged, unlike the level mark, which still draws its triangle under
    // the same switch.
    EXPECT_TRUE(host_.calls.empty());
}

// Axis dimensions -----------------------------------------------------------------

struct AxisDimCase {
    const char* name;
    float a1, a2, b1, b2;
    int32_t code;
    Values points;   // x1, y1, x2, y2 handed to the host, empty for none
    // Fourth value of the array in argument 3 of DIMLINE: the reach to the dimension line plus the
    // overshoot, with a sign.
    double slot4;
};

class AxisDimension : public Annotation, public ::testing::WithParamInterface<AxisDimCase> {};

TEST_P(AxisDimension, PointsInAscendingOrder)
{
    const AxisDimCase& c = GetParam();
    DIM2(c.a1, c.a2, c.b1, c.b2, 30, 1, c.code, 30);
    const std::vector<LoggedCall> d = host_.of("DIMLINE");
    if (c.points.empty()) {
        // Checks the whole log and not just DIMLINE, so a stray pen call would fail the case too.
        EXPECT_TRUE(host_.calls.empty());
        return;
    }
    ASSERT_EQ(d.size(), 1u);
    EXPECT_EQ((Values{d[0].r(4), d[0].r(5), d[0].r(6), d[0].r(7)}), c.points);
    EXPECT_NEAR(d[0].array(3)[3], c.slot4, 1e-3);
    EXPECT_EQ(d[0].i(11), 1000001000);
}

// For codes 0 and -1, a1 and a2 are the ends, b1 their common y and b2 the y of the dimension
// line; for 90 and -90 the pairs swap roles. "Vertical" runs from y -400 to 800 at x 300 with its
// line at x -200, a reach of 500, so slot 4 is -(500 + 50). In these cases the value is negative
// where the line lies left of the ascending direction and positive where it lies right.
INSTANTIATE_TEST_SUITE_P(
    Codes, AxisDimension,
    ::testing::Values(
        // Line 500 above: overshoot 50 (positive, so slot 4 is negative), reach 500.
        AxisDimCase{"Horizontal", 2000, -1000, 0, 500, 0, {-1000, 0, 2000, 0}, -550},
        AxisDimCase{"HorizontalMinusOne", -1000, 2000, 0, -500, -1, {-1000, 0, 2000, 0}, 550},
        AxisDimCase{"Vertical", 300, -200, 800, -400, 90, {300, -400, 300, 800}, -550},
        AxisDimCase{"VerticalMinusNinety", 300, 800, 800, -400, -90, {300, -400, 300, 800}, 550},
        AxisDimCase{"EqualEnds", 500, 500, 0, 100, 0, {}, 0},
        AxisDimCase{"EqualVerticalEnds", 0, 100, 700, 700, 90, {}, 0},
        AxisDimCase{"OtherCode", 0, 1000, 0, 100, 45, {}, 0}),
    [](const auto& info) { return info.param.name; });

TEST(RoundUp50, Table)
{
    // A multiple of 50 stays as it is. The other values fit the truncated quotient plus one, times
    // 50: 120 gives 2, then 150; -70 gives -1, then 0; -120 gives -2, then -50.
    const std::vector<std::pair<int32_t, int32_t>> cases{{0, 0},   {1, 50},   {100, 100}, {120, 150},
                                                         {150, 150}, {-70, 0}, {-120, -50}};
    for (const auto& [n, want] : cases) EXPECT_EQ(RUP50(n), want) << n;
    // The next multiple, 2147483650, does not fit in 32 bits, so the largest integer must come
    // back unchanged.
    EXPECT_EQ(RUP50(2147483647), 2147483647);
}

// Axis marks -------------------------------------------------------------------------

TEST_F(Annotation, AxisMarkWithSecondBubbleSkippedForARepeatedNumber)
{
    // The axis runs up to (0, 1000) and the bubbles have radius 25, so the first centre lies one
    // radius beyond the end, at y 1025. The second 4 gets no bubble and leaves no gap: the 5
    // stands one diameter along, at x 50.
    DRW_AXMARK(0, 0, 0, 1000, 4, 4, 5, 0, 10);
    EXPECT_EQ(host_.names(), (Names{"SETPEN", "LINE", "CIRCLE", "REAL2STR", "TEXT", "CIRCLE", "REAL2STR", "TEXT"}));
    const std::vector<LoggedCall> c = host_.of("CIRCLE");
    EXPECT_EQ((Values{c[0].r(0), c[0].r(1), c[0].r(2)}), (Values{0, 1025, 25}));
    EXPECT_EQ((Values{c[1].r(0), c[1].r(1)}), (Values{50, 1025}));
    const LoggedCall t = host_.of("TEXT")[1];
    EXPECT_EQ(shown(t), "5");
    EXPECT_NEAR(t.r(6), 30, 1e-4);        // 1.2 x r for one character
    EXPECT_NEAR(t.r(5), 18, 1e-4);        // 0.6 of it wide
}

TEST_F(Annotation, AxisMarkBelowALineRunningDownWithThreeBubbles)
{
    // Three different numbers give three bubbles. The line ends at y 0 running down, so the first
    // centre is at -25, and the angle of pi sets the row out towards negative x: the third is two
    // diameters away, at -100.
    DRW_AXMARK(0, 1000, 0, 0, 1, 2, 3, 3.1415926f, 10);
    const std::vector<LoggedCall> c = host_.of("CIRCLE");
    ASSERT_EQ(c.size(), 3u);
    EXPECT_EQ(c[0].r(1), -25);
    EXPECT_NEAR(c[2].r(0), -100, 1e-3);
}

// Legend figure, names ---------------------------------------------------------------

TEST_F(Annotation, LegendFigure)
{
    DRW_ZKZG(0, 0, 300, 400);
    const Names n = host_.names();
    // Stops the test before the first three calls are indexed in a log that is too short.
    ASSERT_GE(n.size(), 3u);
    EXPECT_EQ(n[0], "FIGURE");
    EXPECT_EQ((Values{host_.calls[0].r(0), host_.calls[0].r(1), host_.calls[0].r(2), host_.calls[0].r(3)}),
              (Values{300, 400, 0, 150}));
    EXPECT_EQ(host_.calls[1].op, "SETCOLOR");
    EXPECT_EQ(host_.calls[1].i(0), 100);
    EXPECT_EQ(host_.calls[2].op, "RECT");
    EXPECT_EQ(host_.calls[2].i(4), 2);
    // Discs, lines and circles are checked by number only, so a change in their positions would
    // not show here; the texts are compared in drawing order.
    EXPECT_EQ(host_.of("DISC").size(), 12u);
    EXPECT_EQ(host_.of("LINE").size(), 9u);
    EXPECT_EQ(host_.of("CIRCLE").size(), 3u);
    std::vector<std::string> texts;
    for (const LoggedCall& t : host_.of("TEXT")) texts.push_back(shown(t));
    EXPECT_EQ(texts, (std::vector<std::string>{"1", "2", "3", "ZK", "ZG", "XX.XX", "XX.XX", "XX.XX"}));
}

TEST(LenTrim, BlanksAndControlCharactersButNotDoubleByteCharacters)
{
    EXPECT_EQ(LENTRIM("abc  ", 5), 3);
    // Blanks, NULs and tabs at the end are all dropped, even when mixed, which leaves "ab".
    const char nuls[6] = {'a', 'b', ' ', '\0', '\0', '\t'};
    EXPECT_EQ(LENTRIM(nuls, 6), 2);
    // Bytes from 0x80 up are negative where char is signed, so a plain comparison with the blank
    // would trim the character away.
    EXPECT_EQ(LENTRIM("\xBB\xF9", 2), 2);
    EXPECT_EQ(LENTRIM("   ", 3), 0);
    EXPECT_EQ(LENTRIM("abc", 0), 0);
}

class NameFactor : public Annotation {
protected:
    // Writes entry i, counted from 1, the way the table holds it: blank-padded and without a
    // terminating NUL. The name must not be longer than kFactorNameLength.
    static void entry(int i, const char* name, float f1, float f2)
    {
        std::memset(CDRAWSTATE.FACTNAME[i - 1], ' ', cdrawstate::kFactorNameLength);
        std::memcpy(CDRAWSTATE.FACTNAME[i - 1], name, std::strlen(name));
        CDRAWSTATE.FACTVAL[i - 1][0] = f1;
        CDRAWSTATE.FACTVAL[i - 1][1] = f2;
    }
};

TEST_F(NameFactor, FirstEqualNameOrTheFirstEntry)
{
    // Starting at -1 shows that an empty table writes zeros and does not just leave the results
    // alone.
    float fx = -1, fy = -1;
    NAME_FACT("ANY", 3, fx, fy, 10);
    EXPECT_EQ(fx, 0);   // an empty table
    EXPECT_EQ(fy, 0);
    entry(1, "A", 1, 2);
    entry(2, "PILE", 3, 4);
    entry(3, "PILE", 5, 6);
    CDRAWSTATE.NFACT = 3;
    // Trailing blanks do not count in the comparison. Entries 2 and 3 are both PILE and the first
    // wins: 3 and 4 times 10 give 30 and 40, not 50 and 60.
    NAME_FACT("PILE    ", 8, fx, fy, 10);
    EXPECT_EQ(fx, 30);
    EXPECT_EQ(fy, 40);
    // CAP is not in the table, so the factors of entry 1 are used: 1 and 2 times 2.
    NAME_FACT("CAP", 3, fx, fy, 2);
    EXPECT_EQ(fx, 2);
    EXPECT_EQ(fy, 4);
    // A count beyond the table's 25 is taken within it.
    CDRAWSTATE.NFACT = 1000000;
    NAME_FACT("PILE", 4, fx, fy, 1);
    EXPECT_EQ(fx, 3);
}

// Break lines ----------------------------------------------------------------------

TEST(BreakLine, PointsOfAHorizontalAndAVerticalBreak)
{
    float x[6], y[6];
    PDXIANPOLY(0, 0, 100, 0, x, y, 2);
    // With the last argument 2 the line runs 12 past each end, and the jog sits around the
    // midpoint 50: it leaves the line at 48, peaks at 49 and 51 with 4 to either side, and returns
    // at 52.
    const Values want_x{-12, 48, 49, 51, 52, 112}, want_y{0, 0, 4, -4, 0, 0};
    for (int k = 0; k < 6; ++k) {
        EXPECT_NEAR(x[k], want_x[static_cast<std::size_t>(k)], 1e-4) << k;
        EXPECT_NEAR(y[k], want_y[static_cast<std::size_t>(k)], 1e-4) << k;
    }
    PDXIANPOLY(10, 0, 10, 100, x, y, 2);
    // The same shape turned a quarter: the first peak again lies to the left of the drawing
    // direction, here at x 10 - 4 = 6.
    const Values vx{10, 10, 6, 14, 10, 10}, vy{-12, 48, 49, 51, 52, 112};
    for (int k = 0; k < 6; ++k) {
        EXPECT_NEAR(x[k], vx[static_cast<std::size_t>(k)], 1e-4) << k;
        EXPECT_NEAR(y[k], vy[static_cast<std::size_t>(k)], 1e-4) << k;
    }
}

TEST_F(Annotation, BreakLineSavesSetsAndRestoresThePen)
{
    int32_t layer = 39, lt = 2, width = 350, colour = 3, tag = 5;
    PH_SETPEN(layer, lt, width, colour, tag);
    // Empties the log only. The pen set above must stay in force, because the layer 39, type 2 and
    // tag 5 expected below come from it.
    host_.clear();
    PDXIAN90(0, 100, 10, 2);
    ASSERT_EQ(host_.names(), (Names{"SETPEN", "SETPEN", "POLYLINE", "SETPEN"}));
    const std::vector<LoggedCall> pens = host_.of("SETPEN");
    // The call with 9999 is the saving step. The next one keeps layer, type and tag and changes
    // width to 1 and colour to 7, and the last puts back 350 and 3 after the polyline.
    EXPECT_EQ(pens[0].i(0), 9999);
    EXPECT_EQ((Values{double(pens[1].i(0)), double(pens[1].i(1)), double(pens[1].i(2)), double(pens[1].i(3)),
                      double(pens[1].i(4))}),
              (Values{39, 2, 1, 7, 5}));
    EXPECT_EQ((Values{double(pens[2].i(0)), double(pens[2].i(2)), double(pens[2].i(3))}), (Values{39, 350, 3}));
    EXPECT_EQ(host_.of("POLYLINE")[0].array(2), (Values{-12, 48, 49, 51, 52, 112}));
    host_.clear();
    // The horizontal form gives in x, argument 1 of POLYLINE, the values that the vertical form
    // gave in y, argument 2.
    PDXIAN(0, 100, 0, 2);
    EXPECT_EQ(host_.of("POLYLINE")[0].array(1), (Values{-12, 48, 49, 51, 52, 112}));
}

}  // namespace
