// The small fixed legend figure of a cap's bars (ZK, ZG and three marked bars).
#pragma once

#include <cstdint>

// Places the figure at (X, Y) through the host's small-figure placement and
// draws it in the figure's own units in colour 100.  I1 and I2 are not used.
void DRW_ZKZG(const int32_t& I1, const int32_t& I2, const float& X, const float& Y);
