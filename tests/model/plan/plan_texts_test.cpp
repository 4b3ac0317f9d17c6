// The texts of the plan: one isolated-footing value at each node (its edit
// form, the nodes that take no text) and the strip-footing kind name along
// each grid-line record (its place and angle on straight and arched
// records, and no stale name for a record of no kind).
#include <cmath>

#include "model/caps/dj_para_map.h"
#include "model/caps/forcallc_caps.h"
#include "model/plan/plan_texts.h"
#include "plan_draw_fixture.h"

namespace {

// Runs on the rafts' plan because the tests place both nodes and grid-line records. The footing
// parameters live in a global map that ClearDrawState does not touch, so it is emptied before and
// after each test to keep one test's values out of the next.
class PlanTexts : public RaftDrawFixture {
protected:
    void SetUp() override
    {
        RaftDrawFixture::SetUp();
        theDjParaMap.RemoveAll();
        // Set after the base SetUp, which zeroes CDRAWSTATE. The tests then expect texts 3 x 100 =
        // 300 high and 2 x 100 = 200 wide.
        CDRAWSTATE.TXHEIGHT = 3.0f;
        CDRAWSTATE.TXWIDTH = 2.0f;
        CDRAWSTATE.TXSCALE = 100.0f;
    }
    void TearDown() override
    {
        theDjParaMap.RemoveAll();
        RaftDrawFixture::TearDown();
    }
};

// ---- DRW_CS ---------------------------------------------------------------------

TEST_F(PlanTexts, EachValueIsWrittenInItsEditFormBeforeItIsSqueezed)
{
    Node(1, 1000, 2000);
    // The values are picked to strain the edit forms. 123.4 with two decimals needs six
    // characters, so its five-wide field fills with asterisks. 1234567.891 is held in a float as
    // 1234567.875, floats being 0.125 apart at that size, hence the expected 1234567.88 and not
    // .89.
    SETDJCS(1, DjPara{1234567.891f, 12, {123.4f, 1.5f, 2.25f, 3.0f, 4.0f, 0.5f, -1.5f}});
    struct Case {
        int32_t which;
        std::string field;  // the start of the 80-character field, blanks to its end
        std::string drawn;
    } cases[] = {{1, "   12", "12"},
                 {2, "*****", "*****"},
                 {3, " 1.50", "1.50"},
                 {7, " 2.00", "2.00"},
                 {8, "  1234567.88", "1234567.88"},
                 {9, "      -1.500", "-1.500"}};
    for (const Case& c : cases) {
        recorder_.clear();
        DRW_CS(c.which, 1);
        const auto squeezed = Of("SQUEEZE");
        ASSERT_EQ(squeezed.size(), 1u) << c.which;
        EXPECT_EQ(squeezed[0].text(0), c.field + std::string(80 - c.field.size(), ' ')) << c.which;
        const auto texts = Of("TEXT");
        ASSERT_EQ(texts.size(), 1u);
        const LoggedCall& t = texts[0];
        EXPECT_EQ(t.i(0), static_cast<long long>(c.drawn.size())) << c.which;
        // Only the counted characters are compared, so whatever follows them in the text argument
        // does not matter.
        EXPECT_EQ(t.text(1).substr(0, c.drawn.size()), c.drawn) << c.which;
        EXPECT_EQ(t.r(3), 1000.0);
        EXPECT_EQ(t.r(4), 2000.0);
        EXPECT_EQ(t.r(5), 300.0);  // text height x scale
        EXPECT_EQ(t.r(6), 200.0);  // text width x scale
        EXPECT_EQ(t.i(7), 1);
        EXPECT_EQ(t.i(8), 3);
        EXPECT_EQ(t.r(9), 0.0);
    }
}

TEST_F(PlanTexts, ValuesGoToEveryNodeButThoseWithoutTextAndAreErasedInColour0)
{
    for (int32_t n = 1; n <= 3; ++n) Node(n, 1000.0f * static_cast<float>(n), 0);
    // The flags count from 0, the nodes from 1. No parameters are stored for any node here, and
    // nodes 1 and 3 must still get a text.
    CXY_RV_FDT.no_text[1] = 1;  // node 2
    DRW_CS(1, 0);
    EXPECT_EQ(DrawingNames(), (std::vector<std::string>{"SETPEN", "TEXT", "SETPEN", "TEXT"}));
    const auto pens = Of("SETPEN");
    EXPECT_EQ(pens[0].i(0), 100);
    EXPECT_EQ(pens[0].i(3), 15);
    EXPECT_EQ(pens[0].i(4), 1);
    EXPECT_EQ(pens[1].i(4), 3);
    recorder_.clear();
    // A negative number erases that one node's text: the same text in colour 0, then a flush,
    // which drawing all nodes with 0 leaves out.
    DRW_CS(1, -3);
    EXPECT_EQ(DrawingNames(), (std::vector<std::string>{"SETPEN", "TEXT", "FLUSHITEM"}));
    EXPECT_EQ(Of("SETPEN")[0].i(3), 0);
    recorder_.clear();
    DRW_CS(1, 2);  // a node without text: nothing, not even a flush
    // Value numbers 10 and 0 lie on either side of the range 1 to 9 and must draw nothing.
    DRW_CS(10, 0);
    DRW_CS(0, 0);
    DRW_CS(1, 4);  // past the nodes
    EXPECT_TRUE(recorder_.calls.empty());
}

// ---- DRW_TJKIND --------------------------------------------------------------------

TEST_F(PlanTexts, AKindNameStandsMidwayAlongAStraightRecordAtItsDirection)
{
    Node(1, 0, 0);
    Node(2, 0, 1000);
    Node(3, 1000, 0);
    Net(1, 2, 1);
    Net(3, 1, 2);
    CJAN.nrecords = 2;
    CTJKINDNET.kind[0] = 4;
    CTJKINDNET.kind[1] = 6;
    DRW_TJKIND(0);
    EXPECT_EQ(DrawingNames(), (std::vector<std::string>{"KINDTEXTBEGIN", "SETPEN", "HZTEXT", "SETPEN", "HZTEXT"}));
    const auto texts = Of("HZTEXT");
    EXPECT_EQ(texts[0].text(1), utf8(u8"弹性地基梁"));
    // The count is 10 for five Chinese characters, two bytes each, although the logged text is
    // compared as UTF-8.
    EXPECT_EQ(texts[0].i(0), 10);
    EXPECT_NEAR(texts[0].r(3), 0.0, 1e-3);
    EXPECT_NEAR(texts[0].r(4), 500.0, 1e-3);
    EXPECT_NEAR(texts[0].r(9), 90.0, 1e-3);
    EXPECT_EQ(texts[0].r(5), 300.0);
    EXPECT_EQ(texts[0].r(6), 200.0);
    EXPECT_EQ(texts[0].i(7), 2);
    EXPECT_EQ(texts[0].i(8), 3);
    EXPECT_EQ(texts[1].text(1), utf8(u8"砖"));
    EXPECT_NEAR(texts[1].r(3), 500.0, 1e-3);
    EXPECT_NEAR(texts[1].r(4), 0.0, 1e-3);
    // The second record runs from (1000, 0) back to (0, 0), so its angle stays 180 and is not
    // turned round to 0.
    EXPECT_NEAR(texts[1].r(9), 180.0, 1e-3);
    const auto pens = Of("SETPEN");
    EXPECT_EQ(pens[1].i(0), 92);
    EXPECT_EQ(pens[1].i(3), 15);
    EXPECT_EQ(pens[1].i(4), 2);
}

TEST_F(PlanTexts, OnAnArcTheNameStandsAtTheMiddleAngleAcrossTheRadius)
{
    Node(1, 0, 0);
    Node(2, 1000, 0);
    Node(3, 0, 1000);
    Node(4, 0, -1000);
    Arc(1, 1);
    Net(2, 3, 1);
    Net(3, 2, 1);
    Net(4, 2, 1);
    CJAN.nrecords = 3;
    for (int32_t l = 0; l < 3; ++l) CTJKINDNET.kind[l] = 3;
    DRW_TJKIND(0);
    const auto texts = Of("HZTEXT");
    ASSERT_EQ(texts.size(), 3u);
    struct Expected {
        double x, y, angle;
    } expected[] = {{707.1, 707.1, -45.0}, {-707.1, -707.1, 315.0}, {707.1, -707.1, 45.0}};
    for (std::size_t k = 0; k < 3; ++k) {
        EXPECT_NEAR(texts[k].r(3), expected[k].x, 0.1) << k;
        EXPECT_NEAR(texts[k].r(4), expected[k].y, 0.1) << k;
        EXPECT_NEAR(texts[k].r(9), expected[k].angle, 1e-3) << k;
    }
}

TEST_F(PlanTexts, ARecordOfNoKindGetsNoTextNotThePreviousRecordsName)
{
    Node(1, 0, 0);
    Node(2, 1000, 0);
    Node(3, 2000, 0);
    Net(1, 2, 1);
    Net(2, 3, 1);
    CJAN.nrecords = 2;
    CTJKINDNET.kind[0] = 5;
    CTJKINDNET.kind[1] = 9;
    DRW_TJKIND(0);
    const auto texts = Of("HZTEXT");
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].text(1), utf8(u8"毛石"));
    // The text call is still made for the record of no kind, with length 0 and an empty text, so
    // both records appear in the log.
    EXPECT_EQ(texts[1].i(0), 0);
    EXPECT_EQ(texts[1].text(1), "");
    recorder_.clear();
    DRW_TJKIND(-1);
    EXPECT_EQ(DrawingNames(), (std::vector<std::string>{"KINDTEXTBEGIN", "SETPEN", "HZTEXT", "FLUSHITEM"}));
    EXPECT_EQ(Of("SETPEN")[0].i(3), 0);
}

}  // namespace
