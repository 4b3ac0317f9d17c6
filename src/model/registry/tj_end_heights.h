// GETTYPECONCRETETJHEND: the end heights HENDL and HENDR of the concrete part
// of a stored strip-footing section (kinds 3 and 4) with a wall W wide.  Each
// edge is at least 200 thick and slopes no steeper than 1 in 3 up to the
// full height H.  Sections of other kinds are left as they are.
#pragma once

#include <cstdint>

void GETTYPECONCRETETJHEND(const int32_t& id, const float& w);
