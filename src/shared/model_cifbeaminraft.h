// CIFBEAMINRAFT: 8000 integers that the module carries without reading them.
#pragma once

#include <cstdint>

struct CIFBEAMINRAFT_t {
    int32_t value[8000];
};
static_assert(sizeof(CIFBEAMINRAFT_t) == 32000);

extern "C" CIFBEAMINRAFT_t CIFBEAMINRAFT;
