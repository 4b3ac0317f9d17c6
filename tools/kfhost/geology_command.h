// kfhost geology: the soil legend, the soil columns at plan points and a
// geological section along a plan line of the project's geology, the points
// and the line picked through the stand-in host's script as a user would.
#pragma once

#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace CLI {
class App;
}

namespace kfhost {

struct PlanPick {
    float x = 0.0f, y = 0.0f;  // mm
};

struct GeologyOptions {
    std::filesystem::path project_dir;
    std::filesystem::path out_dir;
    bool legend = false;
    std::vector<PlanPick> points;
    std::optional<std::pair<PlanPick, PlanPick>> section;
    bool png = false;
};

// Adds the subcommand and its options to APP, filling OPTIONS.
CLI::App* add_geology_command(CLI::App& app, GeologyOptions& options);

// Writes legend.svg, points.svg and section.svg (and .png) as asked (the
// legend when nothing is asked) into the output folder.  Returns the exit
// status; a project without a geology file fails.
int run_geology(const GeologyOptions& options, std::ostream& out, std::ostream& err);

} // namespace kfhost
