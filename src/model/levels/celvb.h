// CBELV: lays out the base-level record CELVB and, asked to, computes the
// levels and hands the wall, full-wall and column-cap parts to the class side
// of the model.
#pragma once

#include <cstdint>

// MODE 1 computes; 0 invalidates (state -1, end 0); 2 resets (state 0); any
// other mode only lays out where each part starts.
void CBELV(const int32_t& MODE);
