// The entry of the load import: the choice of a load source among those with
// selected combination formulas (by number, or on the host's menu, which
// remembers the source chosen last), the load cases made from that source's
// formulas with their code and formula labels, the civil-defence and
// anti-flotation cases after them, and their node forces.
#pragma once

#include <cstdint>

// ISEL 1 to 5 chooses the source without the menu (1 direct, 2 HOV, 3 DUNRA,
// 4 LOBIS, 5 masonry); any other value shows the menu.  LDLABEL (10
// characters) receives the label of the source chosen; IRET = 0 when the
// user leaves without a choice, and is not written otherwise.  IFLAG has no
// effect.
void SELOAD_KF(const int32_t& IFLAG, const int32_t& ISEL, char* LDLABEL, int LDLABEL_len, int32_t& IRET);
