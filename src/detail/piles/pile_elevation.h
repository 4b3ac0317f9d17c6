// The shortened elevation of the round single-pile detail, walked from the
// pile top down over the pieces between the ends of its bar groups and
// stirrup zones: outline, bars, stirrups, break lines, section cut marks, the
// stirrup labels of the sections and the annotation columns beside it.
#pragma once

#include "detail/piles/pile_row.h"
#include "detail/piles/pile_sections.h"

namespace pile_elevation {

// Where the walk ended: the drawn bottom of the pile and the last ticks of
// the bar-group column (right) and the stirrup-zone column (left).
struct Ends {
    float bottom = 0.0f;
    float group_tick = 0.0f;
    float zone_tick = 0.0f;
};

// The right (bar groups) and left (stirrup zones) annotation columns.
float right_column(const pile_row::PileRow& row);
float left_column(const pile_row::PileRow& row);

Ends draw_elevation(const pile_row::PileRow& row, const pile_sections::Sections& sections, float s);

} // namespace pile_elevation
