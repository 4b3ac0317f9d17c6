// CRAFT: the raft sections.
#pragma once

#include <cstddef>
#include <cstdint>

#include "shared/model_limits.h"

struct RaftSection {
    float thickness;       // mm
    float bottom;          // bottom level, m
    int32_t value3;
    float value4;
    float edge_thickness;  // thickness at the raft's outer edge, mm
};
static_assert(sizeof(RaftSection) == 20);
static_assert(offsetof(RaftSection, thickness) == 0);
static_assert(offsetof(RaftSection, bottom) == 4);
static_assert(offsetof(RaftSection, value3) == 8);
static_assert(offsetof(RaftSection, value4) == 12);
static_assert(offsetof(RaftSection, edge_thickness) == 16);

struct CRAFT_t {
    int32_t count;                                       // sections in use
    RaftSection section[model_limits::kRaftSections];    // section s at section[s - 1]
};
static_assert(sizeof(CRAFT_t) == 1024);
static_assert(offsetof(CRAFT_t, section) == 4);

extern "C" CRAFT_t CRAFT;
