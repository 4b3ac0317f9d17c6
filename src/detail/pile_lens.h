// Drawn height H of the shortened elevation of pile-type row IPT, with its
// number of bar segments NSEG and its diameter D.
#pragma once

#include <cstdint>

void PILE_LENS(const int32_t& IPT, float& H, int32_t& NSEG, float& D);
