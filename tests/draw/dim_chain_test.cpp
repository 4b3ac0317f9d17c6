// Dimension chains through projected points, repeated-span dimensions with
// their folded texts, and texts along a segment.
#include <cmath>
#include <cstring>

#include "dim_fixture.h"
#include "draw/dimension_chain.h"
#include "draw/repeat_dimension.h"
#include "draw/text_by_line.h"

namespace {

using Ops = std::vector<std::string>;

// Chains --------------------------------------------------------------------

TEST_F(DimTest, ChainLinesMarksAndSpanTexts)
{
    // Three points above a horizontal line through (0, 0), E above it.
    const float x[3] = {1000, 0, 400}, y[3] = {50, 80, 60};
    // The points come unsorted (1000, 0, 400). Their feet are put in order along the line before
    // the spans are taken, which gives 400 and 600 and not the distances between points as passed.
    DIMMP(3, x, y, 0.0f, 0, 0, 0, 300, 100, 1, 30);
    EXPECT_EQ(drawing_ops(), (Ops{"SETPEN", "LINE", "LINE", "LINE", "LINE", "SETPEN", "LINE", "LINE", "LINE",
                                  "SETPEN", "TEXT", "TEXT"}));
    // One dimension line, three extension lines and then three slashes, in the order of the calls;
    // the indexes below rely on it.
    const std::vector<LoggedCall> lines = host_.of("LINE");
    // The dimension line runs the overshoot past both end feet.
    EXPECT_EQ(lines[0].r(0), -100);
    EXPECT_EQ(lines[0].r(2), 1100);
    EXPECT_EQ(lines[0].r(1), 0);
    // Extension lines from E's side down to the overshoot below the line, feet in order.
    EXPECT_EQ(lines[1].r(0), 0);
    EXPECT_EQ(lines[1].r(1), 300);
    EXPECT_EQ(lines[1].r(3), -100);
    EXPECT_EQ(lines[2].r(0), 400);
    EXPECT_EQ(lines[3].r(0), 1000);
    // Slashes of one scale unit each way at 45 degrees.
    EXPECT_NEAR(lines[4].r(0), 30 * 0.7071, 1e-3);
    EXPECT_NEAR(lines[4].r(3), -30 * 0.7071, 1e-3);
    const std::vector<LoggedCall> texts = host_.of("TEXT");
    EXPECT_EQ(shown(texts[0]), "400");
    EXPECT_EQ(shown(texts[1]), "600");
    EXPECT_EQ(texts[0].r(3), 200);             // centred on its span
    // The text height follows the scale, the last argument, and not the overshoot of 100 passed
    // before the mark.
    EXPECT_NEAR(texts[0].r(6), 90, 1e-4);      // text height 3 x 30
    EXPECT_EQ(pens_set()[2].i(0), 36); // the digits' layer
}

TEST_F(DimTest, ChainDotsAndNoTextsForANegativeMark)
{
    const float x[2] = {0, 500}, y[2] = {0, 0};
    // The sign of the mark switches the span texts off and its size picks the shape: 1 and -1 draw
    // slashes, -2 draws discs. The disc's size is half the scale of 30.
    DIMMP(2, x, y, 0.0f, 0, 0, 0, -300, 100, -2, 30);
    EXPECT_EQ(drawing_ops(), (Ops{"SETPEN", "LINE", "LINE", "LINE", "SETPEN", "DISC", "DISC"}));
    EXPECT_EQ(host_.of("DISC")[0].r(2), 15);
    // E below the line: the extension lines run down, back up by the overshoot.
    EXPECT_EQ(host_.of("LINE")[1].r(1), -300);
    EXPECT_EQ(host_.of("LINE")[1].r(3), 100);
}

struct FootCase {
    float gap;
    std::size_t texts;
};

class ChainFeet : public DimTest, public ::testing::WithParamInterface<FootCase> {};

TEST_P(ChainFeet, FeetWithinTwoAndAHalfAreOne)
{
    const float x[2] = {0, GetParam().gap}, y[2] = {0, 0};
    DIMMP(2, x, y, 0.0f, 0, 0, 0, 300, 100, 0, 30);
    // Feet that merge leave a single foot and no span, so not even the dimension line or a pen
    // change reaches the host.
    EXPECT_EQ(host_.calls.empty(), GetParam().gap <= 2.5f);
    EXPECT_EQ(host_.of("TEXT").size(), GetParam().texts);
}

// 2.504 is the case between the two limits: the feet stay apart, so lines are drawn, yet the span
// gets no text. At 2.6 the span has its text as well.
INSTANTIATE_TEST_SUITE_P(Gaps, ChainFeet,
                         ::testing::Values(FootCase{2.5f, 0}, FootCase{2.6f, 1}, FootCase{2.504f, 0}));

struct SpanTextCase {
    float span;
    std::string text;
};

class ChainSpanText : public DimTest, public ::testing::WithParamInterface<SpanTextCase> {};

TEST_P(ChainSpanText, RoundsToFivesHalfwayDown)
{
    const float x[2] = {0, GetParam().span}, y[2] = {0, 0};
    DIMMP(2, x, y, 0.0f, 0, 0, 0, 300, 1, 0, 30);
    const std::vector<LoggedCall> t = host_.of("TEXT");
    if (GetParam().text.empty()) {
        EXPECT_TRUE(t.empty());
    } else {
        ASSERT_EQ(t.size(), 1u);
        EXPECT_EQ(shown(t[0]), GetParam().text);
    }
}

// Texts go to the nearest multiple of 5, and a tie goes down: 12.5 gives 10 while 12.6 gives 15.
// 2.6 gives 5, so a short span that is labelled does not read 0.
INSTANTIATE_TEST_SUITE_P(Spans, ChainSpanText,
                         ::testing::Values(SpanTextCase{12.4f, "10"}, SpanTextCase{12.5f, "10"},
                                           SpanTextCase{12.6f, "15"}, SpanTextCase{2.6f, "5"},
                                           SpanTextCase{1500.0f, "1500"}));

TEST_F(DimTest, ChainPointCountsOutsideTwoTo1024DrawNothing)
{
    std::vector<float> x(1025), y(1025, 0.0f);
    // A spacing of 10 is well above the merging distance of 2.5, so each point keeps its own foot
    // and the line count below is exact.
    for (std::size_t k = 0; k < x.size(); ++k) x[k] = 10.0f * static_cast<float>(k);
    DIMMP(1025, x.data(), y.data(), 0.0f, 0, 0, 0, 300, 100, 1, 30);
    DIMMP(1, x.data(), y.data(), 0.0f, 0, 0, 0, 300, 100, 1, 30);
    EXPECT_TRUE(host_.calls.empty());
    DIMMP(1024, x.data(), y.data(), 0.0f, 0, 0, 0, 300, 100, -1, 30);
    // One dimension line, 1024 extension lines and 1024 slashes; the mark -1 keeps the texts out.
    EXPECT_EQ(host_.of("LINE").size(), 1u + 1024u + 1024u);
}

// Repeated spans --------------------------------------------------------------

std::string repeat_text(RecordingHost& host)
{
    const std::vector<LoggedCall> d = host.of("DIMLINE");
    if (d.empty()) return "<none>";
    return d[0].text(1).substr(0, static_cast<std::size_t>(d[0].i(0)));
}

struct RepeatCase {
    std::vector<float> spans;
    std::string text;
    int32_t groups;
};

class RepeatChain : public DimTest, public ::testing::WithParamInterface<RepeatCase> {};

TEST_P(RepeatChain, FoldsRepeatedSpansAndPairs)
{
    const RepeatCase& c = GetParam();
    int32_t n = static_cast<int32_t>(c.spans.size());
    float gap = 500, ext = 300;
    // The count, gap and ext are variables because the call writes to them; n comes back as the
    // number of groups after folding.
    DIMREPEAT(0, 0, n, c.spans.data(), 0.0f, gap, ext, 0, 30);
    EXPECT_EQ(repeat_text(host_), c.text);
    EXPECT_EQ(n, c.groups);
}

// Spans are rounded to fives before they are compared, so 102.4 and 97.6 fold into 2x100. In the
// first row three 100s form a run, 50 and 70 repeat as a pair and 200 is left over: 8 spans become
// 3 groups. 50, 70, 50 has no complete second pair and stays as it is. A number of more than four
// digits shows as asterisks.
INSTANTIATE_TEST_SUITE_P(
    Spans, RepeatChain,
    ::testing::Values(RepeatCase{{100, 100, 100, 50, 70, 50, 70, 200}, "3x100+2x(50+70)+200", 3},
                      RepeatCase{{148}, "150", 1}, RepeatCase{{102.4f, 97.6f}, "2x100", 1},
                      RepeatCase{{50, 70, 50, 70}, "2x(50+70)", 1}, RepeatCase{{50, 70, 50}, "50+70+50", 3},
                      RepeatCase{{0}, "0", 1}, RepeatCase{{}, "<none>", 0},
                      RepeatCase{{12345}, "****", 1}));

TEST_F(DimTest, RepeatChainGeometryAndRewrittenArguments)
{
    const float spans[3] = {1000, 1000, 500};
    int32_t n = 3;
    float gap = 500, ext = 300;
    DIMREPEAT(0, 0, n, spans, 0.0f, gap, ext, 0, 30);
    EXPECT_EQ(gap, -1.0f);
    EXPECT_FLOAT_EQ(ext, 300);
    const LoggedCall d = host_.of("DIMLINE").at(0);
    // From the end of the first offset line back to its start, 500 to the right (below).
    EXPECT_NEAR(d.r(4), 2500, 1e-3);
    EXPECT_NEAR(d.r(5), -500, 1e-3);
    EXPECT_NEAR(d.r(6), 0, 1e-3);
    EXPECT_NEAR(d.r(7), -500, 1e-3);
    EXPECT_EQ(d.i(11), 1000001000);
    EXPECT_EQ(pens_set().at(0).i(0), 34);
}

TEST_F(DimTest, RepeatChainOfMoreThanAHundredSpansIsCutAndSaysSo)
{
    std::vector<float> spans(150);
    // Each second span is 100 and those between are all different (205, 215, 225 and so on), so
    // neither runs nor pairs can fold and the limit on the count is reached.
    for (std::size_t k = 0; k < spans.size(); ++k) spans[k] = k % 2 == 0 ? 100.0f : 200.0f + 5.0f * static_cast<float>(k);
    int32_t n = 150;
    float gap = 500, ext = 300;
    DIMREPEAT(0, 0, n, spans.data(), 0.0f, gap, ext, 0, 30);
    const std::vector<LoggedCall> prompts = host_.of("PROMPT");
    // More than one message is allowed: the 100 spans kept would still need about 400 characters,
    // so the text limit of 200 applies as well.
    ASSERT_GE(prompts.size(), 1u);
    EXPECT_NE(prompts[0].text(0).find("100"), std::string::npos);
    const std::string text = repeat_text(host_);
    EXPECT_LE(text.size(), 200u);
    EXPECT_NE(text.back(), '+');
}

TEST_F(DimTest, RepeatTextLongerThan200CharactersIsCutAtAWholeGroup)
{
    // 60 distinct spans of four digits: 5 characters each, 300 in all.
    std::vector<float> spans(60);
    // The spans run from 1000 to 1590 in steps of 10, so none fold and each group takes the same 5
    // characters with its plus sign.
    for (std::size_t k = 0; k < spans.size(); ++k) spans[k] = 1000.0f + 10.0f * static_cast<float>(k);
    int32_t n = 60;
    float gap = 500, ext = 300;
    DIMREPEAT(0, 0, n, spans.data(), 0.0f, gap, ext, 0, 30);
    ASSERT_EQ(host_.of("PROMPT").size(), 1u);
    EXPECT_NE(host_.of("PROMPT")[0].text(0).find("200"), std::string::npos);
    const std::string text = repeat_text(host_);
    EXPECT_EQ(text.size(), 199u);   // 40 groups of "dddd+" without the last "+"
    // The fortieth group is 1000 + 10 x 39 = 1390, complete with all its digits.
    EXPECT_EQ(text.substr(text.size() - 4), "1390");
}

TEST(CompressNumber, FoldsRunsThenPairsAndCompacts)
{
    int32_t n = 9;
    int32_t cnt[9] = {1, 1, 1, 1, 1, 1, 1, 1, 1};
    // Each group has two slots, the second being 0 for a single span. The input reads 5, 5, 7, 8,
    // 7, 8, 7, 8, 9: the run becomes 2 x 5, the pairs become 3 x (7, 8) and 9 stays alone. The
    // result is packed to the front of the same arrays and n is lowered to 3.
    int32_t v[18] = {5, 0, 5, 0, 7, 0, 8, 0, 7, 0, 8, 0, 7, 0, 8, 0, 9, 0};
    COMPRESSNUMBER(n, cnt, v);
    ASSERT_EQ(n, 3);
    EXPECT_EQ((std::vector<int32_t>(cnt, cnt + 3)), (std::vector<int32_t>{2, 3, 1}));
    EXPECT_EQ((std::vector<int32_t>(v, v + 6)), (std::vector<int32_t>{5, 0, 7, 8, 9, 0}));
    int32_t none = 0;
    COMPRESSNUMBER(none, cnt, v);
    EXPECT_EQ(none, 0);
}

// Text along a line ---------------------------------------------------------------

struct QuadrantCase {
    const char* name;
    float dx, dy;
    double angle;
    long long valign;
};

class TextAlongLine : public DimTest, public ::testing::WithParamInterface<QuadrantCase> {};

TEST_P(TextAlongLine, ReadsUprightInEveryQuadrant)
{
    const QuadrantCase& c = GetParam();
    DRAWZFBYLINE(3, "250", 3, 60, 90, 100, 100, 100 + c.dx, 100 + c.dy);
    const LoggedCall t = host_.of("TEXT").at(0);
    // The text is anchored at the middle of the segment, whichever end comes first.
    EXPECT_NEAR(t.r(3), 100 + c.dx / 2, 1e-3);
    EXPECT_NEAR(t.r(4), 100 + c.dy / 2, 1e-3);
    EXPECT_EQ(t.i(7), 2);
    EXPECT_EQ(t.i(8), c.valign);
    EXPECT_NEAR(t.r(9), c.angle, 1e-3);
    EXPECT_GE(t.r(9), -90.0);
    EXPECT_LE(t.r(9), 90.1);
}

// Directions that point against the reader are turned by 180 degrees: 135 becomes -45 and 225
// becomes 45. Opposite directions give the same result, except East and West, which share the
// angle 0 but differ in the vertical alignment.
INSTANTIATE_TEST_SUITE_P(
    Quadrants, TextAlongLine,
    ::testing::Values(QuadrantCase{"East", 500, 0, 0, 1}, QuadrantCase{"NorthEast", 300, 300, 45, 1},
                      QuadrantCase{"North", 0, 500, 90, 1}, QuadrantCase{"NorthWest", -300, 300, -45, 3},
                      QuadrantCase{"West", -500, 0, 0, 3}, QuadrantCase{"SouthWest", -300, -300, 45, 1},
                      QuadrantCase{"South", 0, -500, 90, 1}, QuadrantCase{"SouthEast", 300, -300, -45, 3}),
    [](const auto& info) { return info.param.name; });

TEST_F(DimTest, TextJustPastAQuarterTurnIsTurnedOver)
{
    const double a = 90.2 * 3.14159265358979 / 180.0;
    // The turn starts a little after 90 degrees, not at it, so a vertical line with rounding noise
    // keeps its reading direction. 90.2 is past that margin and becomes 90.2 - 180 = -89.8.
    DRAWZFBYLINE(1, "5", 1, 60, 90, 0, 0, static_cast<float>(1000 * std::cos(a)), static_cast<float>(1000 * std::sin(a)));
    const LoggedCall t = host_.of("TEXT").at(0);
    EXPECT_NEAR(t.r(9), -89.8, 1e-3);
    EXPECT_EQ(t.i(8), 3);
}

TEST_F(DimTest, TextOnAPointIsHorizontalAndEmptyTextsDrawNothing)
{
    // The ends differ by 0.00005, too little to give a direction, so the angle is set to 0 and the
    // host is not asked for one.
    DRAWZFBYLINE(2, "12", 2, 60, 90, 5, 5, 5.00005f, 5);
    EXPECT_EQ(host_.of("TEXT").at(0).r(9), 0);
    EXPECT_TRUE(host_.of("ANGLE").empty());
    host_.clear();
    DRAWZFBYLINE(0, "12", 2, 60, 90, 0, 0, 100, 0);
    DRAWZFBYLINE(2, "", 0, 60, 90, 0, 0, 100, 0);
    EXPECT_TRUE(host_.of("TEXT").empty());
    const char field[4] = {'1', '2', '3', '4'};   // no NUL, count past the field
    // The count of 9 is held to the field length of 4; reading on for a NUL would run past the
    // array.
    DRAWZFBYLINE(9, field, 4, 60, 90, 0, 0, 100, 0);
    EXPECT_EQ(host_.of("TEXT").at(0).i(0), 4);
}

}  // namespace
