// What the real host does around the module: read the project into the
// foundation records, prepare the work folder, install the stand-in host
// object and route the system's message boxes to it, then call the module.
#pragma once

#include <filesystem>
#include <iosfwd>

#include "plothost/plothost.h"

namespace kfhost {

struct RunOptions {
    std::filesystem::path project_dir;
    std::filesystem::path out_dir;
    std::filesystem::path config_dir;   // empty: the output folder
    bool png = false;
    bool trace = false;   // write NAME.trace.jsonl beside each drawing
};

// Reads the project into the host's records and copies its files into the
// output folder, the module's work folder; throws with the message.
void prepare(const RunOptions& options);

// The stand-in host's options for a run: output, work and configuration folders.
PlotHostOptions host_options(const RunOptions& options);

// Draws every single-pile detail and every pile-cap detail, one drawing file
// each, with a progress line per detail and a summary on `out`.  Returns the
// exit status; faults are reported on `err`.
int run_details(const RunOptions& options, std::ostream& out, std::ostream& err);

// Runs the module's self-test, which ends the process with status 0.  Returns
// (with a non-zero status) only when it cannot start.
int run_selftest(const RunOptions& options, std::ostream& out, std::ostream& err);

} // namespace kfhost
