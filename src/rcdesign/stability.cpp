/*
 * Turns slenderness into a stability factor in two independent ways. SLENDER_PHI reduces a section
 * to an equivalent rectangle width for each axis, while PHI_STAB takes a slenderness directly and
 * follows straight-line segments.
 */
#include "rcdesign/stability.h"

#include <algorithm>
#include <cmath>

namespace {

// 1 / (1 + 0.002·(l0/b - 8)^2), and 1 for a member no more slender than 8.
float phiOfRatio(float l0, float width)
{
    const float ratio = l0 / width;
    if (!(ratio > 8.0f)) return 1.0f;
    // l0 = 6000 on a width of 300 gives a ratio of 20, over = 12 and a factor of 1 / 1.288 =
    // 0.776.
    const float over = ratio - 8.0f;
    return std::min(1.0f / (1.0f + 0.002f * over * over), 1.0f);
}

}  // namespace

SlenderPhi SLENDER_PHI(const ColumnSection& s, float l0x, float l0y)
{
    SlenderPhi r;
    float bx = 0.0f, by = 0.0f;
    if (s.h <= 0.1f) {
        r.A = 3.1415f * s.b * s.b / 4.0f;
        bx = by = std::sqrt(3.0f) * s.b / 2.0f;
    } else {
        const GrossSection g = flangedGross(s);
        r.A = g.A;
        if (r.A > 0.0f) {
            // The factor sqrt(12) undoes i = h / sqrt(12), so a rectangle 400 deep gets 400 back.
            bx = std::sqrt(12.0f) * std::sqrt(g.Ix / r.A);
            by = std::sqrt(12.0f) * std::sqrt(g.Iy / r.A);
        }
    }
    if (!(r.A > 0.0f) || !(bx > 0.0f) || !(by > 0.0f)) {
        r.A = std::max(r.A, 0.0f);
        return r;
    }
    r.phix = phiOfRatio(l0x, bx);
    r.phiy = phiOfRatio(l0y, by);
    return r;
}

PhiStab PHI_STAB(float lambda)
{
    PhiStab r;
    r.lambda = lambda > 42.0f ? (lambda + 1.0f) / 3.5f : lambda / 3.5f;
    // The trunc terms below act as switches, turning from 0 to 1 at l = 14 and l = 40. lambda = 69
    // gives l = 20 and phi = 0.841 - 0.0815 = 0.7595.
    const float l = r.lambda;
    // The 9 is a marker, so callers must test for it before using phi as a factor.
    if (l > 50.0f) r.phi = 9.0f;
    else if (l <= 8.0f) r.phi = 1.0f;
    else if (l < 27.0f) r.phi = 1.111f - 0.0135f * l + (0.1725f - 0.0127f * l) * std::trunc(l / 14.0f);
    else r.phi = 1.12f - 0.02f * l + (0.007f * l - 0.2786f) * std::trunc(l / 40.0f);
    return r;
}
