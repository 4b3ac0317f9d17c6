// kfhost loads: the project's model file read in a temporary work folder
// (the project folder is never written), its loads handed to the load
// stores, the combination formulas chosen, and the load import run for one
// load source, its menu answered by the stand-in host's script; then the load
// cases with their labels and the six values of every node and case printed,
// or printed as one JSON object.
//
// The import's settings (the civil-defence and anti-flotation switches and
// factors of CGENPARA and CHZCASE) come from the optional file loads.json of
// the project folder.
#pragma once

#include <filesystem>
#include <iosfwd>
#include <string>

namespace kfhost {

struct LoadsOptions {
    std::filesystem::path project_dir;
    std::string source;   // direct, hov, dunra, lobis, masonry, rv or yk; empty: the first offered
    bool json = false;
};

// Returns the exit status: 0 when the import ran, 1 when it could not.
int run_loads(const LoadsOptions& options, std::ostream& out, std::ostream& err);

} // namespace kfhost
