/*
 * Searches for symmetric face steel whose capacity covers a given axial force and moment.
 * NM_DESIGN converts the load to newtons and millimetres, halves the steel range, and steps up in
 * fixed increments when halving accepted no trial. For each trial NM_CAPACITY walks the
 * tension-steel strain from compression towards tension and interpolates where the interaction
 * curve crosses the line of constant eccentricity. The trials share one capacity point and the
 * factor phi, so the reported values belong to the last trial run.
 */
#include "rcdesign/capacity_bs_aci.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kMaxPoints = 500;
constexpr int kMaxHalvings = 200;
constexpr float kStepArea = 25.0f;  // mm^2 per face
constexpr int kMaxSteps = 5000;

// The last point of the scan on one side of the load's line.
struct Side {
    bool found = false;
    float N = 0.0f, M = 0.0f;
};

// End points of the interaction curve: full compression, the moment at zero
// axial force and full tension.
struct Ends {
    float Nmax, Mb, Nt;
};

Ends curveEnds(float As, const NmSection& s, const NmMaterial& m, bool aci)
{
    const float A = s.b * s.h;
    const float squash = 2.0f * m.fy * As + (A - 2.0f * As) * m.alpha * m.fcb;
    const float bending = As * m.fy * (s.d - 0.5f * As * m.fy / (m.alpha * m.fcb * s.b));
    if (aci) return {0.56f * squash, 0.9f * bending, -1.8f * m.fy * As};
    return {squash, bending, -2.0f * m.fy * As};
}

// Tension-steel strain factor k (strain k·εy, compression positive) of point i.
float nextStrain(float k, float k3, int i, int L)
{
    // The 0.05 added here is taken off again by the common step below, so with L above 3 the first
    // points are 1.40, the midpoint of k3 and 1, and k3 itself. After that k falls by 0.05 until
    // it passes -1, then by larger steps.
    if (i == 1) k = 1.45f;
    else if (i == 2) k = (k3 + 1.0f) / 2.0f + 0.05f;
    else if (i == 3) k = k3 + 0.05f;
    if (k >= -1.0f) k -= 0.05f;
    if (k < -1.0f && i < L) k -= 0.5f;
    if (i >= L) k -= 1.0f;
    return k;
}

float clampf(float v, float lo, float hi) { return std::min(std::max(v, lo), hi); }
float zeroIfTiny(float v) { return std::abs(v) < 0.001f ? 0.0f : v; }

// Where the line through the two points meets the load's line N·e = M.
NmPoint crossing(const Side& beyond, const Side& before, float e)
{
    const float ga = beyond.N * e - beyond.M;  // ≤ 0
    const float gb = before.N * e - before.M;  // > 0
    // ga ≤ 0 < gb keeps the divisor below zero and t between 0 and 1: ga = -1 and gb = 3 give t =
    // 0.25.
    const float t = ga / (ga - gb);
    return {beyond.N + t * (before.N - beyond.N), beyond.M + t * (before.M - beyond.M)};
}

}  // namespace

void NM_CAPACITY(float As, float e, const NmSection& s, const NmMaterial& m, float& phi, float& phiUsed,
                 NmPoint& capacity, float N, float M)
{
    const float A = s.b * s.h;
    phiUsed = phi;
    const bool aci = phi > 0.0f && phi < 1.0f;
    const float ey = m.fy / m.Es;
    const float strainRatio = m.ecu / ey;
    // The strain factor at which the stress block β·x just reaches the full height h, x being h/β.
    const float k3 = (s.h - m.beta * s.d) * strainRatio / s.h;
    const float lastFine = (2.0f * s.d / s.as - 1.0f) * strainRatio * 2.0f + (k3 + 1.0f) / 0.05f;
    const int L = static_cast<int>(std::trunc(clampf(lastFine, -1.0f, 2.0f * kMaxPoints)));
    const Ends ends = curveEnds(As, s, m, aci);

    if (M == 0.0f) {
        capacity = {N > 0.0f ? ends.Nmax : ends.Nt, 0.0f};
        return;
    }
    if (N == 0.0f) {
        capacity = {0.0f, ends.Mb};
        return;
    }

    Side beyond, before;
    float k = 1.05f;
    bool havePrevious = false;
    float previousN = 0.0f;
    for (int i = 1; i <= kMaxPoints; ++i) {
        k = nextStrain(k, k3, i, L);
        const float below = m.ecu - k * ey;
        if (!(below > 0.0f)) continue;  // no neutral axis within reach for this strain
        // x follows from plane strains: with ecu = 0.003 and ey = 0.002, k = 1.40 gives
        // 0.003·d/0.0002 = 15·d and k = -1 gives 0.6·d.
        const float x = m.ecu * s.d / below;
        const float sigma = clampf(k * ey * m.Es, -m.fy, m.fy);
        const float sigmaTop = clampf(m.Es * m.ecu * (x - s.as) / x, -m.fy, m.fy);
        const float a = std::min(m.beta * x, s.h);
        const float Cc = a * m.alpha * m.fcb * s.b;
        const float Nint = zeroIfTiny(sigma * As + Cc + sigmaTop * As);
        const float Mint = zeroIfTiny(sigma * As * (s.h / 2.0f - s.d) + (s.h - a) * Cc / 2.0f +
                                      sigmaTop * As * (s.h / 2.0f - s.as));
        if (aci) {
            phi = std::max(phi, 0.7f);
            phiUsed = phi;
            const float P0 = 0.1f * m.fcb * A / phi;
            // The factor falls linearly from 0.9 at zero axial force to phi at P0: with phi = 0.7,
            // Nint = P0/2 gives 0.8.
            if (m.fy <= 420.0f && Nint > 0.0f && Nint < P0) phiUsed = 0.9f - (0.9f - phi) * Nint / P0;
            if (Nint <= 0.0f) phiUsed = 0.9f;
        }
        const float Nd = std::min(Nint * phiUsed, ends.Nmax);
        const float Md = Mint * phiUsed;
        // Each side keeps its latest point, so when both are first found they are neighbours in
        // the scan. With e > 0 high compression falls in before; with e < 0 a compressive point
        // with positive moment falls in beyond.
        Side& side = Nd * e - Md <= 0.0f ? beyond : before;
        side = {true, Nd, Md};
        if (beyond.found && before.found) {
            capacity = crossing(beyond, before, e);
            return;
        }
        if (i > L && havePrevious && std::abs(Nint - previousN) < std::abs(0.02f * Nint)) break;
        previousN = Nint;
        havePrevious = true;
    }

    // Without a crossing the result is the midpoint between the last point and an end of the
    // curve: (0, Mb) or, for a tension load with points only in beyond, (Nt, 0).
    if (e >= 0.0f && beyond.found) capacity = {beyond.N / 2.0f, (ends.Mb + beyond.M) / 2.0f};
    else if (e < 0.0f && before.found) capacity = {before.N / 2.0f, (ends.Mb + before.M) / 2.0f};
    else if (e < 0.0f && beyond.found) capacity = {(ends.Nt + beyond.N) / 2.0f, beyond.M / 2.0f};
}

NmDesign NM_DESIGN(float b, float h, float as, const NmMaterial& m, float N, float M, float phi, float rhoMax,
                   float rho0)
{
    NmDesign r;
    NmSection s{b, h, 0.0f, as};
    float A = b * h;
    if (h < 0.1f) {  // the equivalent rectangle of a circle of diameter b
        A = 3.14159f * b * b / 4.0f;
        // For b = 500 and as = 50 this gives h = 400, width 490.9, as = 66.7 and d = 333.3, the
        // bar layers lying two thirds of the bar circle's diameter apart.
        s.h = 0.8f * b;
        s.b = A / s.h;
        s.as = s.h / 2.0f - (b - 2.0f * as) / 3.0f;
    }
    s.d = s.h - s.as;
    if (!(s.b > 0.0f) || !(s.h > 0.0f) || !(s.as > 0.0f) || !(s.d > 0.0f) || !(A > 0.0f) || !(m.fcb > 0.0f) ||
        !(m.fy > 0.0f) || !(m.Es > 0.0f) || !(m.ecu > 0.0f) || !(m.alpha > 0.0f) || !(rhoMax > 0.0f) ||
        !(rho0 >= 0.0f))
        return r;

    const float Mload = std::abs(M) * 1.0e6f;
    float Nload = 1000.0f * N;
    // A force near zero becomes ±500 N so that e stays finite; the axial capacity must then reach
    // 500 N as well.
    if (Nload >= 0.0f && Nload <= 500.0f) Nload = 500.0f;
    else if (Nload >= -500.0f && Nload < 0.0f) Nload = -500.0f;
    const float e = Mload / Nload;

    NmPoint cap;
    float phiUsed = phi;
    const auto sufficientAt = [&](float As) {
        NM_CAPACITY(As, e, s, m, phi, phiUsed, cap, Nload, Mload);
        return cap.Mu >= Mload && std::abs(cap.Nu) >= std::abs(Nload);
    };

    float lo = A * rho0 / 2.0f, hi = A * rhoMax / 2.0f;
    float accepted = lo;
    bool found = sufficientAt(lo);
    const float reach = std::sqrt(Nload * Nload + Mload * Mload);
    for (int pass = 0; !found && pass < kMaxHalvings; ++pass) {
        const float mid = (lo + hi) / 2.0f;
        const bool enough = sufficientAt(mid);
        const float dN = Nload - cap.Nu, dM = Mload - cap.Mu;
        if (enough && std::sqrt(dN * dN + dM * dM) <= 0.01f * reach) {
            accepted = mid;
            found = true;
        } else if (enough) {
            hi = mid;
        } else {
            lo = mid;
        }
        // When no trial was enough, lo has climbed close to hi by now, and the stepping below
        // carries on past rhoMax.
        if (!(std::abs(lo - hi) > 0.01f * lo)) break;
    }
    // Step up from the smaller end until the capacity suffices, while the
    // steel still fits in the section.
    accepted = found ? accepted : std::min(lo, hi);
    for (int step = 0; !found && step < kMaxSteps && 2.0f * accepted <= A; ++step) {
        found = sufficientAt(accepted);
        if (!found) accepted += kStepArea;
    }
    if (!found) return r;

    r.AsTotal = 2.0f * accepted;
    r.Nu = cap.Nu / 1000.0f;
    r.Mu = cap.Mu / 1.0e6f;
    r.ratio = 100.0f * r.AsTotal / A;
    r.phiUsed = phiUsed;
    r.ok = std::isfinite(r.AsTotal) && std::isfinite(r.Nu) && std::isfinite(r.Mu);
    return r;
}
