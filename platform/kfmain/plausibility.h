// Input that reads well but is hardly what its author meant: a cap pile
// outside its cap or over another, a cap step smaller than the piles or the
// column it holds (sizes in metres where millimetres belong), loose piles
// under no cap.  The run goes on; each warning names the item in the project
// file's own notation ("cap_types[1].piles[2]").
#pragma once

#include <string>
#include <vector>

namespace kfproject {

// The warnings for the host's records as the project reader filled them.
std::vector<std::string> implausible_items();

} // namespace kfproject
