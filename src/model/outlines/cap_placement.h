// Where a placed pile cap lies: its type row, its origin (the node moved by
// the cap's offsets) and its angle, with every number read from the host's
// records checked against its table.
#pragma once

#include <cstdint>
#include <optional>

#include "host/kf_records.h"

struct CapPlacement {
    int32_t type_number;   // 1 .. kMaxCapTypes
    const KfCapType* type;
    float x0, y0;          // origin, mm
    float angle;           // radians

    // A point (u, v) of the cap's own axes in plan.
    void Place(float u, float v, float& x, float& y) const;
};

// Placed cap K with a type of its own (1 .. the cap-type table) and a node in
// the node table; nothing otherwise.
std::optional<CapPlacement> OwnPlacement(int32_t K);
// The same, a cap of type -t taken as placed cap t: the links are followed
// until a cap of a type of its own; a link outside the table, to a cap of
// type 0, or a chain longer than the table (one that closes on itself) gives
// nothing.
std::optional<CapPlacement> LinkedPlacement(int32_t K);

// The corner count of a polygonal cap type: 4 for shape 2, |shape| for any
// other shape but round; 0 for a round cap and for a count outside 3 .. 16,
// the corners a step can hold.
int32_t CapCorners(const KfCapType& type);
// The step count and the pile count of a cap type, 0 when the count lies
// outside what a record holds (3 steps, 50 piles).
int32_t CapSteps(const KfCapType& type);
int32_t CapPiles(const KfCapType& type);
// The number of caps placed, 0 when CIDAIS's count lies outside its table.
int32_t PlacedCapCount();
