/*
 * Finds the neutral axis by nested iteration: a pass holds the depth st.d while it turns the angle
 * until the resisting moment points along the load, then narrows [lower, upper] toward axial
 * balance. Search owns that loop and asks a Rules object for the shape-dependent choices. The
 * axis, bracket and forces live in the caller's NA_STATE, so the depth and bracket must be set
 * before run. The axial force is taken to rise as the depth falls, hence a shortage shrinks the
 * depth and a surplus grows it.
 */
#include "rcdesign/na_common.h"

#include <algorithm>
#include <cmath>

#include "rcdesign/axis_projection.h"

namespace na {

BAR_AREAS_KN kn_areas(const NA_AREAS& areas)
{
    return {areas.A1 * 0.001f, areas.A2 * 0.001f, areas.A3 * 0.001f};
}

int32_t band_status(float diff, float upTol, float loTol, int32_t inside)
{
    if (diff < loTol || diff > upTol) return diff < 0.0f ? 1 : -1;
    return inside;
}

// atan covers only (-π/2, π/2), so opposite moment vectors give the same angle; rules that need
// the quadrant add π from the sign of Mxc.
float resultant_angle(float Mxc, float Myc)
{
    if (std::fabs(Mxc) < 0.001f) return HALF_PI;
    if (std::fabs(Myc) < 0.001f) Myc = 0.0f;
    return std::atan(Myc / Mxc);
}

// The band is lopsided: the excess limit is at least 0.8, the shortfall limit at most 0.8 in size.
// A largest moment of 100 gives -0.25 to 0.8, one of 400 gives -0.8 to 2. Evaluations are not
// reset, so they add up over calls that share a state.
Search::Search(const NA_LOAD& load_, const NA_SECTION& sec_, const FIBER_MATERIAL& mat_,
               const NA_AREAS& areas, NA_STATE& st_)
    : load(load_), sec(sec_), mat(mat_), a(kn_areas(areas)), st(st_),
      Ntol(std::max(0.0015f * load_.N, 0.5f)),
      upTol(std::max(0.005f * std::max(load_.Mx, load_.My), 0.8f)),
      loTol(std::max(-0.0025f * std::max(load_.Mx, load_.My), -0.8f))
{
    st.status = 0;
    st.passes = 0;
}

float Search::zone(float psi) const
{
    float D = 0.0f;
    MAX_PROJ(psi, st.d, D, sec.outline);
    return D;
}

void Search::evaluate(float psi, float D)
{
    AXIS_FORCES(st.d, psi, D, mat, st.xc, st.yc, a, sec.fibers, sec.bars, sec.A, st.Nc, st.Mxc,
                st.Myc);
    ++st.evaluations;
}

float Search::margin(bool relative) const
{
    float demand = 0.0f;
    float capacity = 0.0f;
    MAX_PAIR(load.Mx, load.My, st.Mxc, st.Myc, demand, capacity);
    const float diff = capacity - demand;
    return relative && demand != 0.0f ? diff / demand : diff;
}

void Search::final_check()
{
    st.status = band_status(margin(false), upTol, loTol, st.status);
}

void Search::shrink()
{
    st.upper = st.d;
    st.d = (st.lower + st.d) / 2.0f;
}

void Search::grow()
{
    st.lower = st.d;
    st.d = st.Nc > 2.0f * load.N ? 0.382f * st.d + 0.618f * st.upper : (st.d + st.upper) / 2.0f;
}

bool Search::clear_excess() const
{
    return load.My - st.Myc < -1.0f && load.Mx - st.Mxc < -1.0f &&
           std::fabs(load.N - st.Nc) < 0.02f * std::fabs(st.Nc);
}

void Search::scan_if_unbalanced()
{
    if (!(std::fabs(st.Nc - load.N) > Ntol)) return;
    float omega = 0.0f;
    float diff = st.Nc - load.N;
    ANGLE_SCAN(load, sec, mat, a, upTol, loTol, st, omega, diff);
}

}  // namespace na

namespace na {

bool Search::unbalanced() const
{
    return std::fabs(st.Nc - load.N) > Ntol;
}

Next Search::move_depth(const Rules& rules, Move move, float& lo, float& hi, float a0, float b0)
{
    // Tested before the move, so a closed bracket leaves d at the axis last evaluated.
    if (st.upper - st.lower < BRACKET_END) return Next::check;
    switch (move) {
    case Move::none: break;
    case Move::shrink: shrink(); break;
    case Move::grow:
        grow();
        if (rules.resets_range()) lo = a0, hi = b0;
        break;
    case Move::down_golden:
        st.upper = st.d;
        st.d = 0.618f * st.d + 0.382f * st.lower;
        break;
    }
    return Next::pass;
}

Next Search::pass(const Rules& rules, float& lo, float& hi)
{
    float best_error = 100.0f;
    float psiA = 0.0f;
    float psiB = 0.0f;
    ANGLE_RANGE(st.psi, lo, hi, psiA, psiB, st.d, sec.outline);
    if (rules.refines_ends()) {
        // The lower end goes first, so the upper end is moved against the already refined psiA.
        ANGLE_POSITIVE_N(load, sec, mat, a, st, psiA, psiA, psiB, 0);
        ANGLE_POSITIVE_N(load, sec, mat, a, st, psiB, psiA, psiB, 1);
    }
    if (++st.passes >= PASS_LIMIT) {
        st.status = 20;
        return Next::end;
    }
    if (psiB < psiA) {  // no admissible angle at this depth
        // No bracket test guards this move; the pass count bounds a run of empty ranges.
        shrink();
        return Next::pass;
    }

    float psi = rules.start_angle(*this, psiA, psiB);
    const float a0 = psiA;
    const float b0 = psiB;
    float D = zone(psi);
    for (int32_t steps = 1; D >= MIN_ZONE; ++steps) {
        st.psi = psi;
        evaluate(psi, D);
        if (rules.stops_on_excess() && clear_excess()) {
            st.status = -1;
            return Next::stop;
        }
        const float omega = rules.omega(*this, psi);
        const float e = omega - load.theta;
        // best_error restarts at 100 in each pass but the angle is a member, so the kept angle
        // comes from the latest pass that saw compression.
        if (st.Nc > 0.0f && std::fabs(e) < std::fabs(best_error)) {
            best_error = e;
            best_angle_ = psi;
            have_best_ = true;
        }

        if (rules.matched(*this, e)) {
            rules.on_match(*this, psi, lo, hi);
            if (std::fabs(st.Nc - load.N) <= Ntol) return Next::check;
            const float span = st.upper - st.lower;
            // A nearly closed bracket may settle for the moment verdict without axial balance. A
            // positive margin with Nc below N waits for 0.01, so at a span of 0.03 the halving
            // goes on.
            if (span < 0.05f) {
                const float r = margin(rules.relative_margin());
                const bool excess =
                    r > 0.0f && (st.Nc > load.N || (st.Nc < load.N && span < 0.01f));
                if (r < 0.0f || excess) {
                    st.status = r < 0.0f ? 1 : -1;
                    return Next::end;
                }
            }
            if (st.Nc < load.N) {
                st.upper = st.d;
            } else {
                st.lower = st.d;
                if (rules.resets_range()) lo = a0, hi = b0;
            }
            st.d = (st.lower + st.upper) / 2.0f;
            return Next::pass;
        }

        const Move move = rules.exhausted(*this, psiB - psiA);
        if (move != Move::none) return move_depth(rules, move, lo, hi, a0, b0);
        if (steps >= ANGLE_STEPS)  // the angle no longer moves
            return move_depth(rules, st.Nc > load.N ? Move::grow : Move::shrink, lo, hi, a0, b0);
        rules.angle_step(*this, omega, psi, psiA, psiB);
        D = zone(psi);
    }
    // The outline does not reach far enough beyond the axis at this angle.
    if (st.upper - st.lower >= BRACKET_END) {
        shrink();
        return Next::pass;
    }
    return Next::check;
}

void Search::run(Rules& rules)
{
    float lo = 0.0f;
    float hi = 0.0f;
    rules.start_range(*this, lo, hi);
    for (;;) {
        const Next next = pass(rules, lo, hi);
        if (next == Next::pass) continue;
        // A stop keeps status -1 and the axis that showed the excess: no band check, restart or
        // end step.
        if (next == Next::stop) return;
        if (next == Next::check) final_check();
        // Asked even after status 20, since a restart may clear the status and pass count.
        if (rules.restart(*this)) continue;
        // At the pass limit the axis stays that of the last pass.
        if (st.status != 20) rules.finish(*this, have_best_, best_angle_);
        return;
    }
}

}  // namespace na
