// Host calls of the detail drawing primitives: rectangles, pile symbols,
// number labels, cap titles and the pile-type values.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "detail/annotation/axis_label.h"
#include "detail/caps/cap_title.h"
#include "detail/caps/detail_shapes.h"
#include "detail/caps/pile_values.h"
#include "plothost/host_cell.h"
#include "plothost/plothost.h"
#include "shared/ckfdat.h"
#include "support/recording_host.h"

namespace {

using Names = std::vector<std::string>;

// The global CKFDAT is reset both before and after a test, so rows set in one test cannot reach
// the next one. The derived fixtures rely on this: table cells they do not set read as zero.
class Primitives : public ::testing::Test {
protected:
    void SetUp() override { CKFDAT = CKFDAT_t{}; }
    void TearDown() override { CKFDAT = CKFDAT_t{}; }

    // Declaration order matters: host_ is built on plot_ and scoped_ on host_, and destruction
    // runs in reverse, so scoped_ goes while both hosts still exist.
    PlotHost plot_;
    RecordingHost host_{&plot_};
    ScopedHost scoped_{&host_};
};

// A failed ASSERT_EQ leaves only this helper, before the four reads; the calling test goes on with
// its next line.
void expect_line(const LoggedCall& c, double x1, double y1, double x2, double y2)
{
    ASSERT_EQ(c.op, "LINE");
    EXPECT_NEAR(c.r(0), x1, 1e-3);
    EXPECT_NEAR(c.r(1), y1, 1e-3);
    EXPECT_NEAR(c.r(2), x2, 1e-3);
    EXPECT_NEAR(c.r(3), y2, 1e-3);
}

TEST_F(Primitives, RectangleIsOneClosedPolyline)
{
    DRWRECT(-10, -20, 30, 40);
    // Comparing the whole log also demands that no SETPEN is issued: the pen stays the caller's
    // business.
    ASSERT_EQ(host_.names(), Names{"POLYLINE"});
    const LoggedCall& c = host_.calls[0];
    // Four corners need five points, because the first is repeated to close the outline.
    EXPECT_EQ(c.i(0), 5);
    EXPECT_EQ(c.array(1), (std::vector<double>{-10, 30, 30, -10, -10}));
    EXPECT_EQ(c.array(2), (std::vector<double>{-20, -20, 40, 40, -20}));
}

TEST_F(Primitives, TurnedRectangleDrawsFourLinesInOrder)
{
    DRWRECTR(0, 0, 600, 400, 0);
    const std::vector<LoggedCall> lines = host_.of("LINE");
    ASSERT_EQ(lines.size(), 4u);
    expect_line(lines[0], -300, -200, 300, -200);
    expect_line(lines[1], 300, -200, 300, 200);
    expect_line(lines[2], 300, 200, -300, 200);
    expect_line(lines[3], -300, 200, -300, -200);
    // Six fits two half-width steps from the centre to the side middles, then a half-height step
    // to each of the four corners.
    EXPECT_EQ(host_.of("POLARPT").size(), 6u);
}

TEST_F(Primitives, TurnedRectangleByAQuarterTurn)
{
    // The angle is in radians. The turn takes the corner (-300, -200) to (200, -300), and the
    // centre at x = 100 makes it (300, -300). 1.5708 is slightly above pi / 2, which alone moves
    // these points by about 0.001, so expect_line's 1e-3 would be too tight.
    DRWRECTR(100, 0, 600, 400, 1.5708f);
    const std::vector<LoggedCall> lines = host_.of("LINE");
    ASSERT_EQ(lines.size(), 4u);
    // Width along y, the first corner at (100 + 200, -300).
    EXPECT_NEAR(lines[0].r(0), 300, 0.1);
    EXPECT_NEAR(lines[0].r(1), -300, 0.1);
    EXPECT_NEAR(lines[0].r(2), 300, 0.1);
    EXPECT_NEAR(lines[0].r(3), 300, 0.1);
}

// An empty ops list means that nothing may be drawn, not even the number; pen_ltype is then not
// looked at.
struct PileCase {
    const char* name;
    int32_t num, shape, lt;
    Names ops;
    long long pen_ltype;
};

class PileSymbol : public Primitives, public ::testing::WithParamInterface<PileCase> {};

TEST_P(PileSymbol, DrawsItsPenShapeAndNumber)
{
    const PileCase& c = GetParam();
    DRWPILESYM(c.num, c.shape, 1000, 500, 800, 0, c.lt, 6);
    Names ops;
    // Geometry queries and number conversions are dropped from the log, so the expected lists hold
    // pens, shapes and texts only.
    for (const std::string& n : host_.names())
        if (n != "POLARPT" && n != "REAL2STR") ops.push_back(n);
    EXPECT_EQ(ops, c.ops);
    // Without any drawing there is no SETPEN in the log, and at(0) would throw.
    if (c.ops.empty()) return;
    const LoggedCall pen = host_.of("SETPEN").at(0);
    EXPECT_EQ(pen.i(0), 5);
    EXPECT_EQ(pen.i(1), c.pen_ltype);
    EXPECT_EQ(pen.i(2), 1);
    EXPECT_EQ(pen.i(3), 6);
    EXPECT_EQ(pen.i(4), 1);
}

// The lt argument selects the style: 0 draws nothing, 1 gives pen line type 1, 2 gives line type
// 3, and 3 fills with line type 1. Number 0 adds no TEXT.
INSTANTIATE_TEST_SUITE_P(
    Kinds, PileSymbol,
    ::testing::Values(PileCase{"NotDrawn", 3, 0, 0, {}, 0},
                      PileCase{"RoundSolid", 0, 0, 1, {"SETPEN", "CIRCLE"}, 1},
                      PileCase{"RoundDashed", 0, 2, 2, {"SETPEN", "CIRCLE"}, 3},
                      PileCase{"RoundFilledWithNumber", 12, 0, 3, {"SETPEN", "DISC", "TEXT"}, 1},
                      PileCase{"SquareSolid", 0, 1, 1, {"SETPEN", "LINE", "LINE", "LINE", "LINE"}, 1},
                      PileCase{"SquareFilledShowsOnlyItsNumber", 4, 1, 3, {"SETPEN", "TEXT"}, 1}),
    [](const auto& info) { return info.param.name; });

TEST_F(Primitives, FilledRoundPileIsADiscOfHalfItsDiameter)
{
    DRWPILESYM(0, 0, 1000, 500, 800, 0, 3, 6);
    const LoggedCall disc = host_.of("DISC").at(0);
    EXPECT_EQ(disc.r(2), 400);
    EXPECT_EQ(disc.i(3), 1);
}

struct NumberCase {
    int32_t num;
    std::string text;
    double height;  // for a pile of diameter 800 (r = 400)
};

class PileNumber : public Primitives, public ::testing::WithParamInterface<NumberCase> {};

TEST_P(PileNumber, IsCentredAndSizedByItsDigits)
{
    const NumberCase& c = GetParam();
    DRWPILESYM(c.num, 0, 1000, 500, 800, 0, 1, 6);
    const LoggedCall t = host_.of("TEXT").at(0);
    // nchar, text, its length, x, y, width, height, alignments, angle.
    EXPECT_EQ(t.text(1).substr(0, static_cast<std::size_t>(t.i(0))), c.text);
    // The text point is the pile centre itself with no offset, so the centring rests on the two
    // alignment values checked below.
    EXPECT_EQ(t.r(3), 1000);
    EXPECT_EQ(t.r(4), 500);
    EXPECT_NEAR(t.r(5), 0.7 * c.height, 1e-3);
    EXPECT_NEAR(t.r(6), c.height, 1e-3);
    EXPECT_EQ(t.i(7), 2);
    EXPECT_EQ(t.i(8), 2);
    EXPECT_EQ(t.r(9), 0);
}

INSTANTIATE_TEST_SUITE_P(Digits, PileNumber,
                         ::testing::Values(NumberCase{7, "7", 480}, NumberCase{12, "12", 440},
                                           NumberCase{123, "123", 360}));

TEST_F(Primitives, AxisLabelOfTwoCharactersAtSize300)
{
    char text[3];
    float w = -1;
    int32_t nch = 0;
    AXLABEL(42, 300, w, nch, text, sizeof text);
    EXPECT_EQ(nch, 2);
    EXPECT_NEAR(w, 330, 1e-3);
    // The buffer has no room for a terminator, so exactly three characters are compared, the last
    // one a padding blank.
    EXPECT_EQ(std::string(text, 3), "42 ");
    // Four characters keep the caller's size.
    w = -1;
    AXLABEL(1234, 300, w, nch, text, sizeof text);
    // The count reports all four digits although only three fit the buffer, so it must not be used
    // as the stored length.
    EXPECT_EQ(nch, 4);
    EXPECT_EQ(w, -1);
    EXPECT_EQ(std::string(text, 3), "123");
}

// Cap titles ----------------------------------------------------------------

class CapTitle : public Primitives {
protected:
    // CTNO holds two lists: the numbers from index 1, and from index 101 the position of each
    // row's number in the first list. Here row k points to position k.
    static void number_rows(const std::vector<int32_t>& numbers)
    {
        CKFDAT.NJS1 = static_cast<int32_t>(numbers.size());
        for (std::size_t k = 0; k < numbers.size(); ++k) {
            CKFDAT.CTNO.set(static_cast<int>(k + 1), numbers[k]);
            CKFDAT.CTNO.set(static_cast<int>(100 + k + 1), static_cast<int32_t>(k + 1));
        }
    }
    // Use this only for rows that get a title: if CTTITLE left nch at -1, the reads below would
    // start before the field. The check covers the blank padding up to the full 80 characters.
    static std::string title(int32_t icap, int32_t& num, int32_t& rank)
    {
        char field[80];
        int32_t nch = -1;
        CTTITLE(icap, nch, field, sizeof field, num, rank);
        EXPECT_EQ(std::string(field + nch, 80 - static_cast<std::size_t>(nch)), std::string(80 - static_cast<std::size_t>(nch), ' '));
        return std::string(field, static_cast<std::size_t>(nch));
    }
};

TEST_F(CapTitle, SecondOfThreeRowsWithTheSameNumber)
{
    number_rows({5, 2, 5, 5, 7});
    int32_t num = 0, rank = 0;
    // Number 5 stands in rows 1, 3 and 4, so row 3 is its second use and gets the suffix.
    EXPECT_EQ(title(3, num, rank), "ZCT-5-2");
    EXPECT_EQ(num, 5);
    EXPECT_EQ(rank, 2);
    EXPECT_EQ(title(5, num, rank), "ZCT-7");
    EXPECT_EQ(title(2, num, rank), "ZCT-2");
}

TEST_F(CapTitle, ShowsEveryDigitOfTheNumber)
{
    number_rows({12, 123, 123});
    int32_t num = 0, rank = 0;
    EXPECT_EQ(title(1, num, rank), "ZCT-12");
    EXPECT_EQ(title(3, num, rank), "ZCT-123-2");
}

TEST_F(CapTitle, WithoutNumberingRowsAreNumberedInOrder)
{
    int32_t num = 0, rank = 0;
    EXPECT_EQ(title(4, num, rank), "ZCT-4");
    EXPECT_EQ(num, 4);
    EXPECT_EQ(rank, 1);
    // Asking for row 4 has also filled in row 3, so the call changes the shared table and not just
    // its outputs.
    EXPECT_EQ(CKFDAT.CTNO.get(3), 3);
    EXPECT_EQ(CKFDAT.CTNO.get(103), 3);
}

TEST_F(CapTitle, RowZeroWritesNothingAndAHugeListIsBounded)
{
    char field[80] = "unchanged";
    int32_t nch = -1, num = -1, rank = -1;
    CTTITLE(0, nch, field, sizeof field, num, rank);
    EXPECT_EQ(nch, -1);
    EXPECT_STREQ(field, "unchanged");
    // Used unchecked as a loop limit, this count would run far past the table.
    CKFDAT.NJS1 = 2000000000;
    CKFDAT.CTNO.set(101, 300000);   // an index beyond the list reads number 0
    EXPECT_EQ(title(1, num, rank).substr(0, 5), "ZCT-0");
}

// Pile-type values ------------------------------------------------------------

class PileValues : public Primitives {
protected:
    static void row(int i, const std::vector<std::pair<int, float>>& cells)
    {
        for (const auto& [k, v] : cells) CKFDAT.PTP.set(i, k, v);
    }
    // The -1 defaults make an output that was never written show up as a mismatch.
    struct Values {
        int32_t kind = -1;
        float d = -1, e = -1, f = -1, g = -1, h = -1;
    };
    static Values of(int i)
    {
        Values v;
        PTPVALS(i, v.kind, v.d, v.e, v.f, v.g, v.h);
        return v;
    }
};

TEST_F(PileValues, RoundPileWithEnlargedBase)
{
    // Kind 2, one bar group and one stirrup zone: the base width is column 10 + 2 * 2.
    row(1, {{1, 2}, {2, 800}, {3, 18000}, {6, 30}, {7, 1}, {8, 1}, {14, 1200}, {39, -1.5f}});
    const Values v = of(1);
    EXPECT_EQ(v.kind, 2);
    EXPECT_FLOAT_EQ(v.d, 0.8f);
    EXPECT_FLOAT_EQ(v.e, 1.2f);
    EXPECT_FLOAT_EQ(v.f, -1.5f);
    EXPECT_FLOAT_EQ(v.g, 18.0f);
    EXPECT_FLOAT_EQ(v.h, 0.03f);
}

TEST_F(PileValues, SquareAndPackedKinds)
{
    row(1, {{1, 1}, {2, 400}, {7, 3}, {8, 2}, {14, 999}});
    // Counts 3 and 2 lead to column 10 + 2 * 5 = 20, which is unset, so the 999 in column 14 must
    // not appear.
    EXPECT_EQ(of(1).e, 0.0f);
    row(2, {{1, 5}, {4, 150}, {7, 3}, {8, 2}});
    const Values v = of(2);
    EXPECT_EQ(v.e, 0.0f);
    // 203.15 is 2 * 100 + 3 + 150 / 1000, from columns 8, 7 and 4.
    EXPECT_FLOAT_EQ(v.h, 203.15f);
}

TEST_F(PileValues, SoilLayerLengthWithAndWithoutGeology)
{
    // Code 302 carries two values: the kind 2 in its last two digits and the soil layer 3 in the
    // hundreds.
    row(1, {{1, 302}, {3, 12000}, {39, -2.0f}});
    EXPECT_EQ(of(1).kind, 2);
    EXPECT_FLOAT_EQ(of(1).g, 22.0f);   // no geology: the length plus 10 m
    CKFDAT.DZSWITCH = 1;
    CKFDAT.LAYLEV.set(3, -20.0f);
    EXPECT_FLOAT_EQ(of(1).g, 30.0f);   // -2 - (-20) + 12
}

TEST_F(PileValues, IndexesOutsideTheirTablesReadAsZero)
{
    // Bar and zone counts that point past column 40, and a layer past the level list.
    row(1, {{1, 9902}, {3, 5000}, {7, 1.0e9f}, {8, 1.0e9f}});
    CKFDAT.DZSWITCH = 1;
    const Values v = of(1);
    EXPECT_EQ(v.e, 0.0f);
    // This is 5000 / 1000 + 10, the same result as without geology, although the switch is on:
    // layer 99 supplies no level.
    EXPECT_FLOAT_EQ(v.g, 15.0f);
    // A row outside the table gives zeros.
    const Values none = of(100);
    EXPECT_EQ(none.kind, 0);
    EXPECT_EQ(none.d, 0.0f);
}

}  // namespace
