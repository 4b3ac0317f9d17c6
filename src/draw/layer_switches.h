// Saving, clearing and restoring the drawing switches of CDRAWSTATE around
// interactive input.
#pragma once

#include <cstdint>

// MODE 1 saves LS(49) and LS(1) to LS(40); 0 sets LS(49) = 1 and LS(1) to
// LS(40) = 0; 9999 restores the values of the last save (zeros when nothing
// was saved); any other MODE does nothing.  LS(41) to LS(48) and LS(50) are
// never touched.
void KEPLAYSWICH(const int32_t& MODE);
