// What the real host does around the module: read the project into the
// foundation records, prepare the work folder, install the stand-in host
// object and route the system's message boxes to it, then call the module.
#pragma once

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <vector>

#include "plothost/plothost.h"

namespace kfhost {

struct RunOptions {
    std::filesystem::path project_dir;
    std::filesystem::path out_dir;
    std::filesystem::path config_dir;   // empty: the output folder
    bool png = false;
    bool trace = false;   // write NAME.trace.jsonl beside each drawing
};

// Exit statuses of a run.
inline constexpr int kAllDrawn = 0;      // every detail of the project drawn and written
inline constexpr int kFailed = 1;        // the run could not start: bad project, bad folders
inline constexpr int kNotAllDrawn = 2;   // the run ended, but some detail has no drawing

// Routes the system layer's message boxes to the host for a scope.
class ScopedMessageBoxes {
public:
    explicit ScopedMessageBoxes(PlotHost& host);
    ~ScopedMessageBoxes();
    ScopedMessageBoxes(const ScopedMessageBoxes&) = delete;
    ScopedMessageBoxes& operator=(const ScopedMessageBoxes&) = delete;
};

// Reads the project into the host's records, warns on `err` of input that is
// hardly what its author meant, and copies the project's files into the
// output folder, the module's work folder, noting in `created` the folders it
// made; throws with the message.
void prepare(const RunOptions& options, std::vector<std::filesystem::path>& created, std::ostream& err);

// As prepare(), for a command that has nothing to undo of its own: a fault is
// said on `err`, the folders made for the run are removed, and the answer is
// false.
bool prepare_reporting(const RunOptions& options, std::ostream& err);

// prepare(), then `work`, whose answer is the run's: a fault of either is
// said on `err`, the folders made for the run are removed, and the answer is
// kFailed.
int run_prepared(const RunOptions& options, std::ostream& err, const std::function<int()>& work);

// Reads the project's geology file (copied into the work folder) with the
// module's geology reader before the set-up, as the host's geology input
// does, so that the single-pile details see the site's layers, and places its
// borehole mesh on the plan as the project says (the placement kept in
// CDZFILE, the placed positions in CDZDATA).  A file the reader refuses ends
// the run with the reader's messages.
void read_geology(const PlotHost& host);

// The stand-in host's options for a run: output, work and configuration
// folders, and every message the module shows printed on `err`.
PlotHostOptions host_options(const RunOptions& options, std::ostream& err);

// Draws every single-pile detail and every pile-cap detail, one drawing file
// each, with a progress line per detail and a summary on `out`.  Returns the
// exit status; faults, and every message the module shows, go to `err`.
int run_details(const RunOptions& options, std::ostream& out, std::ostream& err);

// Runs the module's self-test in a child process, since it ends the process
// that runs it, and says whether it passed: kAllDrawn when the child ended
// with status 0 and left the self-test's marker file, kNotAllDrawn when not,
// kFailed when it could not start.  Without an output folder it runs in a
// temporary folder, removed afterwards.
int run_selftest(const RunOptions& options, std::ostream& out, std::ostream& err);

} // namespace kfhost
