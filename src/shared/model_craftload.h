// CRAFTLOAD: four load values per raft.
#pragma once

#include "shared/model_limits.h"

struct CRAFTLOAD_t {
    float value[model_limits::kRafts][4];  // raft r at value[r - 1]
};
static_assert(sizeof(CRAFTLOAD_t) == 1600);

extern "C" CRAFTLOAD_t CRAFTLOAD;
