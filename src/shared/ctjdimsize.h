// CTJDIMSIZE: the dimension sizes of the strip-footing section detail being
// drawn: the overshoot D1, reach D2 and third size D3 of its dimensions, set
// to 2, 5 and 2 times the drawing scale for every detail.
#pragma once

#include <cstddef>

struct CTJDIMSIZE_t {
    float D1;
    float D2;
    float D3;
};

static_assert(offsetof(CTJDIMSIZE_t, D1) == 0);
static_assert(offsetof(CTJDIMSIZE_t, D2) == 4);
static_assert(offsetof(CTJDIMSIZE_t, D3) == 8);
static_assert(sizeof(CTJDIMSIZE_t) == 12);

extern "C" CTJDIMSIZE_t CTJDIMSIZE;
