// CDJKIND: the footing kind chosen for the column at each node.
#pragma once

#include <cstdint>

#include "shared/model_limits.h"

struct CDJKIND_t {
    int32_t kind[model_limits::kNodes];  // node i at kind[i - 1]: 0..7, or 100 for a pile cap
};
static_assert(sizeof(CDJKIND_t) == 32000);

extern "C" CDJKIND_t CDJKIND;
