// The rafts of the plan, and the slab bands as rafts of their own after
// them (raft count + n is band n): in plan their outlines, a sunk sub-raft
// with its outline at its parent's bottom dashed beside it; in 3-D their
// slabs, a raft's sub-rafts cut out of it and a sunk sub-raft in its pit.
// The view mode of CDRAWSTATE chooses (2 plan, 3 3-D); drawer_frame.h tells
// what N means.
#pragma once

#include <cstdint>

void DRW_RAFT(const int32_t& N);
void ERASE_RAFT(const int32_t& N);
