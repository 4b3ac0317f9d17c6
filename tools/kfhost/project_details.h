// What the host knows of the details a project holds, from its records: one
// pile-cap detail per cap type, and at least one single-pile detail per pile
// type in use (one that a placed pile has, or a pile of a placed cap's type).
// The module may give a pile type more than one detail (for each pile length
// and pile-top level), so the pile count is a floor.
#pragma once

namespace kfhost {

struct ProjectDetails {
    int pile_types_in_use = 0;
    int cap_types = 0;
};

ProjectDetails project_details();

} // namespace kfhost
