/*
 * Finds equal steel for the two faces of a rectangular or flanged section under axial force and
 * moment by GB rules. RECT_SECT settles strengths, ratio limits and the seismic factor, fills one
 * Rect in N and mm, and branches on the sign of the force. Tension has a closed formula; in
 * compression RECT_XI gives the relative zone depth ξ from the force balance and RECT_AS the steel
 * from moments about the tension bars. When those bars do not yield, the two depend on each other
 * and are repeated until the steel settles. The steel for axial force alone is a lower bound.
 */
#include "rcdesign/rect_section.h"

#include <algorithm>
#include <cmath>

#include "rcdesign/axial_steel.h"
#include "rcdesign/eccentricity.h"
#include "rcdesign/gb_strengths.h"
#include "rcdesign/materials.h"
#include "rcdesign/wall_edge.h"

namespace {

// ω of the web bars when all of them are taken at full strength.
constexpr float kAllWebBarsYield = 1.0e20f;
// Passes of the small-eccentricity iteration before it is given up.
constexpr int kMaxPasses = 1000;

// The working values of one design.
struct Rect {
    float Ns, fyc, fyw, xib, alpha1, beta1, fc;
    float b, h, as, h0, hsw, omega, Asw;
    float bfc, hfc;  // the one flange the bending design uses on either side
    float C0, C1, Nf;
    float e = 0.0f;  // eccentricity of the force about the tension bars
};

float xiOf(const Rect& w, float As, float omega, float Nx, float Cx)
{
    return RECT_XI(w.Ns, As, w.fyc, w.fyw, w.xib, w.Nf, w.C1, w.Asw, omega, Nx, Cx, w.beta1);
}

float asOf(const Rect& w, float xi, float Mf)
{
    return RECT_AS(w.Ns, w.fyc, w.fyw, Mf, w.C0, w.Nf, w.Asw, w.omega, xi, w.e, w.hsw, w.hfc, w.h0, w.beta1);
}

// Terms of the far flange once the compression zone reaches it.
struct FarFlange {
    float Nx = 0.0f, Cx = 0.0f, Mf = 0.0f;
};

bool reachesFarFlange(const Rect& w, float xi) { return xi > (w.h - w.hfc) / w.h0; }

float farFlangeMoment(const Rect& w, float xi)
{
    // Depth of the zone inside the far flange: with h 800, hfc 150, h0 760 and ξ 0.9 it is 684 −
    // 650 = 34 mm, and with as 40 its lever arm to the tension bars is 110 − 17 = 93 mm.
    const float x = w.h0 * xi - (w.h - w.hfc);
    return ((w.hfc - w.as) - x / 2.0f) * w.alpha1 * w.fc * x * (w.bfc - w.b);
}

// Sets the far-flange terms and ξ with them when ξ reaches the far flange.
FarFlange farFlange(const Rect& w, float& xi, float As, float omega)
{
    FarFlange f;
    if (!reachesFarFlange(w, xi)) return f;
    const float overhang = (w.bfc - w.b) * w.alpha1 * w.fc;
    // The flange force overhang·(h0·ξ − (h − hfc)) is linear in ξ, so its constant part joins the
    // numerator of RECT_XI and its slope the denominator.
    f.Nx = (w.h - w.hfc) * overhang;
    f.Cx = w.h0 * overhang;
    xi = xiOf(w, As, omega, f.Nx, f.Cx);
    f.Mf = farFlangeMoment(w, xi);
    return f;
}

// One pass of the small-eccentricity iteration from face steel As.
float smallEccentricityPass(const Rect& w, float& xi, float As)
{
    FarFlange f = farFlange(w, xi, As, w.omega);
    if (xi <= w.beta1) {
        const float first = asOf(w, xi, f.Mf);
        xi = xiOf(w, first, w.omega, f.Nx, f.Cx);
        return asOf(w, xi, f.Mf);
    }
    // Beyond β1 the web bars count at full strength: the huge ω removes their ξ-dependent terms
    // from the balance.
    xi = xiOf(w, As, kAllWebBarsYield, f.Nx, f.Cx);
    if (reachesFarFlange(w, xi)) f = farFlange(w, xi, As, kAllWebBarsYield);
    // For β1 0.8 the limit is 2·β1 − ξb, where the far bars reach −fyc: 1.082 with ξb 0.518. Above
    // it both faces are held at compressive yield.
    if (xi <= 1.6f - w.xib) return asOf(w, xi, f.Mf);
    // The whole section in compression.
    xi = (w.Ns - w.Nf + f.Nx - 2.0f * As * w.fyc - w.Asw * w.fyw) / (f.Cx + w.C1);
    f.Mf = reachesFarFlange(w, xi) ? farFlangeMoment(w, xi) : 0.0f;
    return asOf(w, xi, f.Mf);
}

// Face steel under a compressive force; false when the iteration does not settle.
bool compressionSteel(Rect& w, const SectionInput& in, float Ms, float& xi, float& eta, float& As)
{
    const float e0 = std::abs(Ms / w.Ns);
    const ColumnSection flange{w.b, w.h, w.bfc, w.hfc, w.bfc, w.hfc};
    const Eccentricity ecc = ETA_ECC(flange, in.l0x, in.l0y, e0, 0.0f, w.as, w.Ns, w.fc);
    eta = ecc.etax;
    const float eiEta = ecc.etax * ecc.eix;
    w.e = w.h / 2.0f + eiEta - w.as;
    // With As 0 the face bars drop out of the balance, which is exact while both faces yield,
    // since their equal forces then cancel.
    xi = xiOf(w, 0.0f, w.omega, 0.0f, 0.0f);

    if (xi <= w.hfc / w.h0) {
        // The compression zone stays in the flange: a rectangle of its width.
        Rect r = w;
        r.Nf = 0.0f;
        r.C0 = w.C0 * w.bfc / w.b;
        r.C1 = w.C1 * w.bfc / w.b;
        xi = xiOf(r, 0.0f, r.omega, 0.0f, 0.0f);
        if (xi >= 2.0f * w.as / w.h0) {
            As = asOf(r, xi, 0.0f);
        } else {
            // In so shallow a zone the compression bars may not yield, so moments are taken about
            // them. The result can be negative; RECT_SECT lifts it to 0.
            const float web = 0.5f - 2.25f * (1.0f / w.omega - 1.0f) * (1.0f / w.omega - 1.0f);
            As = ((eiEta - w.hsw / 2.0f) * w.Ns - web * w.Asw * w.fyw * w.hsw) / (w.hsw * w.fyc);
        }
        return true;
    }
    if (xi <= w.xib) {
        As = asOf(w, xi, 0.0f);
        return true;
    }
    // ξ carries over from pass to pass together with As. A NaN never meets the tolerance and ends
    // in false.
    As = 0.0f;
    for (int pass = 0; pass < kMaxPasses; ++pass) {
        const float previous = As;
        As = smallEccentricityPass(w, xi, As);
        if (std::abs(As - previous) <= 0.05f) return true;
    }
    return false;
}

float adjustmentGb(const SectionInput& in, float muN)
{
    // Later tests override earlier ones: a seismic column in tension has muN 0, gets 0.75 and ends
    // at 0.85.
    float gamma = 1.0f;
    if (in.grade == 0 || in.combination != combination_kind::seismic) return gamma;
    gamma = 0.8f;
    if (muN < 0.15f) gamma = 0.75f;
    if (in.wall == 1) gamma = 0.85f;
    if (in.N < 0.0f) gamma = 0.85f;
    return gamma;
}

}  // namespace

float RECT_XI(float Ns, float As, float fyc, float fyw, float xib, float Nf, float C1, float Asw, float omega,
              float Nx, float Cx, float beta1)
{
    // K carries the far bars' stress, linear in ξ from fyc at ξb to 0 at β1, so ξb must differ
    // from β1.
    const float K = As * fyc / (xib - beta1);
    return (Ns - Nf - (1.0f - 2.0f / omega) * Asw * fyw - K * xib + Nx) /
           (2.0f * Asw * fyw / (beta1 * omega) + C1 - K + Cx);
}

float RECT_AS(float Ns, float fyc, float fyw, float Mf, float C0, float Nf, float Asw, float omega, float xi,
              float e, float hsw, float hfc, float h0, float beta1)
{
    const float web = (xi - beta1) / (beta1 * omega);
    const float As = (Ns * e - (1.0f - xi / 2.0f) * xi * C0 - (h0 - hfc / 2.0f) * Nf -
                      (0.5f - web * web) * Asw * fyw * hsw - Mf) /
                     (fyc * hsw);
    // A negative area means that bending needs no steel. NaN passes this test and is caught at the
    // end of RECT_SECT.
    return As < 0.0f ? 0.001f : As;
}

bool RECT_SECT(SectionInput& in, SectionResult& out)
{
    ColumnSection& s = in.section;
    out.AsFace = 0.0f;
    out.xi = 0.0f;
    out.eta = 1.0f;
    s.bf = std::max(s.bf, s.b);
    s.bf2 = std::max(s.bf2, s.b);
    const float b = s.b, h = s.h, as = in.as;
    const float A = (s.bf - b) * s.hf + b * h + (s.bf2 - b) * s.hf2;
    const float hsw = h - 2.0f * as;
    const float Asw = hsw * in.rhoW * b / 100.0f;
    if (!finiteInput(in) || !(b > 0.0f) || !(h > 0.0f) || !(hsw > 0.0f) || !(A > 0.0f) || !(in.concrete > 0.0f) ||
        !(in.fy > 0.0f)) {
        clearSteel(out);
        return false;
    }
    const bool wall = in.wall == 1;

    const GbStrengths st = gbStrengths(in);
    const SectionCoefGb& k = st.coef;
    const float fyc = st.fyc;
    out.fc = st.fc;
    const bool small = std::max(h, b) < 300.0f && !wall && in.N > 0.1f;
    out.fcUsed = small ? 0.8f * out.fc : out.fc;
    const float fc = out.fcUsed;

    int32_t kind = in.corner == 1 ? member_kind::cornerColumn : member_kind::column;
    int32_t memberClass = member_class::compression;
    if (wall) {
        kind = member_kind::wall;
        if (in.region == 1) memberClass = member_class::strengthened;
    }
    out.muN = std::max(in.N * 1000.0f / (fc * A), 0.0f);
    if (wall && in.wallMuN > 0.001f) out.muN = in.wallMuN;
    RatioLimits limits{out.rhoMax, out.rhoMin, 0.0f, 0.0f};
    RHO_LIMIT(kind, memberClass, in.concrete, fc, st.concrete.ft, in.fy, in.fy, in.grade, out.muN, limits);
    out.rhoMax = limits.rhoMax;
    out.rhoMin = limits.rhoMin;

    out.gammaRE = adjustmentGb(in, out.muN);
    // The tiny addend keeps Ns nonzero at N = 0, so the eccentricity Ms / Ns does not divide by
    // zero.
    const float Ns = in.N * out.gammaRE * 1000.0f + 1.0e-9f;
    const float Ms = std::abs(in.M) * out.gammaRE * 1.0e6f;
    const AxialSteel axial = AXIAL_COMP(Ns, fc, fyc, in.fyw, Asw, s, in.l0x, in.l0y);
    out.AsAxial = axial.As;
    out.phi = axial.phi;

    Rect w{};
    w.Ns = Ns;
    w.fyc = fyc;
    w.fyw = in.fyw;
    w.xib = k.xib;
    w.alpha1 = k.alpha1;
    w.beta1 = k.beta1;
    w.fc = fc;
    w.b = b;
    w.h = h;
    w.as = as;
    w.h0 = h - as;
    w.hsw = hsw;
    w.omega = hsw / w.h0;
    w.Asw = Asw;
    // Taking the smaller flange for both sides lets one result serve either direction of the
    // moment, whose sign Ms drops.
    const float bfc = std::min(s.bf, s.bf2);
    w.bfc = bfc == 0.0f ? b : bfc;
    w.hfc = std::min(s.hf, s.hf2);
    w.C0 = k.alpha1 * fc * b * w.h0 * w.h0;
    w.C1 = k.alpha1 * fc * b * w.h0;
    w.Nf = k.alpha1 * fc * (w.bfc - b) * w.hfc;

    float As = 0.0f;
    bool settled = true;
    if (Ms < 0.1f) {
        out.xi = h;
    } else if (in.N < 0.0f) {
        const float e0 = std::abs(Ms / Ns);
        // Moments about the opposite face bars: −300 kN at e0 100 mm with hsw 400, no web steel
        // and fyc 360 needs 300·300000/(400·360) = 625 mm^2. The next line makes it 750, as if the
        // bars worked at 300.
        As = (-(hsw / 2.0f + e0) * Ns - 0.5f * Asw * in.fyw * hsw) / (hsw * fyc);
        if (e0 <= h / 2.0f - as && fyc > 300.0f) As = As * fyc / 300.0f;  // small eccentric tension
    } else {
        settled = compressionSteel(w, in, Ms, out.xi, out.eta, As);
    }

    // The argument order matters: std::max returns its first argument when that is NaN, so a
    // failed As reaches the finite test below.
    out.AsFace = std::max(std::max(As, 0.0f), axial.As / 2.0f);
    out.rho = (2.0f * out.AsFace + Asw) / A;
    if (wall) {
        const WallEdge edge = WALL_EDGE(b, h, w.bfc, w.hfc, in.grade, in.region);
        out.AsMin = in.grade == kNotSeismic ? 452.0f : out.rhoMin * edge.Ab;
    } else {
        out.AsMin = out.rhoMin * A;
    }
    if (!settled || !axial.ok || !std::isfinite(out.AsFace) || !std::isfinite(out.rho) || !std::isfinite(out.xi)) {
        clearSteel(out);
        return false;
    }
    return true;
}
