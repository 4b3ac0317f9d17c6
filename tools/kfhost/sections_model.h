// What the host takes from the project's foundation model file for the
// strip-footing section details: the model read by the module's loader,
// which carries its strip-footing and ring-beam sections into the section
// library, and the table of details, one per strip-footing section placed.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "detail/strip/strip_detail.h"

namespace kfhost {

struct SectionDetails {
    std::vector<TjDetail> table;       // entries for HTJPM, in the order of first placement
    std::vector<int> placed;           // strip footings placed on each entry's section
    int polygon_sections_skipped = 0;  // footings on polygon sections, which have no detail
};

// Reads FILE (kfsr.kf in the current folder) with the module's loader,
// fills the section library and builds the details: axis at x = 0 (the wall
// axis), the first two ring beams placed on the same grid line or between
// the same nodes as a footing of the section, at their eccentricity.
// Throws with the message when the file cannot be read.
SectionDetails load_section_details(const std::filesystem::path& file);

} // namespace kfhost
