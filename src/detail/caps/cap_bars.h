// The bottom bars of a pile cap: the bar layer in the cap's vertical section
// and the bar diagram in plan, each direction labelled with grade, diameter
// and spacing.  Bar codes are in the spacing form (grade 1000s, diameter,
// spacing in thousandths).  A code without a spacing draws no bars, ticks or
// label for its direction.
#pragma once

#include <cstdint>

// Grade, diameter and spacing (mm) of a spacing-form bar code: 2020.200 and
// -20.2 are grade 2, diameter 20, spacing 200; 20.150 is grade 1.
struct SpacedBars {
    int32_t grade = 0;
    int32_t diameter = 0;
    int32_t spacing = 0;
};
SpacedBars decode_spaced_bars(float code);

// Section of a single-pile cap between X1 and X2, from level Y1 up to Y2: the
// closed loop of the V2 bars and the V1 bars seen end-on.
void DRW_RBAR1(const float& X1, const float& X2, const float& Y1, const float& Y2, const float& V1, const float& V2);

// Bottom layer of a cap section from X1 to X2 at level Y1: the V2 bar with
// hooked (grade 1) or bent ends and two V1 bars seen end-on.  P6 is not used.
void DRW_RBAR2(const float& X1, const float& X2, const float& Y1, const float& V1, const float& V2, const float& P6);

// Bar diagram in the sector of radius R about (XC, YC) from direction 0 to
// ANG degrees, cut by C: V1 bars parallel to y, V2 parallel to x.  Sectors of
// 90 degrees or less than that draw the arc alone.  P8 and P9 are not used.
void DRW_CTBAR(const float& XC, const float& YC, const float& R, const float& C, const float& ANG, const float& V1,
               const float& V2, const float& P8, const float& P9);

// Bar diagram of a round cap of radius R about (XC, YC): a right-angled wedge
// opening towards -x with the V1 bars (parallel to y) and V2 bars (parallel
// to x) inside it.
void DRW_RNDBAR(const float& XC, const float& YC, const float& R, const float& V1, const float& V2);
