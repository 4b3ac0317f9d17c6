// Extents, piles and dimension positions of a host pile cap.
#pragma once

#include <cstdint>

// Largest number of distinct positions a grid list holds.
inline constexpr int32_t kCapGridPositions = 20;

// ICAP > 0: placed cap ICAP of CIDAIS (its type taken by absolute value);
// ICAP < 0: cap type -ICAP of CDAIS; 0 (or a cap outside the blocks) does
// nothing.  Fills NPILE, CTPILE, PILEX, PILEY, and the distinct x and y
// positions of the cap's edges and piles (within 0.01 counts as one) as
// GXPOS, GYPOS from 0 with their gaps GXGAP, GYGAP and counts NGX, NGY (the
// number of gaps); CTSIZEX, CTSIZEY for a four-corner outline.  A placed cap
// also gives its position XP, YP and turn angle AP.
//
// More than 20 distinct positions in a direction stop the routine at once
// with that count set to 21: the lists are then not to be used.
void CTDIMXY(const int32_t& ICAP, float& XP, float& YP, float& AP);
