// CS_KCL_STEL: the 32-byte placement entries and one value per column of the
// structural model (the pile-cap set-up leaves out columns whose value is 0).
#pragma once

#include <cstddef>
#include <cstdint>

#include "shared/model_limits.h"

struct CS_KCL_STEL_t {
    unsigned char entry[model_limits::kKclEntries][32];  // copied as stored
    int32_t count;                                       // entries in use
    int32_t value[model_limits::kColumns];               // V(j) at value[j - 1]
};
static_assert(offsetof(CS_KCL_STEL_t, entry) == 0);
static_assert(offsetof(CS_KCL_STEL_t, count) == 0x1900);
static_assert(offsetof(CS_KCL_STEL_t, value) == 0x1904);
static_assert(sizeof(CS_KCL_STEL_t) == 0x1904 + 4 * model_limits::kColumns);

extern "C" CS_KCL_STEL_t CS_KCL_STEL;
