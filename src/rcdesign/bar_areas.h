// Starting per-bar areas of the three bar groups.
#pragma once

#include <cstdint>

// Shares the total steel area As among k1 + k2 + k3 bars.  The rectangle
// (shape 0) weights groups 2 and 3 by w2 and w3 against group 1 and keeps As;
// every other shape gives each bar the same area, at least 78.5 (a 10 mm bar),
// and raises As to match.  A2 and A3 stay 0 for an empty group; with no bar
// to share among, every area is 0 and As is kept.
void START_BAR_AREAS(float& As, const int32_t& shape, float& A1, float& A2, float& A3,
                     const int32_t& k1, const int32_t& k2, const int32_t& k3, const float& w2,
                     const float& w3);
