// The pile layout and the working values of one cap-type row of CTP.
#pragma once

#include <cstdint>

// Fills the working values of CKFDAT from cap-type row ICAP: NPILE, CTPILE,
// CTBOTLEV, BARCOVER (50.0 when below 0.01) and CUSHION, the grid lists NGX,
// NGY, GXGAP, GYGAP, GXPOS, GYPOS, and the pile centres PILEX, PILEY turned by
// ANGLE and placed about (X0, Y0).
//
// Rectangular caps take their piles from the row's coordinate pairs, with the
// grid positions as running sums of the grid values.  Round caps place GX(r)
// piles on ring r of radius GY(r), the first straight below the centre, then
// clockwise; polygonal caps place GX(r) piles along the sides of ring r,
// corners first.  When the rings hold one pile less than the row's count, the
// last pile stands at the centre.
//
// A row asking for more than 50 piles or 20 grid values per direction is cut
// at those limits.
void CTLAYOUT(const int32_t& ICAP, const float& X0, const float& Y0, const float& ANGLE);
