// The arc data of a grid line, read from CJAN.
#pragma once

#include <cstdint>

// ARCDATA_NOARC_I0: V = A(IX(G)); an arc (V < 0) gives ARC = 1 and its centre
// node C = A(IX(G) + 1), a straight line ARC = 0 and C = 0.  A grid line or an
// index outside CJAN's tables reads as straight with V = 0.
void ARCDATA_NOARC_I0(const int32_t& G, int32_t& V, int32_t& C, int32_t& ARC);

// The centre node of grid line G, 0 for a straight one.
int32_t ArcCentre(int32_t G);
