// Pile-cap detail preparation: lays out cap-type row ICAP in the cap working
// area of CPROJECT, the cap working values of CKFDAT and the per-step extents
// of CDRAWSTATE.  IPILE = 0 takes everything from the table; a non-zero IPILE
// is the cap's pile and keeps what the caller placed in the working area.
#pragma once

#include <cstdint>

void ZCT_PREP(const int32_t& ICAP, const int32_t& IPILE);
