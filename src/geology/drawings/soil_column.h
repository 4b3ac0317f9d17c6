// One soil column in a drawing: its layers between two vertical edges,
// filled or outlined and hatched, the level ticks with their labels and the
// mark of level 0.00.
#pragma once

#include <cstdint>

// N layers; LEVELS: the top level, then the bottom of each layer (N + 1
// values, m); X1, X2 the column's edges; ZMIN, ZMAX the range of the level
// scale (m) with ticks STEP m apart; SIDE 1 ticks on the left, 3 on the
// right, 2 on both, others none; MODE 1 filled layers, 2 outlined and
// hatched; KSOIL the soil code of each layer; S drawing units per metre.
// Leaves colour 211 in force.
void SOIL_COL(const int32_t& n, const float* levels, const float& x1, const float& x2, const float& zmin,
              const float& zmax, const float& step, const int32_t& side, const int32_t& mode, const int32_t* ksoil,
              const float& s);

// The mark of level 0.00 over a column from X1 to X2, S drawing units per
// metre, its text T high; in colour 211.
void draw_zero_mark(float x1, float x2, float s, float t);

// Hands the closed polygon of N points to the hatch fill with the pattern of
// soil code CODE, the hatch scale of S and COLOUR.
void hatch_layer(int32_t n, const float* x, const float* y, int32_t code, float s, int32_t colour);
