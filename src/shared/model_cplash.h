// CPLASH: the slab bands (thickened strips inside a raft), each a turned
// rectangle.
#pragma once

#include <cstddef>
#include <cstdint>

#include "shared/model_limits.h"

struct SlabBand {
    int32_t width;      // mm
    int32_t length;     // mm
    int32_t depth;      // depth of the band's top below its parent raft's top, mm
    int32_t thickness;  // mm
    int32_t margin;     // mm
    float slope;        // slope factor
    float x, y;         // centre, mm
    float angle;        // degrees
};
static_assert(sizeof(SlabBand) == 36);
static_assert(offsetof(SlabBand, width) == 0);
static_assert(offsetof(SlabBand, length) == 4);
static_assert(offsetof(SlabBand, depth) == 8);
static_assert(offsetof(SlabBand, thickness) == 12);
static_assert(offsetof(SlabBand, margin) == 16);
static_assert(offsetof(SlabBand, slope) == 20);
static_assert(offsetof(SlabBand, x) == 24);
static_assert(offsetof(SlabBand, y) == 28);
static_assert(offsetof(SlabBand, angle) == 32);

struct CPLASH_t {
    SlabBand band[model_limits::kSlabBands];  // band n at band[n - 1]
    int32_t count;
};
static_assert(sizeof(CPLASH_t) == 1804);
static_assert(offsetof(CPLASH_t, band) == 0);
static_assert(offsetof(CPLASH_t, count) == 0x708);

extern "C" CPLASH_t CPLASH;
