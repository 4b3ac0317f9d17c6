// Detail of a cap that carries one pile and has one step (a round or
// rectangular one-pile cap), drawn from the prepared cap working area.
#pragma once

#include <cstdint>

void DRW_ZCT1(const int32_t& ICAP);
