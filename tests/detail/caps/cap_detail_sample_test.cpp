// Each cap detail of the sample project against its drawing: the outlines,
// one symbol per pile, the dimension chains, the bar labels, the title and
// the two level marks.  Scale 30: dimension rows 190 apart.
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "detail/caps/cap_detail_fixture.h"
#include "support/review_folder.h"

namespace {

using Centres = std::vector<std::pair<double, double>>;
using Lengths = std::vector<double>;

// The title is centred below the plan whose lower edge is YLOW, 1300 + 25 S
// under it, over its underline.
void ExpectTitle(const CapDetail& d, const std::vector<LoggedCall>& texts, const std::string& name, double ylow)
{
    (void)d;
    const double yt = ylow - 1300 - 25 * 30;
    bool found = false;
    for (const LoggedCall& t : texts) {
        if (t.text(1).find(name) == std::string::npos) continue;
        found = true;
        EXPECT_NEAR(t.r(3), 0.0, 1e-3);
        EXPECT_NEAR(t.r(4), yt + 20, 1e-3);
        EXPECT_EQ(t.i(7), 2);   // centred
    }
    EXPECT_TRUE(found) << name;
}

TEST_F(CapDetail, SinglePileCap)
{
    SetUpAndDraw(1);   // ZCT-1: 1000 x 1000, one step 800, a 600 pile, a 500 column
    ExpectTitle(*this, Of("TEXT"), "ZCT-1", -500);
    EXPECT_TRUE(HasLine(-500, -2550, 500, -2550));
    EXPECT_EQ(Circles(300), (Centres{{0, 0}}));
    // The pile-grid chains above and left of the plan.
    EXPECT_EQ(ChainX(520), (Lengths{500, 500}));
    EXPECT_EQ(ChainY(-620), (Lengths{500, 500}));
    // The cap in plan, the cushion either side of the pile in the section
    // (underside at 3500), the column in plan.
    EXPECT_EQ(Squares(1000), (Centres{{0, 0}}));
    EXPECT_EQ(Squares(500), (Centres{{0, 0}}));
    // Section heights right of the section: cushion, step, the part above.
    EXPECT_EQ(ChainY(690, 3000, 6000), (Lengths{100, 800, 500}));
    // Plan: the cap's halves and the column's halves right of the plan, in
    // x below it (points at y = -690).
    EXPECT_EQ(ChainY(690, -600, 600), (Lengths{500, 500, 250, 250}));
    EXPECT_EQ(ChainX(-690), (Lengths{500, 500, 250, 250}));
    // The two level marks: underside -2.000 and top -0.700 (1300 above).
    EXPECT_EQ(CountTexts("-2.000"), 1);
    EXPECT_EQ(CountTexts("-0.700"), 1);
    // Bottom bars: two labels in the section, two on the bar diagram (the
    // bar symbol before the diameter shows as U+FFFD in the log).
    EXPECT_EQ(CountTexts("12@150"), 4);
    EXPECT_TRUE(AllFinite());
}

TEST_F(CapDetail, SteppedRectangularCap)
{
    SetUpAndDraw(2);   // ZCT-2: 3000 square and 1800 square, 700 + 500 high, four piles at +-900
    ExpectTitle(*this, Of("TEXT"), "ZCT-2", -1500);
    EXPECT_EQ(Circles(300), (Centres{{-900, -900}, {-900, 900}, {900, -900}, {900, 900}}));
    EXPECT_EQ(ChainX(1520), (Lengths{600, 1800, 600}));
    EXPECT_EQ(ChainY(-1620), (Lengths{600, 1800, 600}));
    // The front row rises 20 into the cap (underside 4500), the row behind
    // stops under the 100 cushion.
    EXPECT_TRUE(HasLine(-1200, 4520, -600, 4520));
    EXPECT_TRUE(HasLine(600, 4520, 1200, 4520));
    EXPECT_TRUE(HasLine(-1200, 3000, -1200, 4520));
    EXPECT_TRUE(HasLine(-1200, 3000, -1200, 4400));
    // The cushion in three pieces between the two front piles.
    int cushion = 0;
    for (const Box& b : Polylines())
        if (std::fabs(b.ymin - 4400) < 0.5 && std::fabs(b.ymax - 4500) < 0.5) {
            ++cushion;
            EXPECT_GT(b.width(), 0.0);
        }
    EXPECT_EQ(cushion, 3);
    EXPECT_EQ(ChainY(1690, 4000, 7000), (Lengths{100, 700, 500, 500}));
    // Step edges from the axis, step by step, then the column's halves.
    EXPECT_EQ(ChainY(1690, -1600, 1600), (Lengths{1500, 1500, 900, 900, 250, 250}));
    EXPECT_EQ(CountTexts("-2.200"), 1);
    EXPECT_EQ(CountTexts("-0.500"), 1);
    EXPECT_EQ(CountTexts("16@150"), 4);
    EXPECT_TRUE(AllFinite());
}

TEST_F(CapDetail, TaperedCap)
{
    SetUpAndDraw(3);   // ZCT-3: 2400 x 1000 then 1200 x 600, 500 + 400 high, two 400 square piles
    ExpectTitle(*this, Of("TEXT"), "ZCT-3", -500);
    EXPECT_EQ(Squares(400), (Centres{{-700, 0}, {700, 0}}));
    EXPECT_EQ(ChainX(520), (Lengths{500, 1400, 500}));
    EXPECT_EQ(ChainY(-1320), (Lengths{500, 500}));
    // The bottom block and the sloped faces of the upper step (underside 3500).
    EXPECT_TRUE(HasLine(-1200, 4000, -600, 4400));
    EXPECT_TRUE(HasLine(600, 4400, 1200, 4000));
    // The plan edges of the sloped faces at the right-hand corners.
    EXPECT_TRUE(HasLine(600, -300, 1200, -500));
    EXPECT_TRUE(HasLine(600, 300, 1200, 500));
    EXPECT_EQ(CountTexts("-1.800"), 1);
    EXPECT_EQ(CountTexts("-0.400"), 1);
    EXPECT_EQ(CountTexts("12@200"), 4);
    EXPECT_TRUE(AllFinite());
}

TEST_F(CapDetail, RoundCap)
{
    SetUpAndDraw(4);   // ZCT-4: diameter 3000, three piles on a circle
    ExpectTitle(*this, Of("TEXT"), "ZCT-4", -1500);
    EXPECT_EQ(Circles(1500), (Centres{{0, 0}}));
    EXPECT_EQ(Circles(300).size(), 3u);
    // The chains through the sorted pile positions; the two piles level in y
    // give no link between them.
    EXPECT_EQ(ChainX(1520), (Lengths{599, 901, 901, 599}));
    EXPECT_EQ(ChainY(-1620), (Lengths{460, 1560, 980}));
    EXPECT_EQ(CountTexts("-2.000"), 1);
    EXPECT_EQ(CountTexts("-0.500"), 1);
    EXPECT_EQ(CountTexts("14@150"), 4);
    EXPECT_TRUE(AllFinite());
}

TEST_F(CapDetail, TriangularCapOfListedCorners)
{
    SetUpAndDraw(5);   // ZCT-5: a triangle by its corners, three piles
    ExpectTitle(*this, Of("TEXT"), "ZCT-5", -1000);
    EXPECT_EQ(Circles(300).size(), 3u);
    EXPECT_EQ(ChainX(2020), (Lengths{831, 901, 901, 831}));
    EXPECT_EQ(ChainY(-1852), (Lengths{480, 1560, 960}));
    EXPECT_EQ(CountTexts("-2.000"), 1);
    EXPECT_TRUE(AllFinite());
}

// ZCT-5's corners make the triangle of the sized form without a cut (side
// 3464.1, centre at the origin, DA = 1000 to the lower side): its bands at
// the lower left corner (-1732.05, -1000) are drawn as the sized form's,
// six bars of 18 at 150 (a span of 750), the first 50 from its side, from
// the 500 column's face towards the corner along the bottom side and, as its
// mirror image about the corner's bisector, along the left side.
TEST_F(CapDetail, TriangleOfListedCornersGetsItsBarBands)
{
    SetUpAndDraw(5);
    const double da = 1000.0, half_side = 1732.05, r3 = std::sqrt(3.0);
    auto mirror = [&](double x, double y) { return std::pair{x * 0.5 + y * r3 / 2, x * r3 / 2 - y * 0.5}; };
    for (int m = 1; m <= 6; ++m) {
        SCOPED_TRACE(m);
        const double t = (150.0 * (m - 1) + 50) / r3;
        const double l = std::min(std::fabs(half_side - t - 28.867514), std::fabs(half_side + t - 28.867514));
        const double y = -(da - 50 - 150.0 * (m - 1));
        EXPECT_TRUE(HasLine(-l, y, -250, y));
        const auto [x1, y1] = mirror(-l, y);
        const auto [x2, y2] = mirror(-250, y);
        EXPECT_TRUE(HasLine(x1, y1, x2, y2)) << x1 << "," << y1 << " " << x2 << "," << y2;
    }
    // The band's extent (5 x 150 + 50 deep) marked across the bottom side
    // half a side less half the column from the corner.
    EXPECT_TRUE(HasLine(-250, -da, -250, -da + 800));
    EXPECT_EQ(CountTexts(utf8(u8"(每边 6根)")), 1);
    EXPECT_EQ(CountTexts("18@150"), 3);   // the section's two labels and the band's
}

TEST_F(CapDetail, HexagonalCapOfListedCorners)
{
    SetUpAndDraw(6);   // ZCT-6: a hexagon of side 1800 by its corners, seven square piles
    ExpectTitle(*this, Of("TEXT"), "ZCT-6", -1558.85);
    EXPECT_EQ(Squares(400).size(), 7u);
    EXPECT_EQ(ChainX(1578.85), (Lengths{600, 600, 600, 600, 600, 600}));
    // The bar diagram: a sector of 120 degrees at the lower left corner.
    bool sector = false;
    for (const LoggedCall& a : Of("ARC"))
        if (std::fabs(a.r(0) + 900) < 0.5 && std::fabs(a.r(1) + 1558.85) < 0.5 && std::fabs(a.r(4) - 120) < 0.01)
            sector = true;
    EXPECT_TRUE(sector);
    EXPECT_EQ(CountTexts("16@120"), 4);
    EXPECT_EQ(CountTexts("-2.400"), 1);
    EXPECT_TRUE(AllFinite());
}

// ZCT-7: a two-step socket cap (2600 square, 800 high, under 1600 x 1400,
// 600 high) on four 400 square piles at +-800, holding the 600 x 400 precast
// column KZ9.  Underside in the section at 2600 / 2 + 3000 = 4300, top at
// 5700, the socket 400 deep.
TEST_F(CapDetail, SocketCap)
{
    SetUpAndDraw(7);
    ExpectTitle(*this, Of("TEXT"), "ZCT-7", -1300);
    EXPECT_EQ(Squares(400), (Centres{{-800, -800}, {-800, 800}, {800, -800}, {800, 800}}));
    EXPECT_EQ(Squares(2600), (Centres{{0, 0}}));
    EXPECT_EQ(ChainX(1320), (Lengths{500, 1600, 500}));
    EXPECT_EQ(ChainY(-1420), (Lengths{500, 1600, 500}));
    // The socket, 75 wider than the column each side at the top and 50 at
    // its floor, and the column stub standing 50 above the floor, up to a
    // break line 2 x 600 above the top.
    std::vector<std::vector<double>> open;
    for (const LoggedCall& p : Of("POLYLINE"))
        if (p.array(1).size() == 4) open.push_back({p.array(1)[0], p.array(2)[0], p.array(1)[1], p.array(2)[1],
                                                    p.array(1)[2], p.array(2)[2], p.array(1)[3], p.array(2)[3]});
    const std::vector<double> socket{-375, 5700, -350, 5300, 350, 5300, 375, 5700};
    const std::vector<double> stub{-300, 6900, -300, 5350, 300, 5350, 300, 6900};
    int found = 0;
    for (const auto& pts : open) {
        bool is_socket = true, is_stub = true;
        for (std::size_t k = 0; k < 8; ++k) {
            is_socket = is_socket && std::fabs(pts[k] - socket[k]) < 0.5;
            is_stub = is_stub && std::fabs(pts[k] - stub[k]) < 0.5;
        }
        found += (is_socket ? 1 : 0) + (is_stub ? 10 : 0);
    }
    EXPECT_EQ(found, 11);
    // The top of the upper step either side of the socket.
    EXPECT_TRUE(HasLine(-375, 5700, -800, 5700));
    EXPECT_TRUE(HasLine(375, 5700, 800, 5700));
    // The socket in plan as the section shows it: its rim 750 x 550 (75
    // outside the column) and its floor 700 x 500 (50 outside, where the
    // plan's dimensions put it), and the 600 x 400 column standing in it,
    // where the plan's extension lines at +-300 and +-200 point.
    for (const double hx : {375.0, 350.0, 300.0}) {
        const double hy = hx - 100.0;
        EXPECT_TRUE(HasLine(-hx, -hy, hx, -hy)) << hx;
        EXPECT_TRUE(HasLine(hx, hy, -hx, hy)) << hx;
    }
    EXPECT_FALSE(HasLine(-325, -225, 325, -225));   // nothing 25 outside the column
    // Section heights at x = 1300 + 190: cushion and the two steps, nothing
    // above them (a socket cap is as high as its steps).
    EXPECT_EQ(ChainY(1490, 3000, 7000), (Lengths{100, 800, 600}));
    // The socket's gaps: 75 at the top, 50 at the floor, the 50 under the
    // column and the 1000 floor, right of the column.
    EXPECT_EQ(ChainX(5800), (Lengths{75, 75}));
    EXPECT_EQ(ChainX(5150), (Lengths{50, 50}));
    EXPECT_EQ(ChainY(500), (Lengths{50, 1000}));
    // Plan: the step edges from the axis, the column's halves and the
    // socket's 50 either side, right of the plan and below it.
    EXPECT_EQ(ChainY(1490, -1400, 1400), (Lengths{1300, 1300, 700, 700, 200, 200, 50, 50}));
    EXPECT_EQ(ChainX(-1490), (Lengths{1300, 1300, 800, 800, 300, 300, 50, 50}));
    EXPECT_EQ(CountTexts("-2.400"), 1);
    EXPECT_EQ(CountTexts("-1.000"), 1);
    EXPECT_EQ(CountTexts("14@150"), 4);
    EXPECT_TRUE(AllFinite());
}

// ZCT-8: a triangle of side 3600 with its corners cut 600 (long sides 2400),
// 1100 high, in the sized form, on three 600 piles on a ring of 1040, with
// the 500 column KZ10 at its centre.  Its extents: x +-1500, y from -1039.23
// (the apothem DA) to 1558.85; the underside in the section at
// 2598.08 / 2 + 3000.
TEST_F(CapDetail, TruncatedTriangleCap)
{
    SetUpAndDraw(8);
    const double da = 1039.2305, yb = 2598.0762 / 2 + 3000;
    ExpectTitle(*this, Of("TEXT"), "ZCT-8", -da);
    // The outline: six corners, long sides and cuts in turn, closed.
    const std::vector<std::pair<double, double>> corners{{1200, -da},   {1500, -519.62},  {300, 1558.85},
                                                         {-300, 1558.85}, {-1500, -519.62}, {-1200, -da}};
    bool outline = false;
    for (const LoggedCall& p : Of("POLYLINE")) {
        const std::vector<double>& x = p.array(1);
        const std::vector<double>& y = p.array(2);
        if (x.size() != 7) continue;
        outline = std::fabs(x[6] - x[0]) < 0.01 && std::fabs(y[6] - y[0]) < 0.01;
        for (std::size_t k = 0; k < 6; ++k)
            outline = outline && std::fabs(x[k] - corners[k].first) < 0.05 && std::fabs(y[k] - corners[k].second) < 0.05;
        if (outline) break;
    }
    EXPECT_TRUE(outline);
    // The piles on their ring, a corner pile on each side: at 210, 90 and
    // 330 degrees.
    const Centres piles = Circles(300);
    const Centres ring{{-900.67, -520}, {0, 1040}, {900.67, -520}};
    ASSERT_EQ(piles.size(), 3u);
    for (std::size_t k = 0; k < 3; ++k) {
        EXPECT_NEAR(piles[k].first, ring[k].first, 0.02) << k;
        EXPECT_NEAR(piles[k].second, ring[k].second, 0.02) << k;
    }
    // The pile chains through the sorted positions; the two front piles,
    // level but for the rounding of their angles, give no link between them.
    EXPECT_EQ(ChainX(1578.85), (Lengths{599, 901, 901, 599}));
    EXPECT_EQ(ChainY(-1620), (Lengths{519, 1560, 519}));
    // The two front piles (y = -520) rise 20 into the cap; the one behind
    // stops under the 100 cushion; the cushion in three pieces between them.
    EXPECT_TRUE(HasLine(-1200.67, yb + 20, -600.67, yb + 20));
    EXPECT_TRUE(HasLine(600.67, yb + 20, 1200.67, yb + 20));
    EXPECT_TRUE(HasLine(-300, yb - 1500, -300, yb - 100));
    int cushion = 0;
    for (const Box& b : Polylines())
        if (std::fabs(b.ymin - (yb - 100)) < 0.5 && std::fabs(b.ymax - yb) < 0.5) ++cushion;
    EXPECT_EQ(cushion, 3);
    // Heights right of the section: cushion, step, the 500 above it.
    EXPECT_EQ(ChainY(1690, 3000, 7000), (Lengths{100, 1100, 500}));
    // Plan: the step's edges from the column's axes and the column's halves.
    EXPECT_EQ(ChainY(1690, -1100, 1600), (Lengths{1559, 1039, 250, 250}));
    EXPECT_EQ(ChainX(-da - 190), (Lengths{1500, 1500, 250, 250}));
    EXPECT_EQ(CountTexts("-2.000"), 1);
    EXPECT_EQ(CountTexts("-0.400"), 1);
    EXPECT_TRUE(AllFinite());
}

// The bar bands of ZCT-8 at its lower left corner (the corner (-1800,
// -1039.23) of the full triangle): five bars of 18 at 150, the first 50 from
// its side, run from the column's face (250 from the centre) towards the
// corner, along the bottom side and, as its mirror image about the corner's
// bisector, along the left side, each stopping about 29 inside the outline.
TEST_F(CapDetail, TruncatedTriangleBarBands)
{
    SetUpAndDraw(8);
    const double da = 1039.2305, r3 = std::sqrt(3.0);
    auto mirror = [&](double x, double y) { return std::pair{x * 0.5 + y * r3 / 2, x * r3 / 2 - y * 0.5}; };
    for (int m = 1; m <= 5; ++m) {
        SCOPED_TRACE(m);
        const double t = (150.0 * (m - 1) + 50) / r3;
        const double l = std::min(std::fabs(1800 - t - 28.867514), std::fabs(1200 + t - 28.867514));
        const double y = -(da - 50 - 150.0 * (m - 1));
        EXPECT_TRUE(HasLine(-l, y, -250, y));
        const auto [x1, y1] = mirror(-l, y);
        const auto [x2, y2] = mirror(-250, y);
        EXPECT_TRUE(HasLine(x1, y1, x2, y2)) << x1 << "," << y1 << " " << x2 << "," << y2;
    }
    // The bands' extent marked across each side 1550 from the corner (the
    // cut and half a long side, less half the column), as deep as the band
    // (4 x 150 + 50).
    const double bw = 4 * 150 + 50;
    EXPECT_TRUE(HasLine(-1025, -da + 1550 * r3 / 2, -1025 + bw * r3 / 2, -da + 1550 * r3 / 2 - bw / 2));
    EXPECT_TRUE(HasLine(-250, -da, -250, -da + bw));
    // The first bar's 50 from the side dimensioned, the count under the label.
    EXPECT_EQ(ChainY(-375), (Lengths{50}));
    EXPECT_EQ(CountTexts(utf8(u8"(每边 5根)")), 1);
    EXPECT_EQ(CountTexts("18@150"), 3);
}

// Each detail is drawn from its own cap alone: a detail drawn after another
// is the same as drawn first.
TEST_F(CapDetail, NothingCarriesOverFromThePreviousDetail)
{
    for (const auto& [first, second] : std::vector<std::pair<int, int>>{{6, 4}, {4, 6}, {1, 6}, {6, 2}, {5, 6}}) {
        SCOPED_TRACE(std::to_string(first) + " then " + std::to_string(second));
        INITPILECTXT();
        Draw(second);
        const std::vector<std::string> alone = Log();
        Draw(first);
        Draw(second);
        EXPECT_EQ(Log(), alone);
    }
}

// The sample's cap details rendered to PNG in the review folder cap-details/
// under the build's test folder, for a reviewer to look at.
TEST(CapDetailSheets, SampleCapsRenderedForReview)
{
    namespace fs = std::filesystem;
    const fs::path out = review_folder("cap-details");
    for (const fs::directory_entry& e : fs::directory_iterator(out)) fs::remove_all(e.path());
    const fs::path sample = fs::path(NVRB_SOURCE_DIR) / "examples" / "sample";
    const std::string command = std::string("'") + NVRB_KFHOST + "' details '" + sample.string() + "' -o '" +
                                out.string() + "' --png > /dev/null 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0);
    for (int n = 1; n <= 8; ++n) {
        const fs::path png = out / ("cap-ZCT-" + std::to_string(n) + ".png");
        EXPECT_TRUE(fs::exists(png)) << png;
        if (fs::exists(png)) {
            EXPECT_GT(fs::file_size(png), 1000u) << png;
        }
    }
}

}  // namespace
