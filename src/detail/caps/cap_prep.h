// Pile-cap detail preparation: lays out cap-type row ICAP in the cap working
// area of CPROJECT, the cap working values of CKFDAT and the per-step extents
// of CDRAWSTATE.  IPILE = 0 takes everything from the table; a non-zero IPILE
// is the cap's pile and keeps what the caller placed in the working area.
#pragma once

#include <cstdint>

// Whether cap-type row ICAP fits the working area: at most 5 steps for a
// rectangular cap of the sized form and 4 for every other cap (the extent
// lists hold 5 entries, the column taking one after the steps of round and
// listed caps), and no column of its layout beyond the table's 140.  A row
// that does not fit is neither laid out nor drawn.
bool cap_row_fits(int32_t ICAP);

// A row that does not fit (cap_row_fits) leaves the working area as it was.
void ZCT_PREP(const int32_t& ICAP, const int32_t& IPILE);
