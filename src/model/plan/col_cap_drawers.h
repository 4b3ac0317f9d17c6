// The column caps of the plan: outline (with the column's outline and the
// joining lines where the cap tapers) in plan, the straight or tapered body
// in 3-D.
#pragma once

#include <cstdint>

// DRW_COLCAP: all caps (0), the cap on the column at node N, or that cap
// erased (N < 0).
void DRW_COLCAP(const int32_t& N);
// ERASE_COLCAP: 0 regenerates the view; otherwise DRW_COLCAP(-N).
void ERASE_COLCAP(const int32_t& N);
