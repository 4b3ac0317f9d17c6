// Pieces the neutral-axis searches share: tolerances, the evaluation of one
// axis, the resultant angle, the moment band and the moves of the depth.
#pragma once

#include <cstdint>

#include "rcdesign/neutral_axis.h"

namespace na {

inline constexpr float HALF_PI = 1.5707964f;
inline constexpr float PI = 3.1415927f;
// Passes of one search call.
inline constexpr int32_t PASS_LIMIT = 1500;
// Axes are evaluated only where the outline reaches this far beyond them.
inline constexpr float MIN_ZONE = 20.0f;
// Angle steps within one pass; bisection needs a dozen, so reaching this
// means the angle no longer moves (a degenerate load) and the pass ends as
// if its angle range were exhausted.
inline constexpr int32_t ANGLE_STEPS = 64;
// A bracket narrower than this ends the search through the final check.
inline constexpr float BRACKET_END = 0.1f;

BAR_AREAS_KN kn_areas(const NA_AREAS& areas);

// Status of a moment margin (capacity - demand): 1 below the band, -1 above
// it, `inside` within it.
int32_t band_status(float diff, float upTol, float loTol, int32_t inside);

// Angle of the resisting moment (Mxc, Myc): π/2 when Mxc is about 0.
float resultant_angle(float Mxc, float Myc);

struct Search;

// How a search continues after a step of its pass.
enum class Next { pass, check, end, stop };
// A move of the depth that a search's rules ask for.
enum class Move { none, shrink, grow, down_golden };

// What the members of the search family do differently within the one pass
// structure of Search::run.
class Rules {
public:
    virtual ~Rules() = default;
    // Angle range [lo, hi] of the first pass.
    virtual void start_range(const Search& s, float& lo, float& hi) = 0;
    // Whether the admissible ends are moved to a small positive axial force.
    virtual bool refines_ends() const = 0;
    virtual float start_angle(const Search& s, float psiA, float psiB) const = 0;
    virtual bool stops_on_excess() const = 0;
    // Angle of the resisting moment at the last evaluation at angle psi.
    virtual float omega(const Search& s, float psi) const = 0;
    virtual bool matched(const Search& s, float e) const = 0;
    // Narrows the angle range after a match, where the member does.
    virtual void on_match(const Search& s, float psi, float& lo, float& hi) const = 0;
    // Whether the narrow-bracket decision compares the margin with the demand.
    virtual bool relative_margin() const = 0;
    // Whether the angle range returns to the pass's admissible range when
    // the depth moves up.
    virtual bool resets_range() const = 0;
    // The depth move once the admissible range has shrunk to `span`, or none
    // to go on with an angle step.
    virtual Move exhausted(const Search& s, float span) const = 0;
    virtual void angle_step(const Search& s, float omega, float& psi, float& psiA,
                            float& psiB) const = 0;
    // A new round after the search ended with the axial force unbalanced.
    virtual bool restart(Search& s) = 0;
    // The end step: best angle, angle scan.
    virtual void finish(Search& s, bool have_best, float best_angle) const = 0;
};

struct Search {
    Search(const NA_LOAD& load, const NA_SECTION& sec, const FIBER_MATERIAL& mat,
           const NA_AREAS& areas, NA_STATE& st);

    const NA_LOAD& load;
    const NA_SECTION& sec;
    const FIBER_MATERIAL& mat;
    const BAR_AREAS_KN a;
    NA_STATE& st;
    const float Ntol;   // axial tolerance, kN
    const float upTol;  // moment band: largest excess,
    const float loTol;  //   largest shortfall (negative), kN·m

    // Zone depth at angle psi and the current depth.
    float zone(float psi) const;
    // Internal forces at (st.d, psi) with zone depth D, into st.
    void evaluate(float psi, float D);
    // Capacity less demand of the governing moment component, relative to
    // the demand when asked (the plain difference for a zero demand).
    float margin(bool relative) const;
    // The final check: status 1 or -1 when the resisting moment lies outside
    // the band, else left as it is.
    void final_check();
    // Depth toward the lower bound: upper := d, d := (lower + d)/2.
    void shrink();
    // Depth toward the upper bound: lower := d, then the golden step when
    // Nc > 2·N, else the midpoint.
    void grow();
    // Clear excess of both moments with the axial force within 2 %.
    bool clear_excess() const;
    // Angle scan when the axial force is still off by more than Ntol.
    void scan_if_unbalanced();
    bool unbalanced() const;

    // The passes of one search call under the member's rules.
    void run(Rules& rules);

private:
    Next pass(const Rules& rules, float& lo, float& hi);
    Next move_depth(const Rules& rules, Move move, float& lo, float& hi, float a0, float b0);

    bool have_best_ = false;
    float best_angle_ = 0.0f;
};

}  // namespace na
