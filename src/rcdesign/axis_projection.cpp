/*
 * Projects outline points on a direction and searches for the angle at which the greatest
 * projection passes the axis by a narrow margin. Both projection routines share one fold and
 * differ in its start value and comparison. The angle search calls the maximum projection on each
 * pass, walking from one end of its range in fixed steps and halving the bracket once a step
 * overshoots.
 */
#include "rcdesign/axis_projection.h"

#include <algorithm>
#include <cmath>

namespace {

// Reach wanted beyond the axis: at least REACH_LO, below REACH_HI.
constexpr float REACH_LO = 20.0f;
constexpr float REACH_HI = 21.0f;
constexpr float REACH_STEP = 0.05f;
constexpr float REACH_TOL = 0.001f;
// Bisection of at most π + 1.6 in steps of REACH_STEP ends far within this.
constexpr int REACH_PASSES = 1000;

int32_t point_count(const OUTLINE& points)
{
    // Keeps a count outside the table's capacity from driving the loop past it.
    return std::clamp(points.count, 0, OUTLINE::CAPACITY);
}

// The projections x·cos ψ + y·sin ψ of the points folded by `pick`, from
// `start`.
template <class Pick>
float extreme_projection(float psi, const OUTLINE& points, float start, Pick pick)
{
    const float c = std::cos(psi);
    const float s = std::sin(psi);
    float value = start;
    for (int32_t k = 0; k < point_count(points); ++k)
        value = pick(value, points.x[k] * c + points.y[k] * s);
    return value;
}

}  // namespace

void MIN_PROJ(const float& psi, const float& d, float& value, const OUTLINE& points)
{
    const auto least = [](float a, float b) { return std::min(a, b); };
    value = extreme_projection(psi, points, 100000.0f, least) - d;
}

void MAX_PROJ(const float& psi, const float& d, float& D, const OUTLINE& points)
{
    const auto greatest = [](float a, float b) { return std::max(a, b); };
    D = extreme_projection(psi, points, 0.0f, greatest) - d;
}

void ANGLE_REACH(float& psi, const float& psiL, const float& psiH, const float& d,
                 const OUTLINE& points, const int32_t& flag)
{
    const bool upward = flag == 0;
    float lo = psiL;
    float hi = psiH;
    float angle = upward ? psiL : psiH;
    bool bracketed = false;
    for (int pass = 0; pass < REACH_PASSES; ++pass) {
        float reach = 0.0f;
        MAX_PROJ(angle, d, reach, points);
        // The starting angle is accepted with any reach above 20, even beyond 21. The negated
        // width test also ends the search when the range is NaN.
        if ((pass == 0 && reach > REACH_LO) || (reach >= REACH_LO && reach < REACH_HI) ||
            !(hi - lo >= REACH_TOL))
            break;
        if (upward && reach < REACH_LO) {
            lo = angle;
            // Reaches of 15 at angle 0.10 and 24 at 0.15 bracket the target, so 0.125 is tried
            // next. Without a bracket the angle stops at hi, which closes the range.
            angle = bracketed ? (hi + angle) / 2.0f : std::min(angle + REACH_STEP, hi);
        } else if (upward) {
            bracketed = true;
            hi = angle;
            angle = (lo + angle) / 2.0f;
        } else if (reach < REACH_LO) {
            hi = angle;
            angle = bracketed ? (lo + angle) / 2.0f : std::max(angle - REACH_STEP, lo);
        } else {
            bracketed = true;
            lo = angle;
            angle = (hi + angle) / 2.0f;
        }
    }
    psi = angle;
}
