// CELVB: the base levels (mm) of the columns, walls, full walls and column
// caps of the structural model, from the foundation under each, in one run of
// slots, with where each part starts; and the upper level of the 3-D stubs.
#pragma once

#include <cstddef>
#include <cstdint>

namespace celvb {
inline constexpr int32_t kSlots = 24000;   // level slots 1..24000
inline constexpr float kNotFound = 1.0e7f;  // a level not yet found
// A level counts as not found while it lies above this.
inline constexpr float kFoundBelow = kNotFound - 2.0f;
}  // namespace celvb

struct CELVB_t {
    int32_t first_column;  // word 1: always 1
    int32_t first_wall;    // word 2: columns + 1
    int32_t first_fwall;   // word 3: word 2 + walls
    int32_t first_cap;     // word 4: word 3 + full walls placed
    int32_t end;           // word 5: word 4 + column caps; 0 after invalidation
    int32_t state;         // slot 0: -1 after invalidation, 0 after a reset
    float level[celvb::kSlots];  // slot k at level[k - 1]
    float upper;           // top of the 3-D stubs; 0.0 from the start

    // Slot k (1..kSlots), nullptr outside.
    float* slot(int32_t k) { return k >= 1 && k <= celvb::kSlots ? &level[k - 1] : nullptr; }
    const float* slot(int32_t k) const { return k >= 1 && k <= celvb::kSlots ? &level[k - 1] : nullptr; }
};
static_assert(offsetof(CELVB_t, first_wall) == 4);
static_assert(offsetof(CELVB_t, end) == 16);
static_assert(offsetof(CELVB_t, state) == 20);
static_assert(offsetof(CELVB_t, level) == 24);
static_assert(offsetof(CELVB_t, upper) == 24 + 4 * celvb::kSlots);
static_assert(sizeof(CELVB_t) == 4 * (5 + 1 + celvb::kSlots + 1));

extern "C" CELVB_t CELVB;
