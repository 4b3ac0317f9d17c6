// CJAN: the grid lines' arc data, their per-line index and the current
// grid-line record through which the grid-line list is read.
//
// A(m) = arc[m - 1]; IX(G) = index[G - 1].  A(IX(G)) < 0 marks an arched grid
// line whose centre node is A(IX(G) + 1); any other value a straight one.
#pragma once

#include <cstddef>
#include <cstdint>

#include "shared/model_limits.h"

struct CJAN_t {
    int32_t narc;                                  // arc values in use
    int16_t arc[model_limits::kArcData];
    int32_t index[model_limits::kLineIndex];
    int32_t nindex;                                // index values in use
    int32_t item6;
    int32_t current[3];                            // node i, node j, grid line
    int32_t nrecords;                              // grid-line records, at most kNetRecords
    int32_t nstoreys;                              // storeys of the last member-force file read
};
static_assert(sizeof(CJAN_t) == 84032);
static_assert(offsetof(CJAN_t, narc) == 0);
static_assert(offsetof(CJAN_t, arc) == 4);
static_assert(offsetof(CJAN_t, index) == 64004);
static_assert(offsetof(CJAN_t, nindex) == 84004);
static_assert(offsetof(CJAN_t, item6) == 84008);
static_assert(offsetof(CJAN_t, current) == 0x1482C);
static_assert(offsetof(CJAN_t, nrecords) == 0x14838);
static_assert(offsetof(CJAN_t, nstoreys) == 84028);

extern "C" CJAN_t CJAN;
