// The neutral-axis searches of the four L shapes: the pass structure of the
// general search with each shape's own angle range, angle rules and depth
// moves.
#include <algorithm>
#include <cmath>

#include "rcdesign/na_common.h"
#include "rcdesign/neutral_axis.h"

namespace {

using na::HALF_PI;
using na::Move;
using na::PI;

// What the four L searches share.
class LRules : public na::Rules {
public:
    bool refines_ends() const override { return false; }
    // If the moment at the upper end still falls short of θ, the first bisection sets psiA to
    // psiB; the range then has zero width and exhausted decides the depth move.
    float start_angle(const na::Search&, float, float psiB) const override { return psiB; }
    // Ends the search with status -1 once both moments exceed the demand by more than 1 and N is
    // within 2 % of Nc, whether or not the angle matches.
    bool stops_on_excess() const override { return true; }
    void on_match(const na::Search&, float, float&, float&) const override {}
    bool relative_margin() const override { return false; }
    // With no reset, the range from start_range stays in force for the whole search unless
    // on_match narrows it, as L5 does.
    bool resets_range() const override { return false; }
    bool restart(na::Search&) override { return false; }

    // Bisection: the lower end moves up while the resisting moment turns
    // short of the load angle.
    static void bisect(bool raise_lower, float& psi, float& psiA, float& psiB)
    {
        if (raise_lower) psiA = psi;
        else psiB = psi;
        psi = (psiA + psiB) / 2.0f;
    }

    // The end step of shapes 4 to 6: the best angle and an angle scan while
    // the axial force is unbalanced.
    static void scan_from_best(na::Search& s, bool have_best, float best_angle)
    {
        if (!s.unbalanced()) return;
        if (have_best) s.st.psi = best_angle;
        s.scan_if_unbalanced();
    }
};

// Web on the left, flange at the bottom reaching right.
class L3Rules final : public LRules {
public:
    void start_range(const na::Search& s, float& lo, float& hi) override
    {
        lo = 0.0f;
        hi = HALF_PI;
        // run calls this once, before any pass moves the bracket, so these are the caller's bounds
        // that restart measures against.
        start_lower_ = s.st.lower;
        start_upper_ = s.st.upper;
    }

    float omega(const na::Search& s, float) const override
    {
        return na::resultant_angle(s.st.Mxc, s.st.Myc);
    }

    bool matched(const na::Search& s, float e) const override
    {
        return s.st.Nc > 0.0f && std::fabs(e) <= 0.001f;
    }

    Move exhausted(const na::Search& s, float span) const override
    {
        if (!(span < 0.002f)) return Move::none;
        // Without compression the depth drops by 0.382 of the way to the lower bound, less than a
        // halving: d = 100 over lower = 0 gives 61.8, not 50.
        if (s.st.Nc < 0.01f) return Move::down_golden;
        return s.st.Nc > s.load.N ? Move::grow : Move::shrink;
    }

    void angle_step(const na::Search& s, float omega, float& psi, float& psiA,
                    float& psiB) const override
    {
        const float theta = s.load.theta;
        // omega adds no half turn here, so for Mxc < 0 it is π too low and the test flips: moments
        // (-10, 10) give -0.785 against θ = 0.8, and the upper end comes down, matching the true
        // 2.356.
        bisect(s.st.Mxc >= 0.0f ? omega <= theta : theta <= omega, psi, psiA, psiB);
    }

    // Widens the bracket on the side the axial force asks for, at most twice
    // per call: by 2 while inside the bracket the call started with, by 10
    // beyond it.
    bool restart(na::Search& s) override
    {
        if (!s.unbalanced() || widenings_ >= 2) return false;
        ++widenings_;
        NA_STATE& st = s.st;
        // Cleared so that the status of the failed round cannot survive the next band check and
        // the new round gets a full pass allowance.
        st.status = 0;
        st.passes = 0;
        if (st.Nc < s.load.N) {
            start_lower_ = std::min(start_lower_, st.lower);
            // With a starting bound of 50, a lower bound already raised to 60 goes back to 58; one
            // still at 50 goes to 40, which then becomes the reference for the next widening.
            if (st.lower - start_lower_ >= 0.1f) {
                st.lower -= 2.0f;
            } else {
                st.lower -= 10.0f;
                start_lower_ = st.lower;
            }
            st.d = (st.lower + st.d) / 2.0f;
        } else {
            start_upper_ = std::max(start_upper_, st.upper);
            if (start_upper_ - st.upper >= 0.1f) {
                st.upper += 2.0f;
            } else {
                st.upper += 10.0f;
                start_upper_ = st.upper;
            }
            st.d = (st.d + st.upper) / 2.0f;
        }
        return true;
    }

    // Widening takes the place of the angle scan, so a force still unbalanced after two widenings
    // is left as it is.
    void finish(na::Search&, bool, float) const override {}

private:
    int32_t widenings_ = 0;
    float start_lower_ = 0.0f;
    float start_upper_ = 0.0f;
};

// Tolerance of the angle match of shapes 4 and 6.
float l_match_tolerance(float theta)
{
    return theta > 1.571f ? 0.0008f : 0.0001f;
}

// Web on the right, flange at the bottom reaching left.
class L4Rules final : public LRules {
public:
    void start_range(const na::Search& s, float& lo, float& hi) override
    {
        const NA_LOAD& load = s.load;
        if (load.Mx > 0.001f) {
            // θ = 0.6 gives -0.1 to 1.542. Without My the upper end is 0, so no positive angle is
            // tried.
            lo = std::max(load.theta - 0.7f, -0.5f);
            hi = load.My <= 0.001f ? 0.0f : std::min(load.theta + 0.3f * PI, HALF_PI + 0.8f);
        } else {
            lo = HALF_PI;
            hi = HALF_PI + 0.8f;
        }
    }

    bool refines_ends() const override { return true; }

    float omega(const na::Search& s, float) const override
    {
        const float w = na::resultant_angle(s.st.Mxc, s.st.Myc);
        // With Mx at or above My a negative angle is kept, which angle_step under compression
        // reads as short of any θ that is not negative.
        return s.load.Mx < s.load.My && w < 0.0f && s.st.Mxc < 0.0f ? w + PI : w;
    }

    bool matched(const na::Search& s, float e) const override
    {
        return s.st.Nc >= 0.0f && std::fabs(e) <= l_match_tolerance(s.load.theta);
    }

    Move exhausted(const na::Search& s, float span) const override
    {
        if (!(span < 0.001f)) return Move::none;
        return s.st.Nc > s.load.N ? Move::grow : Move::shrink;
    }

    void angle_step(const na::Search& s, float omega, float& psi, float& psiA,
                    float& psiB) const override
    {
        // Under net tension the moment angle is ignored and psi is drawn toward 0.9 of the
        // diagonal angle: for diag = 1, 0.8 raises the lower end and 0.95 lowers the upper.
        const bool raise = s.st.Nc >= 0.0f ? omega <= s.load.theta : psi <= 0.9f * s.sec.diag;
        bisect(raise, psi, psiA, psiB);
    }

    void finish(na::Search& s, bool have_best, float best_angle) const override
    {
        scan_from_best(s, have_best, best_angle);
    }
};

// Web on the right, flange at the top reaching left.
class L5Rules final : public LRules {
public:
    void start_range(const na::Search&, float& lo, float& hi) override
    {
        lo = 0.0f;
        hi = HALF_PI;
    }

    float omega(const na::Search& s, float psi) const override
    {
        // In tension a made-up angle 0.5 to one side of θ steers angle_step toward the middle of
        // the quadrant; it lies far outside the match tolerance.
        if (s.st.Nc < 0.0f) return psi <= 0.7854f ? s.load.theta - 0.5f : s.load.theta + 0.5f;
        const float w = na::resultant_angle(s.st.Mxc, s.st.Myc);
        return s.st.Mxc < 0.0f ? w + PI : w;
    }

    bool matched(const na::Search& s, float e) const override
    {
        return s.st.Nc > 0.0f && std::fabs(e) <= 0.001f;
    }

    void on_match(const na::Search& s, float psi, float& lo, float& hi) const override
    {
        if (s.st.Nc - s.load.N > -0.5f) {
            // Carries into later passes as there is no range reset: psi = 1.2 leaves 0.6 to π/2.
            lo = std::max(psi - 0.6f, 0.0f);
            hi = std::min(psi + 0.5f, HALF_PI);
        }
    }

    bool relative_margin() const override { return true; }

    Move exhausted(const na::Search& s, float span) const override
    {
        const float Nc = s.st.Nc;
        if (span < 0.002f && Nc < 0.01f) return Move::shrink;
        if (span < 0.002f && Nc > s.load.N) return Move::grow;
        // A shortage waits for a finer range than a surplus, and a force within Ntol below N asks
        // for no move, so angle steps can go on until a match or the step limit.
        if (span < 0.001f && Nc <= s.load.N - s.Ntol) return Move::shrink;
        return Move::none;
    }

    // A step of half the range, at most 0.16, from the end just moved.
    void angle_step(const na::Search& s, float omega, float& psi, float& psiA,
                    float& psiB) const override
    {
        const bool raise = omega <= s.load.theta;
        if (raise) psiA = psi;
        else psiB = psi;
        // psi is now one end of the range, so half the range lands on its midpoint; the cap makes
        // a first step down from π/2 end at 1.411.
        const float step = std::min((psiB - psiA) / 2.0f, 0.16f);
        psi = raise ? psi + step : psi - step;
    }

    void finish(na::Search& s, bool have_best, float best_angle) const override
    {
        scan_from_best(s, have_best, best_angle);
    }
};

// Web on the left, flange at the top reaching right.
class L6Rules final : public LRules {
public:
    void start_range(const na::Search& s, float& lo, float& hi) override
    {
        const NA_LOAD& load = s.load;
        if (load.Mx > 0.001f) {
            lo = std::max(load.theta - 0.8f, -0.8f);
            hi = load.My <= 0.001f ? 0.0f : std::min(load.theta + PI / 4.0f, 0.65f * PI);
        } else {
            lo = HALF_PI;
            hi = 0.65f * PI;
        }
    }

    bool refines_ends() const override { return true; }

    float omega(const na::Search& s, float) const override
    {
        const float w = na::resultant_angle(s.st.Mxc, s.st.Myc);
        return w < 0.0f && s.st.Mxc < 0.0f ? w + PI : w;
    }

    bool matched(const na::Search& s, float e) const override
    {
        return s.st.Nc >= 0.0f && std::fabs(e) <= l_match_tolerance(s.load.theta);
    }

    Move exhausted(const na::Search& s, float span) const override
    {
        if (!(span < 0.0015f)) return Move::none;
        const float Nc = s.st.Nc;
        const float N = s.load.N;
        // With N = 1000, Ntol = 1.5 and a span of 0.0012, 1002 grows and 998 shrinks, while 999
        // takes further angle steps until the span is below 0.001.
        if (Nc < 0.01f) return Move::shrink;
        if (Nc > N) return Move::grow;
        if (Nc < N - s.Ntol) return Move::shrink;
        if (span < 0.001f && std::fabs(Nc - N) < s.Ntol) return Move::shrink;
        return Move::none;
    }

    // Bisection inside the middle of the quadrant; near its ends a tension
    // force turns the angle back inward.  Long steps are halved.
    void angle_step(const na::Search& s, float omega, float& psi, float& psiA,
                    float& psiB) const override
    {
        const bool inner = psi >= 0.05f * PI && psi <= 0.45f * PI;
        if (s.st.Nc >= 0.0f || inner) {
            if (omega <= s.load.theta) psiA = psi;
            else psiB = psi;
        } else if (psi > 0.45f * PI) {
            psiB = psi;
        } else {
            psiA = psi;
        }
        const float mid = (psiA + psiB) / 2.0f;
        // From psi = 1.5 as the upper end of 0 to 1.5, the midpoint 0.75 is too far away, so psi
        // becomes 1.125.
        psi = std::fabs(mid - psi) >= 0.15f ? (mid + psi) / 2.0f : mid;
    }

    void finish(na::Search& s, bool have_best, float best_angle) const override
    {
        scan_from_best(s, have_best, best_angle);
    }
};

template <class R>
void run_l(const NA_LOAD& load, const NA_SECTION& sec, const FIBER_MATERIAL& mat,
           const NA_AREAS& areas, NA_STATE& st)
{
    na::Search search(load, sec, mat, areas, st);
    // Fresh rules and a fresh Search per call: the widening count, starting bounds and best angle
    // must not carry over.
    R rules;
    search.run(rules);
}

}  // namespace

// After a widening st.passes covers just the last round, while st.evaluations counts them all.
void NA_SEARCH_L3(const NA_LOAD& load, const NA_SECTION& sec, const FIBER_MATERIAL& mat,
                  const NA_AREAS& areas, NA_STATE& st)
{
    run_l<L3Rules>(load, sec, mat, areas, st);
}

void NA_SEARCH_L4(const NA_LOAD& load, const NA_SECTION& sec, const FIBER_MATERIAL& mat,
                  const NA_AREAS& areas, NA_STATE& st)
{
    run_l<L4Rules>(load, sec, mat, areas, st);
}

void NA_SEARCH_L5(const NA_LOAD& load, const NA_SECTION& sec, const FIBER_MATERIAL& mat,
                  const NA_AREAS& areas, NA_STATE& st)
{
    run_l<L5Rules>(load, sec, mat, areas, st);
}

void NA_SEARCH_L6(const NA_LOAD& load, const NA_SECTION& sec, const FIBER_MATERIAL& mat,
                  const NA_AREAS& areas, NA_STATE& st)
{
    run_l<L6Rules>(load, sec, mat, areas, st);
}
