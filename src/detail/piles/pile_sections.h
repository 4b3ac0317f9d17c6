// The cross-sections "1 - 1", "2 - 2" ... of the round single-pile detail:
// one below the elevation for the first bar group, and one more, 2.5
// diameters lower each, for every later group that is listed, has length and
// has bars.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "detail/piles/pile_row.h"

namespace pile_sections {

struct BarPoint {
    float x, y;   // from the section centre
};

// The sections as drawn: the centre of each group's section (none for a
// group without one) and the bar positions it shows.
struct Sections {
    std::array<bool, pile_row::kMaxListed> drawn{};
    std::array<float, pile_row::kMaxListed> centre{};
    std::array<std::vector<BarPoint>, pile_row::kMaxListed> bars{};

    bool has(int j) const { return j >= 1 && j <= pile_row::kMaxListed && drawn[static_cast<std::size_t>(j - 1)]; }
    float y(int j) const { return centre[static_cast<std::size_t>(j - 1)]; }
    const std::vector<BarPoint>& bars_of(int j) const { return bars[static_cast<std::size_t>(j - 1)]; }
};

// Diameters of the stirrup circle (W1) and of the bar circle (W2).
float stirrup_circle(const pile_row::PileRow& row);
float bar_circle(const pile_row::PileRow& row);

// Draws the sections, the first centred one diameter plus H below the top,
// with the first group's bars above the head; size unit S.
Sections draw_sections(const pile_row::PileRow& row, float s, float H);

// The number N as the host writes it.
std::string number_text(int32_t n);

} // namespace pile_sections
