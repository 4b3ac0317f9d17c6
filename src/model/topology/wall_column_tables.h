// The node and wall tables of CCOLWALLINEPOINT: the column standing at or
// over each node, and the wall on each grid-line record.
#pragma once

#include <cstdint>

// COUNTWGWA: NCOL columns of COLTAB (five 2-byte values a column: node,
// section, dx, dy, angle) with their sections in SECTAB (the member-section
// records, section 1 first), NWALL walls and NFWALL full walls.  Every node
// gets the last column standing at it, else the first column whose plan
// outline contains it; every grid-line record gets the last wall (+k) or
// full wall (-k) that runs over it.
void COUNTWGWA(const int32_t& NCOL, const int16_t* COLTAB, const int32_t& NWALL, const int32_t& NFWALL,
               const void* SECTAB);
