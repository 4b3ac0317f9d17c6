// kfhost model: the project's foundation model file kfsr.kf loaded through
// the module's model loader in a temporary work folder (the project folder is
// never written), and what the model then holds printed: the counts of the
// shared records and of each component kind, the column caps, the loads and
// the geology; or the same as one JSON object.
#pragma once

#include <filesystem>
#include <iosfwd>

namespace kfhost {

struct ModelOptions {
    std::filesystem::path project_dir;
    bool json = false;
};

// Returns the exit status: 0 loaded, kFailed when nothing could be loaded
// (the loader's OK answer is printed); faults are reported on `err`.
int run_model(const ModelOptions& options, std::ostream& out, std::ostream& err);

} // namespace kfhost
