// The reinforced-concrete part of a strip-footing section (kinds 3, 4, 7):
// a slab whose edges, HENDL and HENDR thick, slope up to the full height H.
#pragma once

#include <cstdint>

#include "model/sections/tj_shape.h"

// TJRCSECTION: the concrete outline of WA into X and Y of kTjOutlinePoints
// points; N = 0 for other kinds.  For kind 3 it reads WA(16), which the brick
// outline of the same record sets.  FLAG does not change the outline.
void TJRCSECTION(const int32_t& flag, const float* wa, float* x, float* y, int32_t& n);

TjOutline ConcreteOutline(const ShapeValues& wa);
