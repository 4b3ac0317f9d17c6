// kfhost contours: the contour lines of each layer top of the project's
// geology over its borehole mesh, one drawing a layer.
#pragma once

#include <filesystem>
#include <iosfwd>

namespace CLI {
class App;
}

namespace kfhost {

struct ContoursOptions {
    std::filesystem::path project_dir;
    std::filesystem::path out_dir;
    bool png = false;
};

// Adds the subcommand and its options to APP, filling OPTIONS.
CLI::App* add_contours_command(CLI::App& app, ContoursOptions& options);

// Writes contours-NN.svg (and .png) for layer NN's top into the output
// folder.  Returns the exit status; a project without geology fails.
int run_contours(const ContoursOptions& options, std::ostream& out, std::ostream& err);

} // namespace kfhost
