// The soil legend on the host's character-cell screen: per layer its number
// in a block of the layer's colour, its soil name and its modulus or state
// value.
#pragma once

#include <cstdint>

// POINT does not change the legend.  MODE 1 and -1 take each layer's soil
// class from its soil code, 2 the code itself; -1 shows the state value, the
// others the modulus.  ROW and COL: the legend's first character cell.
void TUNAM(const int32_t& point, const int32_t& mode, const int32_t& row, const int32_t& col);
