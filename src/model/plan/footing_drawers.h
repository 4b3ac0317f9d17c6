// The isolated footings of the plan: outline and name in plan, stepped or
// tapered bodies in 3-D; the kind of footing chosen at each column.
#pragma once

#include <cstdint>

// DRW_DJ: all footings (0), the footing at node N, or the one at node |N|
// erased (N < 0).
void DRW_DJ(const int32_t& N);
// ERASE_DJ: 0 regenerates the view; otherwise DRW_DJ(-N).
void ERASE_DJ(const int32_t& N);
// DRW_DJKIND: the kind name at every node a column stands at (0), at node N,
// or erased at node |N|; a kind without a name writes nothing.
void DRW_DJKIND(const int32_t& N);
// DJKINDCHAR: NAME = the name of kind CODE (0..7, 100) padded with blanks;
// another code leaves NAME as it was.  NCH = NAME's length without trailing
// blanks.
void DJKINDCHAR(const int32_t& CODE, char* NAME, int NAME_LEN, int32_t& NCH);
