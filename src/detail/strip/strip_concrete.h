// The reinforced-concrete part of the strip-footing section detail (kinds 3,
// 4 and 7): its outline, the bottom bars with the distribution bars and
// their labels, and for kind 4 (a slab with a rib) the rib's stirrups,
// longitudinal bars, side bars and ties.
//
// Bar values: a bar code (100 x grade + diameter) x 1000 + spacing, or for
// the rib's longitudinal bars grade x 100000 + count x 1000 + diameter.
#pragma once

#include <cstdint>

// The concrete part of section WA of kind K at scale S; other kinds draw
// nothing.
void HTJPM2(const float* WA, const float& S, const int32_t& K);

// A bottom bar from X1 to X2 at Y with its end hooks, two distribution bars
// and both labels.  BAR1, BAR2: code + spacing / 1000 of the main and the
// distribution bars (212.2 is code 212 at 200).
void DW2(const float& X1, const float& X2, const float& Y, const float& BAR1, const float& BAR2);
