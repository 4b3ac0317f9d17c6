#include "rcdesign/circular_section.h"

#include <algorithm>
#include <cmath>

#include "rcdesign/axial_steel.h"
#include "rcdesign/eccentricity.h"
#include "rcdesign/gb_strengths.h"
#include "rcdesign/materials.h"

namespace {

constexpr float kPi = 3.14159265f;
constexpr float kResidual = 1.0e-5f;  // a residual this small is a root
constexpr float kMove = 1.0e-7f;      // a midpoint moving less has settled
constexpr int kMaxHalvings = 200;
constexpr float kWindow = 0.05f;
constexpr int kMaxWindows = 100;
// The angle α = 5/12 at which α - αt = 0; the search ranges stop short of it.
constexpr float kFiveTwelfths = 0.41666666f;
constexpr float kBelowFiveTwelfths = 0.41666564f;
constexpr float kAboveFiveTwelfths = 0.41666767f;
constexpr float kSmallest = 1.0e-10f;
// Steel ratio of the feasibility scan: the most the design may need.
constexpr float kFeasibleRatio = 0.08f;

float tensionAngle(float a) { return a > 0.625f ? 0.0f : 1.25f - 2.0f * a; }

// α·(1 - sin 2πα/(2πα)), the concrete's axial share of C.
float concreteAxial(float a)
{
    const float t = 2.0f * kPi * a;
    return a * (1.0f - std::sin(t) / t);
}

// (2/3)·C·r·sin^3(πα)/π, the concrete's moment.
float concreteMoment(float C, float r, float a)
{
    const float s = std::sin(kPi * a);
    return 2.0f / 3.0f * C * r * s * s * s / kPi;
}

// (sin πα + sin παt)/π, the lever of the bars.
float barLever(float a) { return (std::sin(kPi * a) + std::sin(kPi * tensionAngle(a))) / kPi; }

// Bisection on [lo, hi]: an end or a midpoint with a residual below
// kResidual is the root, or a midpoint that moved less than kMove.
template <class F>
float bisect(const F& f, float lo, float hi)
{
    float flo = f(lo), fhi = f(hi);
    float previous = lo - 1.0f;
    for (int i = 0; i < kMaxHalvings; ++i) {
        if (std::abs(flo) < kResidual) return lo;
        if (std::abs(fhi) < kResidual) return hi;
        const float m = (lo + hi) / 2.0f;
        const float fm = f(m);
        if (std::abs(fm) < kResidual || std::abs(m - previous) < kMove) return m;
        previous = m;
        if (flo * fm <= 0.0f) hi = m;
        else lo = m;
        flo = f(lo);
        fhi = f(hi);
    }
    return (lo + hi) / 2.0f;
}

// Windows of width 0.05 from the lower end of [lower, upper] on, until one
// holds a root; false when the range ends without one.
template <class F>
bool windowSearch(const F& f, float lower, float upper, float& alpha)
{
    float lo = lower;
    for (int i = 0; i < kMaxWindows; ++i) {
        float hi = lo + kWindow;
        if (!(hi < upper)) {
            hi = upper;
            lo = upper - kWindow;
        }
        const float flo = f(lo), fhi = f(hi);
        if (std::abs(flo) < kResidual || std::abs(fhi) < kResidual) {
            alpha = std::abs(flo) < kResidual ? lo : hi;
            return true;
        }
        if (flo * fhi > 0.0f) {
            if (hi == upper) return false;
            lo = hi;
            continue;
        }
        alpha = bisect(f, lo, hi);
        return true;
    }
    return false;
}

// The values of one design, in newtons and millimetres.
struct Circle {
    float C, r, rs, A, fyc;
    float Nd, Md, signedN;
    float residual(float a) const { return CIRC_RESID(a, C, r, rs, Nd, Md, signedN); }
};

// Steel from the axial equation at the angle found; n = Nd/C (0 in tension).
float steelAt(const Circle& c, float a, float n)
{
    return (n - concreteAxial(a)) * c.C / ((a - tensionAngle(a)) * c.fyc);
}

// First trial angle of the scan 0, 0.05, ... 1.0 at which 8 % steel carries
// the moment; false when none does.
bool feasible(const Circle& c, float& alpha)
{
    const float barMoment = kFeasibleRatio * c.A * c.fyc * c.rs;
    for (int i = 0; i <= 20; ++i) {
        alpha = static_cast<float>(i) * kWindow;
        if (barLever(alpha) * barMoment + concreteMoment(c.C, c.r, alpha) - c.Md > 0.0f) return true;
    }
    return false;
}

// Steel of a section in compression with moment; false when no angle works.
bool compressionSteel(const Circle& c, float& alpha, float& As)
{
    const float n = c.Nd / c.C;
    const float ref = concreteAxial(kFiveTwelfths);
    if (std::abs(n - ref) < 0.0003f) {
        alpha = kFiveTwelfths;
        const float at = kPi * kFiveTwelfths;
        As = (c.Md - concreteMoment(c.C, c.r, kFiveTwelfths)) /
             (c.fyc * c.rs * 2.0f * std::sin(at) / kPi);
        return true;
    }
    if (n < 1.0f) {
        const float a0 = bisect([&](float a) { return concreteAxial(a) - n; }, kSmallest, 1.0f);
        if (c.Md <= concreteMoment(c.C, c.r, a0)) {  // the concrete alone carries the moment
            alpha = 0.0f;
            As = 0.0f;
            return true;
        }
    }
    if (!feasible(c, alpha)) return false;
    const bool low = n <= ref;
    const auto f = [&](float a) { return c.residual(a); };
    if (!windowSearch(f, low ? kSmallest : kAboveFiveTwelfths, low ? kBelowFiveTwelfths : 1.0f, alpha))
        return false;
    As = steelAt(c, alpha, n);
    return true;
}

float adjustmentGb(const SectionInput& in)
{
    if (in.grade == 0 || in.combination != combination_kind::seismic) return 1.0f;
    return in.N < 0.0f ? 0.85f : 0.8f;
}

}  // namespace

float CIRC_RESID(float alpha, float C, float r, float rs, float Nd, float Md, float signedN)
{
    const float d = alpha - tensionAngle(alpha);
    const float Nc = concreteAxial(alpha) * C;
    const float Mc = concreteMoment(C, r, alpha);
    const float k = barLever(alpha);
    if (signedN >= 0.0f) return (Mc + (Nd - Nc) / d * rs * k) / Md - 1.0f;
    const float T = -Nc / d;
    const float Mu = T * rs * k + Mc;
    if (Mu < 1.0e-8f || !(T > 0.0f)) return 7.0f;
    const float R = Md / Mu;
    if (R < 0.0f || R > 1.0f) return 7.0f;
    return Nd / T + R - 1.0f;
}

bool CIRC_SECT(const SectionInput& in, SectionResult& out, float& alpha)
{
    out.gammaRE = adjustmentGb(in);
    out.eta = 1.0f;
    alpha = 0.0f;
    const float D = in.section.b;
    const float r = D / 2.0f, rs = r - in.as, A = 3.1416f * r * r;
    if (!finiteInput(in) || !(D > 0.0f) || !(rs > 0.0f) || !(in.concrete > 0.0f) || !(in.fy > 0.0f)) {
        clearSteel(out);
        return false;
    }
    const float Ms = in.M * 1.0e6f * out.gammaRE;
    const float Ns = in.N * 1000.0f * out.gammaRE;

    const GbStrengths st = gbStrengths(in);
    const SectionCoefGb& k = st.coef;
    const float fyc = st.fyc;
    out.fc = st.fc;
    // A small pile is designed with the reduced strength it reports.
    out.fcUsed = r < 150.0f ? 0.8f * out.fc : out.fc;
    const float fc = out.fcUsed;
    // The axial-compression ratio of the force itself, as the rectangle's.
    out.muN = std::max(in.N * 1000.0f / (fc * A), 0.0f);
    RatioLimits limits;
    RHO_LIMIT(in.corner == 1 ? member_kind::cornerColumn : member_kind::column, member_class::compression,
              in.concrete, fc, st.concrete.ft, in.fy, in.fy, in.grade, out.muN, limits);
    out.rhoMax = limits.rhoMax;
    out.AsMin = limits.rhoMin * A;

    Circle c{};
    c.C = k.alpha1 * fc * A;
    c.r = r;
    c.rs = rs;
    c.A = A;
    c.fyc = fyc;
    c.signedN = Ns;
    c.Nd = Ns == 0.0f ? 1.0e-8f : std::abs(Ns);
    const float e0 = std::abs(Ms) / c.Nd;
    const float axialForce = c.Nd;

    float As = 0.0f, AsAxial = 0.0f;
    bool designed = true;
    if (Ns < 0.0f) {
        if (out.gammaRE < 1.0f) c.Nd = c.Nd * 0.85f / 0.75f;
        if (Ms == 0.0f) {
            As = c.Nd / std::min(fyc, 300.0f);
        } else {
            c.Md = std::abs(Ms);
            const auto f = [&](float a) { return c.residual(a); };
            designed = windowSearch(f, kSmallest, kBelowFiveTwelfths, alpha);
            if (designed) As = steelAt(c, alpha, 0.0f);
        }
    } else {
        if (out.gammaRE < 1.0f && in.N * 1000.0f / (fc * A) < 0.15f) c.Nd = 0.75f * std::abs(in.N) * 1000.0f;
        const ColumnSection circle{D, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f};
        const AxialSteel axial = AXIAL_COMP(axialForce, fc, fyc, fyc, 0.0f, circle, in.l0x, in.l0x);
        AsAxial = axial.As;
        out.phi = axial.phi;
        if (std::abs(Ms) > 0.1f) {
            const Eccentricity ecc = ETA_ECC(circle, in.l0x, in.l0x, e0, e0, in.as, Ns, fc);
            out.eta = in.slender == 0 ? 1.0f : ecc.etax;
            c.Md = c.Nd * out.eta * ecc.eix;
            // Without a design moment (an eccentricity below 0.1 mm) the
            // axial check alone governs.
            if (c.Md > 0.0f) designed = compressionSteel(c, alpha, As);
        }
    }

    As = std::max(As, AsAxial);
    out.rho = As / A;
    out.AsFace = As / 2.0f;
    out.AsAxial = AsAxial;
    if (!designed || !std::isfinite(As)) {
        clearSteel(out);
        return false;
    }
    return true;
}
