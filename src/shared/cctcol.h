// CCTCOL: the columns of the structural model standing on each pile cap, at
// most ten per cap-type row, filled by the detail set-up.
//
// The column count of every cap row comes first, then the column records,
// 99 cap rows by 10 slots with the cap row running fastest.
#pragma once

#include <cstddef>
#include <cstdint>

#include "shared/fixed_table.h"

namespace cctcol {
inline constexpr int kCapRows = 99;
inline constexpr int kSlots = 10;
} // namespace cctcol

// One column standing on a cap.  Sizes and positions are whole millimetres;
// the position is relative to the cap's reference point in the cap's axes.
struct CtColumn {
    int16_t column;    // entry number in the structural model's column table
    int16_t section;   // member-section number
    int16_t b;         // section sizes (h = 0 when the model gives 0)
    int16_t h;
    int16_t x;
    int16_t y;
    int16_t angle;     // the column's angle minus the cap's angle, degrees
    int16_t spare;
    FixedList<float, 4> bars;  // corner bars, bars along the h sides, along the b sides, a fourth code
};
static_assert(offsetof(CtColumn, angle) == 12);
static_assert(offsetof(CtColumn, bars) == 16);
static_assert(sizeof(CtColumn) == 32);

struct CCTCOL_t {
    FixedList<int32_t, cctcol::kCapRows> NCTCOL;  // columns standing on cap row c (0..10)
    CtColumn COLS[cctcol::kSlots][cctcol::kCapRows];

    static constexpr bool holds(int cap, int slot)
    {
        return cap >= 1 && cap <= cctcol::kCapRows && slot >= 1 && slot <= cctcol::kSlots;
    }
    // Column record SLOT (1..10) of cap row CAP (1..99); nullptr outside the table.
    CtColumn* column(int cap, int slot) { return holds(cap, slot) ? &COLS[slot - 1][cap - 1] : nullptr; }
    const CtColumn* column(int cap, int slot) const
    {
        return holds(cap, slot) ? &COLS[slot - 1][cap - 1] : nullptr;
    }
};
static_assert(offsetof(CCTCOL_t, COLS) == 4 * cctcol::kCapRows);
static_assert(sizeof(CCTCOL_t) == 4 * cctcol::kCapRows + sizeof(CtColumn) * cctcol::kSlots * cctcol::kCapRows);

extern "C" CCTCOL_t CCTCOL;
