// kfhost pile: the lateral analysis of one pile under a horizontal force and
// a moment at its head, with the project's geology when it names one.
#pragma once

#include <filesystem>
#include <iosfwd>
#include <optional>

namespace CLI {
class App;
}

namespace kfhost {

struct PileOptions {
    std::filesystem::path project_dir;
    std::filesystem::path out_dir;
    float size = 0.0f;    // m; negative: a square pile of that side
    float length = 0.0f;  // m below the top
    float top = 0.0f;     // level of the top, m
    float force = 0.0f, moment = 0.0f, axial = 0.0f;  // kN, kN*m, kN
    float cover = 0.05f;  // m
    float x = 0.0f, y = 0.0f;  // plan point of the layer levels, mm
    std::optional<float> steel, concrete, soil_m, tip_m;  // the screen's answers
    bool png = false;
    bool json = false;
};

// Writes pile.txt (the table) and the moment chart AAA.svg (and .png) into
// the output folder; with `json` prints the results as one JSON object.
// Returns the exit status; faults and the module's messages go to `err`.
// Adds the subcommand and its options to APP, filling OPTIONS.
CLI::App* add_pile_command(CLI::App& app, PileOptions& options);

int run_pile(const PileOptions& options, std::ostream& out, std::ostream& err);

} // namespace kfhost
