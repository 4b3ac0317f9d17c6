// CJSPARA: the loader's part of the calculation parameters: one real per
// grid-line record from byte 2180.
#pragma once

#include <cstddef>
#include <cstdint>

#include "shared/model_limits.h"

struct CJSPARA_t {
    int32_t reserved[545];
    float line_value[model_limits::kNetRecords];  // record L at line_value[L - 1]
};
static_assert(offsetof(CJSPARA_t, line_value) == 2180);
static_assert(sizeof(CJSPARA_t) == 2180 + 32000);

extern "C" CJSPARA_t CJSPARA;
