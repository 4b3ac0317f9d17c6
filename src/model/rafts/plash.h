// Slab bands: their rectangle outline and their turning into sub-rafts.
#pragma once

#include <cstdint>

// The four corners of slab band N (1..band count): its width and length in
// mode 1, widened by the margin on every side in any other mode.  NP = 0 for
// a band that is not there.  X and Y must hold four values.
void PLASHPOLY(const int32_t& N, const int32_t& MODE, int32_t& NP, float* X, float* Y);

// Turns slab band N into raft record IR: its section (row raft-section count
// + N of CRAFT), four edges, its slope factor and the link to the raft that
// contains the band's point.  IR must lie after the rafts; a band that does
// not fit CIRAFT's records or CRAFT's rows is refused with a message and
// changes nothing.
void PLASHTORAFT(const int32_t& N, const int32_t& IR);
