// A plan of walls meeting at a cross, an L-joint and a collinear change of
// thickness, with a labelled strip footing and an arched ground beam, drawn
// through the stand-in host to a PNG for a reviewer.
#include <filesystem>

#include "cmpnt_fixture.h"
#include "model/components/forcallc_cmpnt.h"
#include "plothost/canvas.h"
#include "support/review_folder.h"

namespace {

class PlanSheetTest : public CmpntTest {};

TEST_F(PlanSheetTest, JointsFootingAndArcDrawnAsAPlan)
{
    theHzSecLib.Walls().Set(1, 240.0f);
    theHzSecLib.Walls().Set(2, 370.0f);
    const float nodes[][2] = {{0, 0},     {3000, 0},    {0, 3000},     {-3000, 0},   {0, -3000},
                              {3000, 3000}, {6000, 3000}, {9000, 3000}, {-3000, -5000}, {9000, -5000},
                              {0, 0},     {6000, 0},    {9000, 0}};
    int n = 0;
    for (const auto& p : nodes) Node(++n, p[0], p[1]);
    // The cross at node 1: walls 1..4 east, north, west and south.
    for (int arm = 2; arm <= 5; ++arm) Add(kKindWall, 1, arm, arm % 2 == 0 ? 1 : 2, 0, 1);
    Around(theNodeMapWall, 1, {1, 2, 3, 4});
    // The L-joint at node 2 and node 6, and the change from 240 to 370 at node 7.
    Add(kKindWall, 2, 6, 3, 0, 1);  // wall 5
    Add(kKindWall, 6, 7, 4, 0, 1);  // wall 6
    Add(kKindWall, 7, 8, 4, 0, 2);  // wall 7
    Around(theNodeMapWall, 2, {5, 1});
    Around(theNodeMapWall, 6, {6, 5});
    Around(theNodeMapWall, 7, {7, 6});
    TjSecFields f;
    f.type = 1;
    f.b = 1200;
    f.h = 300;
    ASSERT_TRUE(theHzSecLib.SetTjSecData(4, f));
    Add(kKindTj, 9, 10, 5, 0, 4);
    ArcLine(6, 12);
    theHzSecLib.LBeams().Set(3, {300, 600, 0, 0, -1.0f});
    Add(kKindLBeam, 13, 7, 6, 0, 3);

    SET3DSTATE(2);
    CDRAWSTATE.TXWIDTH = 2.0f;
    CDRAWSTATE.TXHEIGHT = 3.0f;
    CDRAWSTATE.LS.set(22, 1);
    CDRAWSTATE.LS.set(23, 1);
    PlotHostOptions options;
    options.output_dir = review_folder("component-plan");
    options.png = true;
    PlotHost plot(options);
    ScopedHost scoped(&plot);
    plot.canvas().name_next_drawing("component-plan");
    plot.canvas().start("PLAN.T", std::nullopt);
    for (int32_t w = 1; w <= 7; ++w) DRWCMPNT(kKindWall, w);
    DRWCMPNT(kKindTj, 1);
    DRWCMPNT(kKindLBeam, 1);
    plot.canvas().finish();
    const std::filesystem::path png = options.output_dir / "component-plan.png";
    ASSERT_TRUE(std::filesystem::exists(png)) << png;
    EXPECT_GT(std::filesystem::file_size(png), 1000u);
}

}  // namespace
