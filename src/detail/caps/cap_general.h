// Detail of every other pile cap: round, polygonal and triangular caps and
// the remaining cases, drawn from the prepared cap working area.
#pragma once

#include <cstdint>

void DRW_ZCTP(const int32_t& KCAP);
