// The rubble part of a strip-footing section: the rubble footing (kind 5)
// and the rubble on a reinforced-concrete base (kind 7).
#pragma once

#include <cstdint>

#include "model/sections/tj_shape.h"

// TJRUBBLESECTION: the rubble outline of WA into X and Y of kTjOutlinePoints
// points; N = 0 for other kinds.
void TJRUBBLESECTION(const float* wa, float* x, float* y, int32_t& n);

// KIND7NSP: the number of rubble steps (1 or 2) of a kind-7 section; EC
// becomes the eccentricity of the wall on the rubble.
int32_t KIND7NSP(const float* wa, float& ec);

TjOutline RubbleOutline(const ShapeValues& wa);
int32_t Kind7Steps(const ShapeValues& wa, float& ec);
