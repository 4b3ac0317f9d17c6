#include <algorithm>
#include <cmath>

#include "rcdesign/rect_check.h"

namespace {

constexpr float HALF_PI = 1.5707964f;
constexpr float PI = 3.1415927f;
constexpr int32_t ANGLES = 10;

// The capacity moments at the ten directions, 90° down to 0°: P with the
// lever along y, Q with the lever along x.
struct Capacities {
    float P[ANGLES];
    float Q[ANGLES];
};

float exponent(float beta) { return -std::log(2.0f) / std::log(beta); }

// (m/cap)^e for a non-negative share of a capacity; a share of no capacity
// lies beyond every contour.
float share(float m, float cap, float e)
{
    if (!(cap > 0.0f)) return m > 0.0f ? INFINITY : 0.0f;
    return std::pow(std::max(m / cap, 0.0f), e);
}

float contour(const Capacities& c, int32_t k, float e)
{
    return share(c.P[k], c.P[0], e) + share(c.Q[k], c.Q[ANGLES - 1], e);
}

// Bisection of β in [0.5, 0.9] from 0.7: `inside(β)` moves the upper bound
// down, otherwise the lower bound up.
template <class Test>
float bisect_beta(const Test& inside)
{
    float lo = 0.5f, hi = 0.9f, beta = 0.7f;
    while (hi - lo >= 0.001f) {
        if (inside(beta)) hi = beta;
        else lo = beta;
        beta = (lo + hi) / 2.0f;
    }
    return beta;
}

bool any_inner(const Capacities& c, float beta, bool (*test)(float))
{
    const float e = exponent(beta);
    for (int32_t k = 1; k < ANGLES - 1; ++k)
        if (test(contour(c, k, e))) return true;
    return false;
}

// The contour parameter: the capacity points between the two pure moments
// bracket it from inside and from outside.  When a point lies outside even
// the fullest contour (β 0.9) that contour is taken.
float contour_beta(const Capacities& c)
{
    const float e9 = exponent(0.9f);
    for (int32_t k = 0; k < ANGLES; ++k)
        if (contour(c, k, e9) > 1.0f) return 0.9f;
    const float beta1 = bisect_beta([&](float b) { return any_inner(c, b, [](float S) { return S <= 1.0f; }); });
    const float beta2 = bisect_beta([&](float b) { return !any_inner(c, b, [](float S) { return S >= 1.0f; }); });
    return 0.382f * beta1 + 0.618f * beta2;
}

}  // namespace

void RECT_NA_SEARCH(const RECT_CHECK_IN& in, float& phi, const RECT_BARS& bars,
                    const RECT_TABLES& tab, RECT_CHECK_OUT& out)
{
    const float As = 4.0f * bars.a1 + 2.0f * static_cast<float>(bars.q2) * bars.a2 +
                     2.0f * static_cast<float>(bars.q3) * bars.a3;
    out.percent = As / tab.A * 100.0f;
    const float AsMax = in.rhoMax * tab.A;
    out.status = rect_status::fails;

    Capacities cap{};
    RECT_FORCES_OUT f;
    for (int32_t k = 0; k < ANGLES; ++k) {
        const float theta = HALF_PI - static_cast<float>(k) * PI / 18.0f;
        int32_t found = 0;
        RECT_NA_AT_ANGLE(in, phi, bars, tab, theta, f, found);
        if (found != 1) return;
        cap.P[k] = std::fabs(f.My) < 0.01f ? 0.0f : f.My;
        cap.Q[k] = std::fabs(f.Mx) < 0.01f ? 0.0f : f.Mx;
    }

    out.beta = contour_beta(cap);
    const float e = exponent(out.beta);
    const float P0 = cap.P[0], Q9 = cap.Q[ANGLES - 1];
    if (!(share(in.My, P0, e) + share(in.Mx, Q9, e) < 1.0f)) return;

    out.N = f.N;
    if (in.My <= 0.01f) {
        out.Mycap = in.My, out.Mxcap = Q9;
    } else if (in.Mx <= 0.01f) {
        out.Mycap = P0, out.Mxcap = in.Mx;
    } else {
        const float r = in.Mx / in.My;
        out.Mycap = std::pow(1.0f / std::pow(P0, e) + std::pow(r, e) / std::pow(Q9, e), -1.0f / e);
        out.Mxcap = r * out.Mycap;
    }
    out.status = rect_status::passes;
    if (As > AsMax) out.status = rect_status::above_max;
    else if (As < in.AsMin) out.status = rect_status::below_min;
}

void BAR_CHECK(const RECT_CHECK_IN& in, float& phi, const RECT_BARS& bars, RECT_CHECK_OUT& out)
{
    RECT_TABLES tab;
    out.status = rect_status::fails;
    if (!RECT_SETUP(in.B, in.H, in.c, 2 * bars.q2, 2 * bars.q3, tab)) return;
    RECT_NA_SEARCH(in, phi, bars, tab, out);
}
