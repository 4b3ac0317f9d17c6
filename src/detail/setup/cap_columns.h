// The columns of the structural model standing on a placed pile cap.
#pragma once

#include <cstdint>

// Where a cap stands: its centre and its turn (radians).
struct CapPlacement {
    float x0 = 0.0f;
    float y0 = 0.0f;
    float angle = 0.0f;
};

// The extent of the columns recorded on a cap, in the cap's axes.
struct ColumnBox {
    float width = 0.0f;
    float height = 0.0f;
    float x = 0.0f;   // centre
    float y = 0.0f;
};

// Records in CCTCOL, for cap row C, the columns that stand inside the first
// step of host cap type ICT placed at P (at most ten, in the model's order),
// with their count in NCTCOL(C).  Returns their extent, all zero without a
// column.
ColumnBox record_cap_columns(int32_t C, int32_t ICT, const CapPlacement& P);
