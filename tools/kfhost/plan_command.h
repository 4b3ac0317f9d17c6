// kfhost plan: the project's foundation model file kfsr.kf loaded through
// the module's model loader, and its whole foundation plan drawn through the
// module's plan drawers into one drawing, plan.svg; with --3d also the 3-D
// view into plan-3d.svg.
#pragma once

#include <filesystem>
#include <iosfwd>

namespace CLI {
class App;
}

namespace kfhost {

struct PlanOptions {
    std::filesystem::path project_dir;
    std::filesystem::path out_dir;
    bool three_d = false;
    bool png = false;
};

// Adds the subcommand and its options to APP, filling OPTIONS.
CLI::App* add_plan_command(CLI::App& app, PlanOptions& options);

// Draws the plan (and the 3-D view) and lists the drawings in the output
// folder's manifest.  Returns the exit status: kFailed when the project or
// its model file cannot be read, kNotAllDrawn when a drawing was not written.
int run_plan(const PlanOptions& options, std::ostream& out, std::ostream& err);

// Every drawer of the foundation plan, each drawing all of its elements, in
// the order they are drawn: the one list of what the plan shows.  The
// bodies go first, from the rafts up to the columns, the kind names of the
// strip footings last; they and the slab bands on grid lines, which draw
// only their plan outline, in plan only.
void draw_foundation_plan();

} // namespace kfhost
