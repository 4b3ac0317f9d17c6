// What each detail sheet shows, in words for the progress line of a run: a
// single-pile sheet its pile type, length and top level and the caps and
// loose piles it stands for; a cap sheet its cap type's number and name.
#pragma once

#include <string>

namespace kfhost {

// Single-pile detail ROW (a row of the pile-type table, after the set-up).
std::string pile_sheet_summary(int row);

// Pile-cap detail ROW: the module titles it "ZCT-" with the number of the cap
// type the row shows (project_details.h).
std::string cap_sheet_summary(int row);

// The name of host cap type `number` as UTF-8, without its padding blanks.
std::string cap_type_name(int number);

} // namespace kfhost
