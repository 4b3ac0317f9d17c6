// The registry's record of one horizontal component, and the component kinds.
#pragma once

#include <cstddef>
#include <cstdint>

// CMPNTKIND: the seven kinds of horizontal component.
enum CmpntKind : int32_t {
    kKindTj = 1,         // strip footing
    kKindWall = 2,
    kKindFBeam = 3,      // foundation beam
    kKindLBeam = 4,      // ground beam
    kKindSlabBand = 5,
    kKindQBeam = 6,      // ring beam
    kKindFWall = 7,      // full wall
};
inline constexpr int32_t kCmpntKinds = 7;

inline constexpr bool IsCmpntKind(int32_t kind) { return kind >= 1 && kind <= kCmpntKinds; }

// The component number n that a section id -n refers to; 0 for a section of
// its own (and for the one negative id that has no number).
inline constexpr int32_t RefNumber(int32_t section) { return section < 0 && section != INT32_MIN ? -section : 0; }

// HzEntity: section id (> 0 a section; -n the section of component n of the
// same kind), the two plan nodes, the grid line and the eccentricity (mm).
struct HzEntity {
    int32_t section;
    int32_t node1;
    int32_t node2;
    int32_t line;
    int32_t ecc;

    bool operator==(const HzEntity&) const = default;
    // Same place: equal grid line and nodes (node order matters).
    bool SamePlace(int32_t n1, int32_t n2, int32_t g) const { return line == g && node1 == n1 && node2 == n2; }
};
static_assert(sizeof(HzEntity) == 20);
static_assert(offsetof(HzEntity, node1) == 4);
static_assert(offsetof(HzEntity, node2) == 8);
static_assert(offsetof(HzEntity, line) == 12);
static_assert(offsetof(HzEntity, ecc) == 16);
