// The rectangle of the load-contour check: bar layout, outline, the forces
// at one neutral axis (rectangular stress block, bars at strain-compatible
// stresses within ±fy) and the axis that carries a given axial force.
#include <algorithm>
#include <cmath>

#include "rcdesign/rect_check.h"

namespace {

// Sine and cosine within this of 0 make the axis exactly axis-parallel.
constexpr float AXIS_SNAP = 0.0001f;
// Steps of the two searches that bracket the axial force, and halvings of
// the bisection between them.
constexpr int32_t BRACKET_STEPS = 1000;
constexpr int32_t HALVINGS = 200;

template <int32_t Capacity>
void add_bar(BAR_GROUP<Capacity>& g, float x, float y)
{
    g.x[g.count] = x;
    g.y[g.count] = y;
    ++g.count;
}

// The part of the rectangle on the side p = c·x + s·y ≥ pz, as a polygon.
int32_t clip_rectangle(const RECT_TABLES& tab, float s, float c, float pz, float (&px)[8],
                       float (&py)[8])
{
    int32_t n = 0;
    for (int32_t i = 0; i < 4; ++i) {
        const float x0 = tab.x[i], y0 = tab.y[i], x1 = tab.x[i + 1], y1 = tab.y[i + 1];
        const float p0 = c * x0 + s * y0 - pz, p1 = c * x1 + s * y1 - pz;
        if (p0 >= 0.0f) px[n] = x0, py[n] = y0, ++n;
        if ((p0 >= 0.0f) != (p1 >= 0.0f)) {
            const float f = p0 / (p0 - p1);
            px[n] = x0 + f * (x1 - x0);
            py[n] = y0 + f * (y1 - y0);
            ++n;
        }
    }
    return n;
}

// Force (kN) and moments (kN·m) of the concrete block beyond pz.
void block_forces(const RECT_CHECK_IN& in, const RECT_TABLES& tab, float s, float c, float pz,
                  float& N, float& My, float& Mx)
{
    float px[8];
    float py[8];
    const int32_t n = clip_rectangle(tab, s, c, pz, px, py);
    float area = 0.0f, sx = 0.0f, sy = 0.0f;
    // A fan of triangles from the first corner of the block.
    for (int32_t i = 1; i + 1 < n; ++i) {
        float a = 0.0f, dx = 0.0f, dy = 0.0f;
        TRIANGLE_PROPS(tab.xc, tab.yc, px[0], py[0], px[i], py[i], px[i + 1], py[i + 1], a, dx, dy);
        area += a;
        sx += a * dx;
        sy += a * dy;
    }
    const float F = in.alpha1 * in.fc * area / 1000.0f;
    N += F;
    if (area > 0.0f) {
        My += F * (sy / area) / 1000.0f;
        Mx += F * (sx / area) / 1000.0f;
    }
}

struct BarSums {
    int32_t bars = 0;
    int32_t at_plus = 0;
    int32_t at_minus = 0;
};

template <int32_t Capacity>
void bar_forces(const RECT_CHECK_IN& in, const RECT_TABLES& tab, const BAR_GROUP<Capacity>& g,
                float area, float s, float c, float h, float x, float& N, float& My, float& Mx,
                BarSums& sums)
{
    for (int32_t k = 0; k < g.count; ++k) {
        const float p = c * g.x[k] + s * g.y[k];
        // Strain from εcu at depth 0 to 0 at depth x; an infinite x is a
        // uniform εcu.
        const float strain = in.epscu * (1.0f - (h - p) / x);
        const float stress = std::clamp(strain * in.Es, -in.fy, in.fy);
        const float F = stress * area / 1000.0f;
        N += F;
        My += F * (g.y[k] - tab.yc) / 1000.0f;
        Mx += F * (g.x[k] - tab.xc) / 1000.0f;
        ++sums.bars;
        if (stress >= in.fy) ++sums.at_plus;
        if (stress <= -in.fy) ++sums.at_minus;
    }
}

// The strength-reduction factor at axial force N (ACI): φ, rising to 0.9 as
// N falls from 0.1·fc·A/φ to 0 for bars up to 420 N/mm^2, 0.9 in tension.
float reduction(const RECT_CHECK_IN& in, float phi, float N)
{
    if (N <= 0.0f) return 0.9f;
    const float L = 0.1f * in.fc * in.B * in.H / phi / 1000.0f;
    if (in.fy <= 420.0f && N < L) return 0.9f - (0.9f - phi) * N / L;
    return phi;
}

}  // namespace

void TRIANGLE_PROPS(const float& xref, const float& yref, const float& x1, const float& y1,
                    const float& x2, const float& y2, const float& x3, const float& y3,
                    float& area, float& dx, float& dy)
{
    area = std::fabs((x2 - x1) * (y3 - y1) - (x3 - x1) * (y2 - y1)) / 2.0f;
    dx = (x1 + x2 + x3) / 3.0f - xref;
    dy = (y1 + y2 + y3) / 3.0f - yref;
}

bool BARS_RECT_COUNT(const float& B, const float& H, const float& c, const int32_t& k2,
                     const int32_t& k3, RECT_TABLES& tab)
{
    tab.g1.count = tab.g2.count = tab.g3.count = 0;
    const int32_t n = k2 / 2;
    const int32_t m = k3 / 2;
    if (n < 0 || m < 0 || 2 * n > tab.g2.CAPACITY || 2 * m > tab.g3.CAPACITY) return false;
    add_bar(tab.g1, c, c);
    add_bar(tab.g1, B - c, c);
    add_bar(tab.g1, c, H - c);
    add_bar(tab.g1, B - c, H - c);
    for (const float y : {c, H - c})
        for (int32_t i = 1; i <= n; ++i)
            add_bar(tab.g2, c + static_cast<float>(i) * (B - 2.0f * c) / static_cast<float>(n + 1), y);
    for (const float x : {c, B - c})
        for (int32_t j = 1; j <= m; ++j)
            add_bar(tab.g3, x, c + static_cast<float>(j) * (H - 2.0f * c) / static_cast<float>(m + 1));
    return true;
}

void RECT_OUTLINE(const float& B, const float& H, RECT_TABLES& tab)
{
    const float x[5] = {0.0f, B, B, 0.0f, 0.0f};
    const float y[5] = {0.0f, 0.0f, H, H, 0.0f};
    std::copy(x, x + 5, tab.x);
    std::copy(y, y + 5, tab.y);
    tab.count = 4;
}

bool RECT_SETUP(const float& B, const float& H, const float& c, const int32_t& k2,
                const int32_t& k3, RECT_TABLES& tab)
{
    RECT_OUTLINE(B, H, tab);
    tab.xc = B / 2.0f;
    tab.yc = H / 2.0f;
    tab.A = B * H;
    return BARS_RECT_COUNT(B, H, c, k2, k3, tab);
}

void RECT_DEPTHS(const float& theta, const RECT_TABLES& tab, float& h0, float& h)
{
    const float s = std::sin(theta), c = std::cos(theta);
    float lo = c * tab.x[0] + s * tab.y[0];
    float hi = lo;
    for (int32_t i = 1; i < tab.count; ++i) {
        const float p = c * tab.x[i] + s * tab.y[i];
        lo = std::min(lo, p);
        hi = std::max(hi, p);
    }
    h = hi - lo;
    float bar = 0.0f;
    for (int32_t k = 0; k < tab.g1.count; ++k) {
        const float p = c * tab.g1.x[k] + s * tab.g1.y[k];
        bar = k == 0 ? p : std::min(bar, p);
    }
    h0 = hi - bar;
}

void RECT_FORCES(const RECT_CHECK_IN& in, const RECT_TABLES& tab, const RECT_BARS& bars,
                 float& phi, const float& t, const float& theta, const float& h, const float& h0,
                 RECT_FORCES_OUT& out)
{
    const float x = in.epscu * h0 / (in.epscu - t * in.fy / in.Es);
    out.x = x;
    float s = std::sin(theta), c = std::cos(theta);
    if (std::fabs(s) < AXIS_SNAP) s = 0.0f, c = 1.0f;
    if (std::fabs(c) < AXIS_SNAP) c = 0.0f, s = 1.0f;

    float N = 0.0f, My = 0.0f, Mx = 0.0f;
    const bool whole = x < 0.0f || in.beta1 * x >= h;
    block_forces(in, tab, s, c, whole ? -INFINITY : h - in.beta1 * x, N, My, Mx);
    BarSums sums;
    bar_forces(in, tab, tab.g1, bars.a1, s, c, h, x, N, My, Mx, sums);
    bar_forces(in, tab, tab.g2, bars.a2, s, c, h, x, N, My, Mx, sums);
    bar_forces(in, tab, tab.g3, bars.a3, s, c, h, x, N, My, Mx, sums);

    if (phi > 0.0f && phi < 1.0f) {
        phi = std::max(phi, 0.7f);
        const float f = reduction(in, phi, N);
        N *= f;
        My *= f;
        Mx *= f;
    }
    out.N = N;
    out.My = My;
    out.Mx = Mx;
    out.yield = sums.bars > 0 && (sums.at_plus == sums.bars || sums.at_minus == sums.bars);
}

void RECT_NA_AT_ANGLE(const RECT_CHECK_IN& in, float& phi, const RECT_BARS& bars,
                      const RECT_TABLES& tab, const float& theta, RECT_FORCES_OUT& out,
                      int32_t& status)
{
    status = -1;
    float h = 0.0f, h0 = 0.0f;
    RECT_DEPTHS(theta, tab, h0, h);
    const float target = in.N;
    const auto forces = [&](float t) {
        RECT_FORCES(in, tab, bars, phi, t, theta, h, h0, out);
        return out.N;
    };

    // From the corner bar at yield in compression upward until the force
    // is reached, and from three times its yield strain in tension downward.
    float t = 1.0f;
    for (int32_t i = 0; forces(t) < target; ++i) {
        if (out.yield || i == BRACKET_STEPS) return;
        t += 0.1f;
    }
    float t2 = -3.0f;
    for (int32_t i = 0; forces(t2) > target; ++i) {
        if (out.yield || i == BRACKET_STEPS) return;
        t2 -= 1.0f;
    }
    for (int32_t i = 0; i < HALVINGS; ++i) {
        const float mid = (t + t2) / 2.0f;
        const float N = forces(mid);
        if (std::fabs(N - target) <= 5.0f && std::fabs(target) <= std::fabs(N)) {
            status = 1;
            return;
        }
        if (N < target) t2 = mid;
        else t = mid;
    }
}
