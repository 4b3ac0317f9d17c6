// Each cap detail of the sample project against its drawing: the outlines,
// one symbol per pile, the dimension chains, the bar labels, the title and
// the two level marks.  Scale 30: dimension rows 190 apart.
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "detail/cap_detail_fixture.h"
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
    // Listed corners give no band geometry: no band diagram and its count.
    EXPECT_EQ(CountTexts(utf8(u8"每边")), 0);
    EXPECT_EQ(CountTexts("-2.000"), 1);
    EXPECT_TRUE(AllFinite());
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
    for (int n = 1; n <= 6; ++n) {
        const fs::path png = out / ("cap-ZCT-" + std::to_string(n) + ".png");
        EXPECT_TRUE(fs::exists(png)) << png;
        if (fs::exists(png)) {
            EXPECT_GT(fs::file_size(png), 1000u) << png;
        }
    }
}

}  // namespace
