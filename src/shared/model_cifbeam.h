// CIFBEAM: the number of foundation beams placed.
#pragma once

#include <cstdint>

struct CIFBEAM_t {
    int32_t count;
};
static_assert(sizeof(CIFBEAM_t) == 4);

extern "C" CIFBEAM_t CIFBEAM;
