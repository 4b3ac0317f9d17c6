/*
 * Solves the axial capacity formula for the compression steel, using the smaller of the two
 * stability factors.
 */
#include "rcdesign/axial_steel.h"

#include <algorithm>
#include <cmath>

#include "rcdesign/stability.h"

AxialSteel AXIAL_COMP(float N, float fc, float fyc, float fyw, float Asw, const ColumnSection& s, float l0x,
                      float l0y)
{
    AxialSteel r;
    const SlenderPhi sp = SLENDER_PHI(s, l0x, l0y);
    r.phi = std::min(sp.phix, sp.phiy);
    const float A = sp.A;
    // The negated tests also catch NaN; phi is already set on this return, while ok stays false
    // and As 0.
    if (!(A > 0.0f) || !(fyc > 0.0f)) return r;

    const float N0 = N / (0.9f * r.phi);
    r.As = std::max((N0 - fc * A - fyw * Asw) / fyc, 0.0f);
    // A heavily reinforced section: one correction with the net concrete area.
    if (r.As / A > 0.03f) r.As = (N0 - (A - r.As) * fc - fyw * Asw) / fyc;
    r.ok = std::isfinite(r.As);
    if (!r.ok) r.As = 0.0f;
    return r;
}
