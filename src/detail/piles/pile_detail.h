// Single-pile detail of pile-type row IPT at size unit SC; H is the drawn
// height of the shortened elevation (not used for a square pile).
#pragma once

#include <cstdint>

void DRW_PILEDT(const int32_t& IPT, const float& SC, const float& H);
