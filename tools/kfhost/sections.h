// kfhost sections: the section detail of every strip-footing section of
// the project's model file, one drawing each, optionally each on a framed
// sheet with its title block.
#pragma once

#include <filesystem>
#include <iosfwd>

#include "host_run.h"

namespace kfhost {

struct SectionsOptions {
    RunOptions run;      // project and output folders, PNG, trace
    bool frame = false;  // each detail on an A3 sheet with its frame and title block
};

// Reads PROJECT_DIR/project.json (the paper scale) and PROJECT_DIR/kfsr.kf
// (the model), then draws one detail per strip-footing section placed.
// Returns kAllDrawn, kNotAllDrawn when some drawing could not be written or
// some footing has no detail (polygon sections), or kFailed.
int run_sections(const SectionsOptions& options, std::ostream& out, std::ostream& err);

} // namespace kfhost
