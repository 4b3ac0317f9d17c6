// CIFBEAM and CISLABBAND: the numbers of foundation beams and slab bands
// placed.
#pragma once

#include <cstdint>

struct CIFBEAM_t {
    int32_t count;
};
static_assert(sizeof(CIFBEAM_t) == 4);

struct CISLABBAND_t {
    int32_t count;
};
static_assert(sizeof(CISLABBAND_t) == 4);

extern "C" CIFBEAM_t CIFBEAM;
extern "C" CISLABBAND_t CISLABBAND;
