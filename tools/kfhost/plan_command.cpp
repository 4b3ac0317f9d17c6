#include "plan_command.h"

#include <exception>
#include <filesystem>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "drawing_manifest.h"
#include "host_run.h"
#include "loader/read_fdmodel.h"
#include "model/levels/celvb.h"
#include "model/plan/col_cap_drawers.h"
#include "model/plan/column_drawers.h"
#include "model/plan/footing_drawers.h"
#include "model/plan/hz_drawers.h"
#include "model/plan/pile_drawers.h"
#include "model/plan/plan_texts.h"
#include "model/plan/raft_drawer.h"
#include "model/registry/kept_arrays.h"
#include "plothost/canvas.h"
#include "plothost/host_cell.h"
#include "shared/cdrawstate.h"
#include "work_folder.h"

namespace kfhost {
namespace {

namespace fs = std::filesystem;

constexpr int32_t kPlanView = 2, kSolidView = 3;
// The plan is drawn at 1:100, the scale its members' labels are sized for.
constexpr float kPlanScale = 100.0f;
constexpr float kTextHeight = 3.0f, kTextWidth = 3.0f;  // paper mm
// The label switches of foundation beams, strip footings, ground beams and
// ring beams.
constexpr int kLabelSwitches[] = {18, 22, 23, 24};

// The drawing state the host sets before its plan drawers run: text sizes
// at the drawing's scale, the members' labels shown, and the view.
void set_drawing_state(int32_t view)
{
    CDRAWSTATE.TXSCALE = kPlanScale;
    CDRAWSTATE.TXHEIGHT = kTextHeight;
    CDRAWSTATE.TXWIDTH = kTextWidth;
    for (const int s : kLabelSwitches) CDRAWSTATE.LS.set(s, 1);
    CDRAWSTATE.VIEWMODE = view;
    SET3DSTATE(view);
}

// One drawing of the plan in VIEW, named STEM; whether it was written.
bool draw_view(PlotHost& host, int32_t view, const std::string& stem)
{
    set_drawing_state(view);
    // The 3-D view's columns, walls and full walls stand at the levels of the
    // foundation under them, as the host has them computed before it draws.
    if (view == kSolidView) CBELV(1);
    const std::size_t before = host.canvas().files_written().size();
    host.canvas().name_next_drawing(stem);
    host.canvas().start(stem + ".T", std::nullopt);
    host.canvas().set_scale(kPlanScale);
    draw_foundation_plan();
    host.canvas().finish();
    return host.canvas().files_written().size() > before;
}

void read_model()
{
    if (!fs::exists("kfsr.kf")) throw std::runtime_error("the project has no model file kfsr.kf");
    int32_t ok = 1;
    READ_FDMODEL(1, ok, 0, 0);
    if (ok != 0) throw std::runtime_error("kfsr.kf: the model file was not read (OK " + std::to_string(ok) + ")");
}

} // namespace

void draw_foundation_plan()
{
    const bool plan = CDRAWSTATE.VIEWMODE == kPlanView;
    // What lies lowest first, so that what stands on it is drawn over it.
    DRW_RAFT(0);
    // The slab bands placed on grid lines draw their plan outline whatever
    // the view: in the 3-D view it would lie off its place, so they are
    // drawn in plan only.
    if (plan) DRW_SLABBAND(0);
    DRW_TJ(0);
    DRW_FBEAM(0);
    DRW_DL(0);
    DRW_QL(0);
    DRW_WA(0);
    DRW_FWA(0);
    // The footings, piles and caps with their names, then the column caps
    // and the columns standing on them.
    DRW_DJ(0);
    DRW_PILE(0);
    DRW_DAIS(0);
    DRW_COLCAP(0);
    DRW_CL(0);
    // The strip footings' kind names last, over everything; in plan only,
    // since a text lies in the drawing's plane and has no place in 3-D.
    if (plan) DRW_TJKIND(0);
}

CLI::App* add_plan_command(CLI::App& app, PlanOptions& options)
{
    CLI::App* c = app.add_subcommand("plan", "draw the foundation plan of the project's model file");
    c->add_option("PROJECT_DIR", options.project_dir, "project folder (holds project.json and kfsr.kf)")
        ->required()
        ->check(CLI::ExistingDirectory);
    c->add_option("-o,--out", options.out_dir, "output and work folder")->required();
    c->add_flag("--3d", options.three_d, "also draw the 3-D view (plan-3d)");
    c->add_flag("--png", options.png, "also write each drawing as PNG");
    return c;
}

int run_plan(const PlanOptions& options, std::ostream& out, std::ostream& err)
{
    RunOptions run;
    run.project_dir = options.project_dir;
    run.out_dir = options.out_dir;
    run.png = options.png;
    return run_prepared(run, err, [&] {
        PlotHost host(host_options(run, err));
        ScopedHost installed(&host);
        ScopedMessageBoxes boxes(host);
        ScopedCurrentFolder in_work(run.out_dir);
        read_model();
        std::vector<std::string> views{"plan"};
        if (options.three_d) views.push_back("plan-3d");
        int drawn = 0;
        for (const std::string& stem : views) {
            const bool written = draw_view(host, stem == "plan" ? kPlanView : kSolidView, stem);
            drawn += written ? 1 : 0;
            out << (stem == "plan" ? "plan: " : "3-D view: ") << (written ? stem + ".svg" : "not written") << "\n";
        }
        for (const std::string& fault : host.canvas().write_faults()) err << "kfhost: " << fault << "\n";
        write_drawing_manifest(host.options().output_dir, host.canvas().files_written());
        out << drawn << " drawings written to " << options.out_dir.string() << "\n";
        return drawn == static_cast<int>(views.size()) ? kAllDrawn : kNotAllDrawn;
    });
}

} // namespace kfhost
