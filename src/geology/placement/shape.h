// The layer levels at a plan point, interpolated over the triangular mesh of
// the placed boreholes, or those of the nearest borehole outside the mesh.
#pragma once

#include <cstdint>

// At (X, Y) in mm: COUNT = NL; LEVELS(1) the top level and LEVELS(k + 1) the
// bottom of layer k, k = 1 to NL (LEVELS holds at least NL + 1 values);
// SECOND the second level.  Metres from the geology file's reference level.
// With no layers nothing is written.
void SHAPE(const float& x, const float& y, int32_t& count, float* levels, float& second);

// The first element in number order whose placed boreholes hold the plan
// point (X, Y) in mm, edges included; 0 when the point lies in none.
int element_holding(const float& x, const float& y);
