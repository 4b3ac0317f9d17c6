// JUDGEBZHANDJMIFRIGHT: RES true (-1) when some of the 15 flags is 1 in A and
// 0 in B, else false (0); the model loader checks placement flags against
// section flags with it.
#pragma once

#include <cstdint>

void JUDGEBZHANDJMIFRIGHT(const int32_t* a, const int32_t* b, int32_t& res);
