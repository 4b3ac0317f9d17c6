// The top level of a free pile: the underside of the foundation beam or raft
// that carries it.
#pragma once

#include <cstdint>

// GETPILETOPQ: the top level (mm) of free pile I: the level of the first
// foundation beam whose outline (reaching half its larger width beyond its
// nodes) contains the pile, else the bottom level of the first raft that
// contains it, else 0.  A pile number outside CPILE's table gives 0.
float GETPILETOPQ(const int32_t& I);
