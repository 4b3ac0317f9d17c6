// What the host knows of the details a project holds, from its records: one
// pile-cap detail per cap row, and at least one single-pile detail per pile
// type in use (one that a placed pile has, or a pile of a placed cap's type).
// The cap rows are the host's cap types, or, when the set-up read a
// calculation-results file that lists rows (NJS1 of CKFDAT above 0), the rows
// it lists, as the set-up takes them.
// The module may give a pile type more than one detail (for each pile length
// and pile-top level), so the pile count is a floor.
#pragma once

namespace kfhost {

struct ProjectDetails {
    int pile_types_in_use = 0;
    int cap_types = 0;   // cap rows: cap types, or the rows a results file lists
};

// Called after the set-up, which reads the results file.
ProjectDetails project_details();

// The host cap type that cap row `row` (a cap detail's number) shows, by the
// same rule; after the set-up.
int cap_type_of_row(int row);

} // namespace kfhost
