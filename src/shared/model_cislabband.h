// CISLABBAND: the number of slab bands placed.
#pragma once

#include <cstdint>

struct CISLABBAND_t {
    int32_t count;
};
static_assert(sizeof(CISLABBAND_t) == 4);

extern "C" CISLABBAND_t CISLABBAND;
