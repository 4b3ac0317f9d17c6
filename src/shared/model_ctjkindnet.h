// CTJKINDNET: the strip-footing kind on each grid-line record.
#pragma once

#include <cstdint>

#include "shared/model_limits.h"

struct CTJKINDNET_t {
    int32_t kind[model_limits::kNetRecords];  // record L at kind[L - 1]: 1..7
};
static_assert(sizeof(CTJKINDNET_t) == 32000);

extern "C" CTJKINDNET_t CTJKINDNET;
