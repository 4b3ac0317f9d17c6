// Detail of a stepped or tapered rectangular pile cap (socket caps
// included), drawn from the prepared cap working area.
#pragma once

#include <cstdint>

void DRW_ZCT2(const int32_t& ICAP);
