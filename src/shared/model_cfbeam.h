// CFBEAM: the foundation-beam section names.
#pragma once

#include <cstddef>
#include <cstdint>

#include "shared/model_limits.h"

struct CFBEAM_t {
    int32_t count;
    char name[model_limits::kFBeamNames][model_limits::kNameLen];  // name i at name[i - 1], blank-padded
};
static_assert(sizeof(CFBEAM_t) == 10004);
static_assert(offsetof(CFBEAM_t, name) == 4);

extern "C" CFBEAM_t CFBEAM;
