// Drawn height H of the shortened elevation of pile-type row IPT: the bar
// projection, the head height, one diameter and every piece between the ends
// of its bar groups and stirrup zones, a piece longer than the capping ratio
// times the diameter counted at that length.  NSEG is the number of bar
// groups (0 for the kind without them), D the diameter.  A row without a
// usable diameter gives H = 0.
#pragma once

#include <cstdint>

void PILE_LENS(const int32_t& IPT, float& H, int32_t& NSEG, float& D);
