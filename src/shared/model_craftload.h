// CRAFTLOAD: four load values per raft, and CIFBEAMINRAFT, 8000 integers that
// the module carries without reading them.
#pragma once

#include <cstdint>

#include "shared/model_limits.h"

struct CRAFTLOAD_t {
    float value[model_limits::kRafts][4];  // raft r at value[r - 1]
};
static_assert(sizeof(CRAFTLOAD_t) == 1600);

struct CIFBEAMINRAFT_t {
    int32_t value[8000];
};
static_assert(sizeof(CIFBEAMINRAFT_t) == 32000);

extern "C" CRAFTLOAD_t CRAFTLOAD;
extern "C" CIFBEAMINRAFT_t CIFBEAMINRAFT;
