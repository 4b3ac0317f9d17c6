// kfhost tables: the module's set-up run on a project in a temporary work
// folder (the project folder is never written), and the detail tables it
// fills printed row by row, or as one JSON object.
#pragma once

#include <filesystem>
#include <iosfwd>

namespace kfhost {

struct TablesOptions {
    std::filesystem::path project_dir;
    std::filesystem::path config_dir;   // empty: the work folder
    bool json = false;
};

// Returns the exit status; faults are reported on `err`.
int run_tables(const TablesOptions& options, std::ostream& out, std::ostream& err);

} // namespace kfhost
