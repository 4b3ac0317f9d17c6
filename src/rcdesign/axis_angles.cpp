// The angle routines of the neutral-axis searches and the selector of the
// governing moment component.
#include <algorithm>
#include <cmath>

#include "rcdesign/axis_projection.h"
#include "rcdesign/na_common.h"
#include "rcdesign/neutral_axis.h"

namespace {

// Angle steps of ANGLE_POSITIVE_N before its range closes (bisection of at
// most π + 1.6 to 0.001, or steps of 0.1 across it, end far within this).
constexpr int32_t POSITIVE_N_STEPS = 200;

// Internal forces at (st.d, psi), the zone depth taken without the
// searches' lower limit.
void forces_at(const NA_SECTION& sec, const FIBER_MATERIAL& mat, const BAR_AREAS_KN& a,
               NA_STATE& st, float psi, float& N, float& Mx, float& My)
{
    float D = 0.0f;
    MAX_PROJ(psi, st.d, D, sec.outline);
    AXIS_FORCES(st.d, psi, D, mat, st.xc, st.yc, a, sec.fibers, sec.bars, sec.A, N, Mx, My);
    ++st.evaluations;
}

// The scan's step: coarse while the force is far from N.
float scan_step(float delta, float Nc, float N)
{
    if (delta > 60.0f || Nc > 4.0f * N || Nc < 0.25f * N) return 0.015f;
    if (delta > 40.0f || Nc > 2.0f * N || Nc < 0.5f * N) return 0.0075f;
    if (delta >= 10.0f) return 0.001f;
    return 0.0005f;
}

}  // namespace

void MAX_PAIR(const float& a, const float& b, const float& ca, const float& cb, float& larger,
              float& companion)
{
    const bool first = a > b;
    companion = first ? ca : cb;
    larger = first ? a : b;
}

void ANGLE_RANGE(float& psi, const float& psiLo, const float& psiHi, float& psiA, float& psiB,
                 const float& d, const OUTLINE& outline)
{
    ANGLE_REACH(psiA, psiLo, psiHi, d, outline, 0);
    ANGLE_REACH(psiB, psiLo, psiHi, d, outline, 1);
    psi = psiB;
}

void ANGLE_POSITIVE_N(const NA_LOAD& load, const NA_SECTION& sec, const FIBER_MATERIAL& mat,
                      const BAR_AREAS_KN& a, NA_STATE& st, float& psi, const float& psiA,
                      const float& psiB, const int32_t& flag)
{
    const bool upward = flag == 0;
    const float tolP = std::max(0.3f * load.N, 0.5f);
    float lo = psiA;
    float hi = psiB;
    float angle = upward ? lo : hi;
    bool found = false;
    for (int32_t step = 0; step < POSITIVE_N_STEPS && hi - lo >= 0.001f; ++step) {
        float N = 0.0f;
        float Mx = 0.0f;
        float My = 0.0f;
        forces_at(sec, mat, a, st, angle, N, Mx, My);
        if ((step == 0 && N > 0.0f) || (N > 0.0f && N < tolP)) break;
        // A force of exactly tolP counts as too large and one of exactly 0
        // as too small, so that the angle always moves.
        if (N >= tolP) {
            found = true;
            if (upward) hi = angle;
            else lo = angle;
            angle = (lo + hi) / 2.0f;
        } else {
            if (upward) lo = angle;
            else hi = angle;
            const float jump = N < -100.0f ? 0.2f : 0.1f;
            if (found) angle = (lo + hi) / 2.0f;
            else angle = upward ? std::min(angle + jump, hi) : std::max(angle - jump, lo);
        }
    }
    psi = angle;
}

void ANGLE_SCAN(const NA_LOAD& load, const NA_SECTION& sec, const FIBER_MATERIAL& mat,
                const BAR_AREAS_KN& a, const float& upTol, const float& loTol, NA_STATE& st,
                float& omega, float& diff)
{
    const float Ntol = std::max(0.0015f * load.N, 0.5f);
    const float half = std::fabs(diff) > 20.0f ? 0.15f : 0.1f;
    const float psi0 = st.psi;
    NA_STATE best = st;
    for (float psi = psi0 - half; psi <= psi0 + half;) {
        float N = 0.0f;
        float Mx = 0.0f;
        float My = 0.0f;
        forces_at(sec, mat, a, st, psi, N, Mx, My);
        const float delta = std::fabs(N - load.N);
        if (delta < std::fabs(best.Nc - load.N)) {
            best.psi = psi;
            best.Nc = N;
            best.Mxc = Mx;
            best.Myc = My;
            if (delta < Ntol) break;
        }
        psi += scan_step(delta, N, load.N);
    }
    st.psi = best.psi;
    st.Nc = best.Nc;
    st.Mxc = best.Mxc;
    st.Myc = best.Myc;

    float demand = 0.0f;
    float capacity = 0.0f;
    MAX_PAIR(load.Mx, load.My, st.Mxc, st.Myc, demand, capacity);
    diff = capacity - demand;
    st.status = na::band_status(diff, upTol, loTol, 0);

    omega = std::fabs(st.Mxc) < 0.001f ? 1.5708f : na::resultant_angle(st.Mxc, st.Myc);
    if (omega < 0.0f && st.Mxc < 0.0f) omega += 3.14159f;
}
