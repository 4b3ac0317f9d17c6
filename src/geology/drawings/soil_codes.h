// What the soil drawings take from a layer's number and soil code: its
// colour, its soil class and its hatch pattern.
#pragma once

#include <cstdint>

// The colour of layer (or band) L, 1 to 7 again every seven layers.
int32_t layer_colour(int l);

// The soil class 1 to 19 of a soil code (1 to 6 their own, 71 to 79 code - 64,
// 81 to 84 code - 65); 0 for a code outside the table.
int soil_class(int code);

// PATTERN = the hatch pattern of soil code CODE; a code without one leaves
// PATTERN as it was.
void DZ_INDEX(const int32_t& code, int32_t& pattern);
