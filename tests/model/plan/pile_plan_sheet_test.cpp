// The small plan of the pile drawer tests drawn through the stand-in host to
// PNG images for a reviewer: the free piles and caps in plan with the caps'
// names, in plan with the pile lengths, and in 3-D.
#include <filesystem>

#include "model/plan/pile_drawers.h"
#include "pile_fixture.h"
#include "plothost/canvas.h"
#include "support/review_folder.h"

namespace {

class PilePlanSheetTest : public PileFixture {
protected:
    // Draws the free piles and the caps into one drawing named NAME.
    static void Sheet(const std::string& name, int32_t view, int32_t lengths)
    {
        CDRAWSTATE.VIEWMODE = view;
        CDRAWSTATE.LS.set(50, lengths);
        PlotHostOptions options;
        options.output_dir = review_folder("pile-plan");
        options.png = true;
        PlotHost plot(options);
        ScopedHost scoped(&plot);
        plot.canvas().name_next_drawing(name);
        plot.canvas().start("PLAN.T", std::nullopt);
        DRW_PILE(0);
        DRW_DAIS(0);
        plot.canvas().finish();
        const std::filesystem::path png = options.output_dir / (name + ".png");
        ASSERT_TRUE(std::filesystem::exists(png)) << png;
        EXPECT_GT(std::filesystem::file_size(png), 1000u);
    }
};

TEST_F(PilePlanSheetTest, PilesAndCapsDrawnInPlanAndIn3d)
{
    Sheet("pile-plan-names", 2, 0);
    Sheet("pile-plan-lengths", 2, 1);
    Sheet("pile-plan-3d", 3, 0);
}

}  // namespace
