#include "rcdesign/fiber_forces.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "rcdesign/materials.h"

namespace {

// Sine and cosine within this of 0 make the axis exactly axis-parallel.
constexpr float AXIS_SNAP = 0.0001f;
// A fibre whose farthest corner lies less than this beyond the axis is not cut.
constexpr float CUT_MIN = 0.2f;
// A crossing this close to a corner of the far edges is taken as the corner.
constexpr float CORNER_SNAP = 0.05f;

struct Axis {
    float s;
    float c;
    float d;
    float p(float x, float y) const { return x * c + y * s - d; }
};

struct Cell {
    float e;
    float Ac;
    float At;
    float xcomp;
    float ycomp;
};

// The crossing of the axis with the rectangle's edge from corner i to corner
// j (local frame), or that corner when the crossing lies within CORNER_SNAP
// of it on an edge that does not touch the most compressed corner.
void edge_crossing(const float (&u)[4], const float (&v)[4], int i, int j, bool far_edge,
                   const Axis& ax, float& cu, float& cv)
{
    if (v[i] == v[j]) {  // horizontal edge
        cu = (ax.d - v[i] * ax.s) / ax.c;
        cv = v[i];
        if (far_edge && std::fabs(cu - u[i]) < CORNER_SNAP) cu = u[i];
        else if (far_edge && std::fabs(cu - u[j]) < CORNER_SNAP) cu = u[j];
    } else {  // vertical edge
        cu = u[i];
        cv = (ax.d - u[i] * ax.c) / ax.s;
        if (far_edge && std::fabs(cv - v[i]) < CORNER_SNAP) cv = v[i];
        else if (far_edge && std::fabs(cv - v[j]) < CORNER_SNAP) cv = v[j];
    }
}

// Compressed part of a fibre cut obliquely: the rectangle clipped to the
// compressed side, corners taken counter-clockwise, worked in the fibre's own
// frame so that the polygon keeps its precision far from the origin.  Out of
// line: few fibres are cut, and the common case stays small enough to be
// inlined into the fibre loop.
[[gnu::noinline]] Cell oblique_cell(float x0, float y0, float w, float h, const Axis& ax)
{
    const Axis local{ax.s, ax.c, ax.d - (x0 * ax.c + y0 * ax.s)};
    const float u[4] = {-w / 2.0f, w / 2.0f, w / 2.0f, -w / 2.0f};
    const float v[4] = {-h / 2.0f, -h / 2.0f, h / 2.0f, h / 2.0f};
    float p[4];
    int top = 0;
    for (int i = 0; i < 4; ++i) {
        p[i] = local.p(u[i], v[i]);
        if (p[i] > p[top]) top = i;
    }

    // At most three compressed corners and two crossings, and the copy of
    // the first point that the area routine appends; rounding near a corner
    // cannot push more into the buffer.
    float pu[6];
    float pv[6];
    int32_t n = 0;
    for (int i = 0; i < 4 && n < 5; ++i) {
        const int j = (i + 1) % 4;
        if (p[i] > 0.0f) {
            pu[n] = u[i];
            pv[n] = v[i];
            ++n;
        }
        if ((p[i] > 0.0f) != (p[j] > 0.0f) && n < 5) {
            edge_crossing(u, v, i, j, i != top && j != top, local, pu[n], pv[n]);
            ++n;
        }
    }

    Cell cell{0.0f, 0.0f, 0.0f, 0.0f, 0.0f};
    float uc = 0.0f;
    float vc = 0.0f;
    POLY_AREA(pu, pv, n, cell.Ac, uc, vc);
    cell.At = w * h - cell.Ac;
    cell.xcomp = x0 + uc;
    cell.ycomp = y0 + vc;
    cell.e = local.p(uc, vc);
    return cell;
}

[[gnu::always_inline]] inline Cell compress(float x0, float y0, float w, float h, const Axis& ax)
{
    const float xmin = x0 - w / 2.0f;
    const float xmax = x0 + w / 2.0f;
    const float ymin = y0 - h / 2.0f;
    const float ymax = y0 + h / 2.0f;
    // The corners nearest to and farthest from the compressed side.
    const float pmin = ax.p(ax.c >= 0.0f ? xmin : xmax, ax.s >= 0.0f ? ymin : ymax);
    float pmax = ax.p(ax.c >= 0.0f ? xmax : xmin, ax.s >= 0.0f ? ymax : ymin);
    if (std::fabs(pmax) < CUT_MIN) pmax = 0.0f;

    if (!(pmin < 0.0f && pmax > 0.0f)) {
        // On one side of the axis.  A fibre whose nearest corner lies on the
        // axis is whole on the compressed side.
        const bool compressed = pmin > 0.0f || (pmin == 0.0f && pmax > 0.0f);
        const float area = w * h;
        return {ax.p(x0, y0), compressed ? area : 0.0f, compressed ? 0.0f : area, x0, y0};
    }
    if (std::fabs(ax.c) < AXIS_SNAP)  // axis parallel to x
        return {(ymax - ax.d) / 2.0f, pmax * w, -pmin * w, x0, ymax - pmax / 2.0f};
    if (std::fabs(ax.s) < AXIS_SNAP)  // axis parallel to y
        return {(xmax - ax.d) / 2.0f, pmax * h, -pmin * h, xmax - pmax / 2.0f, y0};
    return oblique_cell(x0, y0, w, h, ax);
}

// Stress of a bar at distance p from the axis, held within ±fy.
float bar_stress(float p, float kappa, const FIBER_MATERIAL& mat)
{
    return std::clamp(p * kappa * mat.Es, -mat.fy, mat.fy);
}

template <int32_t Capacity>
void add_bars(const BAR_GROUP<Capacity>& group, float area, const Axis& ax, float kappa,
              const FIBER_MATERIAL& mat, float xc, float yc, float& N, float& Mx, float& My)
{
    const int32_t count = std::clamp(group.count, 0, Capacity);
    for (int32_t k = 0; k < count; ++k) {
        const float F = bar_stress(ax.p(group.x[k], group.y[k]), kappa, mat) * area;
        N += F;
        Mx += (group.x[k] - xc) * F * 0.001f;
        My += (group.y[k] - yc) * F * 0.001f;
    }
}

// Strength-reduction factor for low axial load: rises linearly from the
// compression value to 0.9 as the axial force falls from 0.10·fc·A to zero,
// for bars not stronger than 420 N/mm^2.
float reduction_factor(float N, const FIBER_MATERIAL& mat, float A)
{
    const float phi0 = std::max(mat.phi, 0.7f);
    const float plim = 0.1f * mat.fc * A * 0.001f / phi0;
    if (N <= 0.0f) return 0.9f;
    if (mat.fy <= 420.0f && N < plim) return 0.9f - (0.9f - phi0) * N / plim;
    return phi0;
}

}  // namespace

void AXIS_FORCES(const float& d, const float& psi, const float& D, const FIBER_MATERIAL& mat,
                 const float& xc, const float& yc, const BAR_AREAS_KN& areas, const FIBERS& fibers,
                 const BAR_LAYOUT& bars, const float& A, float& Nc, float& Mxc, float& Myc)
{
    float N = 0.0f;
    float Mx = 0.0f;
    float My = 0.0f;
    Axis ax{std::sin(psi), std::cos(psi), d};
    if (std::fabs(ax.s) < AXIS_SNAP) ax.s = 0.0f, ax.c = 1.0f;
    if (std::fabs(ax.c) < AXIS_SNAP) ax.c = 0.0f, ax.s = 1.0f;
    // With no zone depth the strain field is taken at its limit: every point
    // off the axis strained beyond the peak and yield strains.
    const float kappa = mat.epscu / std::max(D, std::numeric_limits<float>::min());

    const int32_t count = std::clamp(fibers.count, 0, FIBERS::CAPACITY);
    for (int32_t k = 0; k < count; ++k) {
        const Cell cell = compress(fibers.x[k], fibers.y[k], fibers.w[k], fibers.h[k], ax);
        if (cell.e > 0.0f) {
            const float F = cell.Ac * SIGMA_C(mat.fc, mat.n, mat.eps0, cell.e * kappa) * 0.001f;
            N += F;
            Mx += (cell.xcomp - xc) * F * 0.001f;
            My += (cell.ycomp - yc) * F * 0.001f;
        }
    }
    add_bars(bars.g1, areas.a1, ax, kappa, mat, xc, yc, N, Mx, My);
    add_bars(bars.g2, areas.a2, ax, kappa, mat, xc, yc, N, Mx, My);
    add_bars(bars.g3, areas.a3, ax, kappa, mat, xc, yc, N, Mx, My);

    if (mat.phi > 0.0f && mat.phi < 1.0f) {
        const float f = reduction_factor(N, mat, A);
        N *= f;
        Mx *= f;
        My *= f;
    }
    Nc = N;
    Mxc = Mx;
    Myc = My;
}

void CELL_COMPRESSION(const float& x0, const float& y0, const float& w, const float& h,
                      const float& s, const float& c, const float& d, float& e, float& Ac,
                      float& At, float& xcomp, float& ycomp)
{
    const Cell cell = compress(x0, y0, w, h, Axis{s, c, d});
    e = cell.e;
    Ac = cell.Ac;
    At = cell.At;
    xcomp = cell.xcomp;
    ycomp = cell.ycomp;
}

void POLY_AREA(float* X, float* Y, const int32_t& N, float& AREA, float& XC, float& YC)
{
    AREA = 0.0f;
    if (N < 1) return;
    X[N] = X[0];
    Y[N] = Y[0];
    float S = 0.0f;
    float Sx = 0.0f;
    float Sy = 0.0f;
    for (int32_t i = 0; i < N; ++i) {
        const float a = X[i] * Y[i + 1] - X[i + 1] * Y[i];
        S += a;
        Sx += a * (X[i] + X[i + 1]);
        Sy += a * (Y[i] + Y[i + 1]);
    }
    if (S == 0.0f) return;
    XC = Sx / (3.0f * S);
    YC = Sy / (3.0f * S);
    AREA = std::fabs(S / 2.0f);
}
