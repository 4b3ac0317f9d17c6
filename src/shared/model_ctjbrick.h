// CTJBRICK: the brick step code of the strip-footing section last prepared
// for its section drawing, and the brick flag (0, and set by no routine).
#pragma once

#include <cstddef>
#include <cstdint>

struct CTJBRICK_t {
    float CODE;    // brick step code; a negative code makes every step two courses high
    int32_t FLAG;  // 1 widens the wall seen by the footing by two brick steps
};
static_assert(sizeof(CTJBRICK_t) == 8);
static_assert(offsetof(CTJBRICK_t, FLAG) == 4);

extern "C" CTJBRICK_t CTJBRICK;
