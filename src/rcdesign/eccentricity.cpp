/*
 * Adds the larger of 20 mm and a thirtieth of the depth to each load eccentricity and derives the
 * slenderness factor η. ETA_ECC picks the circle or the flanged outline by h; both take ζ1 from
 * zeta1Of and pass the enlarged ei to amplification, which may clear it.
 */
#include "rcdesign/eccentricity.h"

#include <algorithm>
#include <cmath>

namespace {

// η = 1 + (l0/h)^2·ζ1·ζ2·h0/(1400·ei) about one axis, with ζ2 from l0/h;
// ei is cleared and η = 1 when the load's eccentricity is below 0.1 mm.
float amplification(float l0, float h, float h0, float zeta1, float e0, float& ei)
{
    if (!(e0 >= 0.1f)) {
        ei = 0.0f;
        return 1.0f;
    }
    // ζ2 is 1 up to l0/h = 15 and falls beyond that, to 0.9 at l0/h = 25.
    const float zeta2 = std::min(1.15f - 0.01f * l0 / h, 1.0f);
    return 1.0f + (l0 / h) * (l0 / h) * zeta1 * zeta2 * h0 / (1400.0f * ei);
}

// The 0.001 keeps the division defined at N = 0, where ζ1 then takes its cap of 1.
float zeta1Of(float fc, float A, float N) { return std::min(0.5f * fc * A / (N + 0.001f), 1.0f); }

Eccentricity circle(float D, float l0, float e0, float as, float N, float fc)
{
    Eccentricity r;
    const float rad = D / 2.0f;
    const float A = 3.1415f * D * D / 4.0f;
    const float h0 = rad + (rad - as);
    const float ei = e0 + std::max(D / 30.0f, 20.0f);
    r.eix = r.eiy = ei;
    if (!(D > 0.0f)) return r;
    r.etax = amplification(l0, D, h0, zeta1Of(fc, A, N), e0, r.eix);
    // 4·l0/D is l0 over the circle's radius of gyration D/4. The reset follows the call because
    // amplification must still clear eix for a tiny e0.
    if (4.0f * l0 / D <= 17.5f) r.etax = 1.0f;
    r.etay = r.etax;
    return r;
}

Eccentricity flanged(const ColumnSection& s, float l0x, float l0y, float e0x, float e0y, float as, float N,
                     float fc)
{
    Eccentricity r;
    const float b = s.b, h = s.h;
    r.eix = e0x + std::max(h / 30.0f, 20.0f);
    r.eiy = e0y + std::max(b / 30.0f, 20.0f);
    const GrossSection g = flangedGross(s);
    if (!(g.A > 0.0f) || !(b > 0.0f) || !(h > 0.0f)) return r;
    const float A = g.A;
    // The width seen by bending about the other axis, weighted by area.
    const float bf = std::max(s.bf, b), bf2 = std::max(s.bf2, b);
    // A web of 200 × 400 with one flange of 600 × 100 gives (80000·200 + 40000·600)/120000 = 333
    // mm.
    const float bw = (b * h * b + (bf - b) * s.hf * bf + (bf2 - b) * s.hf2 * bf2) / A;
    const float zeta1 = zeta1Of(fc, A, N);
    r.etax = amplification(l0x, h, h - as, zeta1, e0x, r.eix);
    r.etay = amplification(l0y, bw, bw - as, zeta1, e0y, r.eiy);
    if (l0x / std::sqrt(g.Ix / A) <= 17.5f) r.etax = 1.0f;
    if (l0y / std::sqrt(g.Iy / A) <= 17.5f) r.etay = 1.0f;
    return r;
}

}  // namespace

Eccentricity ETA_ECC(const ColumnSection& s, float l0x, float l0y, float e0x, float e0y, float as, float N,
                     float fc)
{
    if (s.h < 0.1f) return circle(s.b, l0x, e0x, as, N, fc);
    return flanged(s, l0x, l0y, e0x, e0y, as, N, fc);
}
