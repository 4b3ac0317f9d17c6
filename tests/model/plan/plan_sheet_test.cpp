// A small foundation plan of columns, isolated footings and column caps with
// their base levels, drawn in plan and in 3-D through the stand-in host to
// PNG images for a reviewer.
#include <filesystem>

#include "model/caps/forcallc_caps.h"
#include "model/levels/celvb.h"
#include "model/plan/col_cap_drawers.h"
#include "model/plan/column_drawers.h"
#include "model/plan/footing_drawers.h"
#include "model/topology/plan_records.h"
#include "plan_draw_fixture.h"
#include "plothost/canvas.h"
#include "support/review_folder.h"

namespace {

class PlanSheet : public PlanDrawFixture {
protected:
    void SetUp() override
    {
        PlanDrawFixture::SetUp();
        SizedSection(1, 500, 500);
        SizedSection(2, 600, 0);
        SizedSection(3, 400, 600);
        const float xy[6][2] = {{0, 0}, {6000, 0}, {12000, 0}, {0, 6000}, {6000, 6000}, {12000, 6000}};
        const int32_t sections[6] = {1, 2, 3, 1, 2, 1};
        const int16_t angles[6] = {0, 0, 30, 0, 0, 0};
        const char* names[6] = {"KZ1", "KZ2", "KZ3", "KZ4", "KZ5", "KZ6"};
        for (int32_t n = 1; n <= 6; ++n) {
            Node(n, xy[n - 1][0], xy[n - 1][1]);
            Column(n, n, sections[n - 1], angles[n - 1]);
            ColumnName(n, names[n - 1], 4);
            SetNodeColumn(n, n);
        }
        CS_KCL_STEL.value[2] = 2;  // KZ3 is labelled KZ3S2
        // A stepped footing named J-1, a cone footing and a three-step one
        // known by their numbers, and a one-step footing under KZ6.
        FootingType(1, 2, {{2400, 2400}, {1400, 1400}});
        FootingType(2, 0, {{2200, 2200}, {800, 800}});
        FootingType(123, 6, {{3200, 2400}, {2200, 1600}, {1000, 1000}});
        FootingType(4, 3, {{1800, 1800}});
        for (int32_t k : {1, 2, 123, 4}) CDJLAYOUT.type[k].base = -1.8f;
        std::memcpy(CDJLAYOUT.type_name[0], "J-1", 3);
        Footing(1, 1);
        Footing(2, 2);
        Footing(3, 123);
        Footing(6, 4);
        const int32_t kinds[6] = {2, 0, 6, 100, 9, 3};
        for (int32_t n = 0; n < 6; ++n) CDJKIND.kind[n] = kinds[n];
        // A tapered rectangular cap under KZ4 and a straight round one under KZ5.
        int32_t key = 4;
        ADDCOLCAP(key, 4, ADDCAPTYPE(1600, 1600, 700, 300), -1500.0f);
        key = 5;
        ADDCOLCAP(key, 5, ADDCAPTYPE(1400, 0, 500, 500), -1200.0f);
        CBELV(1);
    }

    static void DrawAll(int32_t view)
    {
        CDRAWSTATE.VIEWMODE = view;
        DRW_DJ(0);
        DRW_COLCAP(0);
        DRW_CL(0);
        if (view == 2) DRW_DJKIND(0);
    }
};

TEST_F(PlanSheet, ColumnsFootingsAndCapsInPlanAndIn3d)
{
    PlotHostOptions options;
    options.output_dir = review_folder("column-plan");
    options.png = true;
    PlotHost plot(options);
    ScopedHost scoped(&plot);
    for (const auto& [name, view] : {std::pair{"column-plan", 2}, std::pair{"column-3d", 3}}) {
        plot.canvas().name_next_drawing(name);
        plot.canvas().start(std::string(name) + ".T", std::nullopt);
        DrawAll(view);
        EXPECT_GT(plot.canvas().primitive_count(), 30u) << name;
        plot.canvas().finish();
        const std::filesystem::path png = options.output_dir / (std::string(name) + ".png");
        ASSERT_TRUE(std::filesystem::exists(png)) << png;
        EXPECT_GT(std::filesystem::file_size(png), 1000u);
    }
}

}  // namespace
