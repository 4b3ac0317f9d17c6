// CJSPARA: the calculation parameters: the load source the load import took
// last (the word before the grid-line values), and the loader's one real per
// grid-line record from byte 2180.
#pragma once

#include <cstddef>
#include <cstdint>

#include "shared/model_limits.h"

struct CJSPARA_t {
    int32_t reserved[544];
    int32_t ILOADSRC;                             // load source of the last load import
    float line_value[model_limits::kNetRecords];  // record L at line_value[L - 1]
};
static_assert(offsetof(CJSPARA_t, ILOADSRC) == 2176);
static_assert(offsetof(CJSPARA_t, line_value) == 2180);
static_assert(sizeof(CJSPARA_t) == 2180 + 32000);

extern "C" CJSPARA_t CJSPARA;
