// Cap details of caps built here from host records: a round cap of two steps
// keeps its second diameter through the set-up, the preparation and the
// drawer; and a rectangular and a round cap with a rectangular, a round and a
// turned column rendered to PNG for a reviewer to look at.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "detail/caps/cap_detail_fixture.h"
#include "plothost/canvas.h"
#include "plothost/host_cell.h"
#include "plothost/plothost.h"
#include "shared/cdrawstate.h"
#include "shared/cproject.h"
#include "support/review_folder.h"

namespace {

using Centres = std::vector<std::pair<double, double>>;

// Host cap type 1: round, two steps 3000 and 1800 across, 600 and 400 high,
// three 600 piles on a circle of 1000; placed at node 1 with a 500 square
// column on it.
class RoundTwoStepCap : public CapSheet {
protected:
    void SetUp() override
    {
        CapSheet::SetUp();
        Node(1, 0, 0);
        PileType(1, 2, 600);
        RoundCap(1, {3000, 1800}, {600, 400}, 1, {{1, 0.0f, 1000.0f, 0.0f}, {1, -866.0f, -500.0f, 0.0f},
                                                  {1, 866.0f, -500.0f, 0.0f}});
        PlacedCap(1, 1, 1, 15.0f);
        Column(1, 1, 1, 500, 500);
    }

    bool HasDim(double x1, double y1, double x2, double y2) const
    {
        for (const Dim& d : Dims())
            if (std::fabs(d.x1 - x1) < 0.5 && std::fabs(d.y1 - y1) < 0.5 && std::fabs(d.x2 - x2) < 0.5 &&
                std::fabs(d.y2 - y2) < 0.5)
                return true;
        return false;
    }
};

// The second diameter sits where the column rotation of a cap with one
// step would be; it stays a step size all the way to the drawing.
TEST_F(RoundTwoStepCap, SecondDiameterIsDrawnInPlanAndSection)
{
    INITPILECTXT();
    ASSERT_EQ(Ctp(1, 12), 1800.0f);
    Draw(1);
    EXPECT_EQ(CPROJECT.COLANG, 0.0f);
    EXPECT_EQ(CPROJECT.STEPW.get(2), 1800.0f);
    EXPECT_EQ(CDRAWSTATE.STXMIN.get(2), -900.0f);
    // Plan: both step circles, and the second step's edges measured from
    // the column below the plan.
    EXPECT_EQ(Circles(1500), (Centres{{0, 0}}));
    EXPECT_EQ(Circles(900), (Centres{{0, 0}}));
    bool left = false, right = false;
    for (const Dim& d : Dims()) {
        const bool level = std::fabs(d.y1 - d.y2) < 0.5;
        left = left || (level && std::fabs(d.x1 + 900) < 0.5 && std::fabs(d.x2) < 0.5);
        right = right || (level && std::fabs(d.x1) < 0.5 && std::fabs(d.x2 - 900) < 0.5);
    }
    EXPECT_TRUE(left);
    EXPECT_TRUE(right);
    // Section, underside at 1500 + 3000: the shoulders 600 wide at the top
    // of step 1, the faces of step 2 at +-900 and its top line.
    EXPECT_TRUE(HasLine(-1500, 5100, -900, 5100));
    EXPECT_TRUE(HasLine(1500, 5100, 900, 5100));
    EXPECT_TRUE(HasLine(-900, 5100, -900, 5500));
    EXPECT_TRUE(HasLine(900, 5100, 900, 5500));
    EXPECT_TRUE(HasLine(-900, 5500, 900, 5500));
    // Step heights right of the section: cushion, 600, 400, the part above.
    EXPECT_TRUE(HasDim(1690, 5100, 1690, 5500));
    EXPECT_TRUE(AllFinite());
}

// Bars of the columns standing on cap row ROW: a round column 8 of 22, a
// rectangular one 4 of 25 at the corners, 2 of 20 on the H sides and 3 of 18
// on the B sides.
void GiveColumnsBars(int row)
{
    for (int slot = 1; slot <= CCTCOL.NCTCOL.get(row); ++slot) {
        CtColumn& c = *CCTCOL.column(row, slot);
        const bool round = c.b <= 0 || c.h <= 0;
        c.bars.set(1, round ? 8.22f : 4.25f);
        c.bars.set(2, round ? 0.0f : 2.20f);
        c.bars.set(3, round ? 0.0f : 3.18f);
    }
}

// Both caps with a rectangular, a round and a turned column, in PNG.
TEST_F(RoundTwoStepCap, ColumnKindsRenderedForReview)
{
    // On the round cap: a round column left of the square one, a 500 x 400
    // column turned by 30 degrees right of it.
    Node(6, -750, 0);
    Node(7, 750, 0);
    Column(2, 6, 3, 600, 0);
    Column(3, 7, 2, 500, 400, 30);
    // Host cap type 2: 3600 x 2000 with four piles, placed at node 2, the
    // three kinds of column side by side.
    RectCap(2, 3600, 2000, 1, {{1, -1300, -600, 0}, {1, 1300, -600, 0}, {1, -1300, 600, 0}, {1, 1300, 600, 0}});
    Node(2, 20000, 0);
    Node(3, 18900, 0);
    Node(4, 20000, 0);
    Node(5, 21100, 0);
    PlacedCap(2, 2, 2, 15.0f);
    Column(4, 3, 2, 500, 400);
    Column(5, 4, 3, 600, 0);
    Column(6, 5, 2, 500, 400, 30);
    INITPILECTXT();
    ASSERT_EQ(CCTCOL.NCTCOL.get(1), 3);
    ASSERT_EQ(CCTCOL.NCTCOL.get(2), 3);
    GiveColumnsBars(1);
    GiveColumnsBars(2);

    namespace fs = std::filesystem;
    PlotHostOptions options;
    options.output_dir = review_folder("column-kinds");
    options.png = true;
    PlotHost plot(options);
    ScopedHost scoped(&plot);
    for (const auto& [row, name] : std::vector<std::pair<int, std::string>>{{1, "round-cap"}, {2, "rect-cap"}}) {
        plot.canvas().name_next_drawing(name);
        plot.canvas().start("CAP.T", std::nullopt);
        Draw(row);
        plot.canvas().finish();
        const fs::path png = options.output_dir / (name + ".png");
        ASSERT_TRUE(fs::exists(png)) << png;
        EXPECT_GT(fs::file_size(png), 1000u) << png;
    }
}

}  // namespace
