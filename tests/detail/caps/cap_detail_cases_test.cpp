// Cap details of sample caps changed in one respect: socket caps, piles
// listed right to left, bar texts without a spacing, outlines with no
// diagram corner, and a table of odd but valid caps that must draw whole.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "detail/caps/cap_detail_fixture.h"
#include "shared/cctcol.h"

namespace {

using Centres = std::vector<std::pair<double, double>>;

// A stepped socket cap (ZCT-2, 1200 high): the socket in the top step, 75
// wider than the 500 column at the top and 50 at its floor, the column stub
// standing in it; in plan the socket's rim and floor and the column; no
// columns of the cap.
TEST_F(CapDetail, SteppedSocketCap)
{
    HostCap(2).subtype = 0;
    SetUpAndDraw(2);
    const double top = 4500 + 1200;
    bool socket = false;
    for (const LoggedCall& p : Of("POLYLINE")) {
        const std::vector<double>& x = p.array(1);
        const std::vector<double>& y = p.array(2);
        if (x.size() == 4 && std::fabs(x[0] + 325) < 0.5 && std::fabs(x[1] + 300) < 0.5 && std::fabs(x[2] - 300) < 0.5 &&
            std::fabs(x[3] - 325) < 0.5) {
            socket = true;
            EXPECT_NEAR(y[0], top, 0.5);
            EXPECT_NEAR(y[3], top, 0.5);
            EXPECT_LT(y[1], top);
        }
    }
    EXPECT_TRUE(socket);
    EXPECT_EQ(Squares(650), (Centres{{0, 0}}));
    EXPECT_EQ(Squares(600), (Centres{{0, 0}}));
    EXPECT_EQ(Squares(500), (Centres{{0, 0}}));
    EXPECT_TRUE(AllFinite());
}

TEST_F(CapDetail, GeneralSocketCap)
{
    HostCap(6).subtype = 0;
    SetUpAndDraw(6);
    // The socket and the column stub standing in it, open polylines of four points.
    int open = 0;
    for (const LoggedCall& p : Of("POLYLINE")) open += p.array(1).size() == 4 ? 1 : 0;
    EXPECT_EQ(open, 2);
    EXPECT_TRUE(AllFinite());
}

// Piles listed right to left give the same cushion pieces, none of negative
// width.
TEST_F(CapDetail, FrontRowListedRightToLeftGivesTheSameCushion)
{
    auto cushion = [&] {
        std::vector<std::pair<double, double>> pieces;
        for (const Box& b : Polylines())
            if (std::fabs(b.ymin - 4400) < 0.5 && std::fabs(b.ymax - 4500) < 0.5) pieces.emplace_back(b.xmin, b.xmax);
        std::sort(pieces.begin(), pieces.end());
        return pieces;
    };
    SetUpAndDraw(2);
    const auto listed_left_to_right = cushion();
    ASSERT_EQ(listed_left_to_right.size(), 3u);
    std::swap(HostCap(2).piles[0], HostCap(2).piles[1]);
    SetUpAndDraw(2);
    EXPECT_EQ(cushion(), listed_left_to_right);
    for (const auto& [x1, x2] : cushion()) EXPECT_LT(x1, x2);
}

// Bar texts without a spacing, or blank, draw no bars and no bar labels in
// section or plan for any cap kind.
TEST_F(CapDetail, BarTextsWithoutSpacingDrawNoBars)
{
    for (const char* text : {"", "B16", "  "}) {
        for (int row = 1; row <= 6; ++row) {
            SCOPED_TRACE(std::string("'") + text + "' row " + std::to_string(row));
            SetBars(row, text, text);
            SetUpAndDraw(row);
            EXPECT_EQ(CountTexts("@"), 0);
            EXPECT_TRUE(AllFinite());
        }
    }
}

// A pile as large as its cap shows its head; hoops without a spacing give
// no hoop rows and no hoop label.
TEST_F(CapDetail, PileHeadWithoutHoopSpacing)
{
    KfCapType& cap = HostCap(1);
    for (int k = 0; k < 4; ++k) {
        cap.corner_x[0][static_cast<std::size_t>(k)] *= 0.6f;
        cap.corner_y[0][static_cast<std::size_t>(k)] *= 0.6f;
    }
    SetUpAndDraw(1);
    EXPECT_GT(Of("DISC").size(), 0u);   // hoops seen end-on
    EXPECT_EQ(CountTexts("12@150"), 1);   // the hoop label only
    SetBars(1, "B12@150", "B12");
    SetUpAndDraw(1);
    EXPECT_EQ(Of("DISC").size(), 0u);
    EXPECT_EQ(CountTexts("@"), 0);
    EXPECT_TRUE(AllFinite());
}

bool HasSector(const CapDetail& d, const std::vector<LoggedCall>& arcs)
{
    (void)d;
    for (const LoggedCall& a : arcs)
        if (std::fabs(a.r(4) - 120) < 0.01) return true;
    return false;
}

// A listed outline with no level lower side has no diagram corner, and one
// pile gives no sector radius: no bar diagram rather than a stale one.
TEST_F(CapDetail, ListedOutlineWithoutDiagramCornerOrSecondPile)
{
    SetUpAndDraw(6);
    ASSERT_TRUE(HasSector(*this, Of("ARC")));

    KfCapType& cap = HostCap(6);
    for (int k = 0; k < 6; ++k) {
        const double a = (30.0 + 60.0 * k) * 3.14159265358979 / 180.0;
        cap.corner_x[0][static_cast<std::size_t>(k)] = static_cast<float>(1800 * std::cos(a));
        cap.corner_y[0][static_cast<std::size_t>(k)] = static_cast<float>(1800 * std::sin(a));
    }
    SetUpAndDraw(6);
    EXPECT_FALSE(HasSector(*this, Of("ARC")));
    EXPECT_TRUE(AllFinite());

    LoadSample();
    HostCap(6).pile_count = 1;
    SetUpAndDraw(6);
    EXPECT_FALSE(HasSector(*this, Of("ARC")));
    EXPECT_TRUE(AllFinite());
}

// A column record with neither size positive is left out: the cap's other
// column is drawn as before.
TEST_F(CapDetail, ColumnWithoutSizeIsLeftOut)
{
    SetUpAndDraw(1);
    const auto before = Log();
    ASSERT_EQ(CCTCOL.NCTCOL.get(1), 1);
    CtColumn& added = *CCTCOL.column(1, 2);
    added = *CCTCOL.column(1, 1);
    added.b = 0;
    added.h = 0;
    added.x = 300;
    CCTCOL.NCTCOL.set(1, 2);
    Draw(1);
    EXPECT_EQ(Log(), before);
}

// Odd but valid caps draw whole: every real handed to the host finite, the
// title and both level marks drawn.
struct OddCap {
    const char* name;
    int row;
    void (*change)();
};

void OneStep()
{
    HostCap(2).step_count = 1;
}
void ThreeSteps()
{
    KfCapType& cap = HostCap(2);
    cap.step_count = 3;
    cap.step_height[2] = 300;
    const float xs[4] = {-400, 400, 400, -400}, ys[4] = {-400, -400, 400, 400};
    for (std::size_t k = 0; k < 4; ++k) {
        cap.corner_x[2][k] = xs[k];
        cap.corner_y[2][k] = ys[k];
    }
}
void FiftyPiles()
{
    KfCapType& cap = HostCap(2);
    cap.pile_count = 50;
    for (int p = 0; p < 50; ++p)
        cap.piles[static_cast<std::size_t>(p)] = {1, -1350.0f + 300.0f * static_cast<float>(p % 10),
                                                  -600.0f + 300.0f * static_cast<float>(p / 10), 0.0f};
}
void FiftyPilesRound()
{
    KfCapType& cap = HostCap(4);
    cap.pile_count = 50;
    for (int p = 0; p < 50; ++p) {
        const double a = p * 2 * 3.14159265358979 / 50;
        cap.piles[static_cast<std::size_t>(p)] = {1, static_cast<float>(1100 * std::cos(a)),
                                                  static_cast<float>(1100 * std::sin(a)), 0.0f};
    }
}
void ColumnOffTheCap()
{
    CRVGJBZ.column(2)->dx = 6000;
    CRVGJBZ.column(2)->dy = -4000;
}
void ColumnOffTheRoundCap()
{
    CRVGJBZ.column(4)->dx = 6000;
}
void NoBars()
{
    for (int t = 1; t <= 6; ++t) SetBars(t, "", "");
}
void ZeroSizedStep()
{
    KfCapType& cap = HostCap(2);
    for (std::size_t k = 0; k < 4; ++k) cap.corner_x[1][k] = cap.corner_y[1][k] = 0.0f;
}
void ZeroSizedRoundCap()
{
    HostCap(4).set_round_diameter(1, 0.0f);
}
void NoPiles()
{
    HostCap(2).pile_count = 0;
}

class OddCaps : public CapDetail, public ::testing::WithParamInterface<OddCap> {};

TEST_P(OddCaps, DrawWhole)
{
    GetParam().change();
    SetUpAndDraw(GetParam().row);
    EXPECT_TRUE(AllFinite());
    EXPECT_EQ(CountTexts("ZCT-" + std::to_string(GetParam().row)), 1);
    EXPECT_GE(Of("DIMLINE").size(), 4u);
}

INSTANTIATE_TEST_SUITE_P(Table, OddCaps,
                         ::testing::Values(OddCap{"OneStep", 2, OneStep}, OddCap{"ThreeSteps", 2, ThreeSteps},
                                           OddCap{"FiftyPiles", 2, FiftyPiles},
                                           OddCap{"FiftyPilesRound", 4, FiftyPilesRound},
                                           OddCap{"ColumnOffTheCap", 2, ColumnOffTheCap},
                                           OddCap{"ColumnOffTheRoundCap", 4, ColumnOffTheRoundCap},
                                           OddCap{"NoBarsStepped", 2, NoBars}, OddCap{"NoBarsSingle", 1, NoBars},
                                           OddCap{"NoBarsRound", 4, NoBars}, OddCap{"NoBarsHexagon", 6, NoBars},
                                           OddCap{"NoPiles", 2, NoPiles},
                                           OddCap{"ZeroSizedStep", 2, ZeroSizedStep},
                                           OddCap{"ZeroSizedRoundCap", 4, ZeroSizedRoundCap}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
