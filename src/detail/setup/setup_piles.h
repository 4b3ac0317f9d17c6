// The pile-type rows of the set-up and the look-up of a host pile type's row.
#pragma once

#include <cstdint>

// Builds PTP and NPT from the host's pile types, the piles placed (with the
// bottom level of the raft over each) and the caps placed.
void prep_pile_types();

// The reference a cap row keeps for its piles of host pile type T: the first
// pile-type row of T, or, when T has none, minus the host type's size (the
// form a cap's pile takes without a row).
float pile_row_of(int32_t T);
