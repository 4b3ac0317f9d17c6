// Solid bodies of the host's 3-D view, drawn into the open drawing as
// wireframes, every one in the view of solid_view.h.
#include "plothost/canvas.h"
#include "plothost/plothost.h"
#include "plothost/solid_view.h"

namespace {

// Largest point count taken from one call.
constexpr int32_t kMaxPoints = 100000;

// Gate for every call that brings point arrays: the count must lie in 1 to kMaxPoints and both
// arrays must be present. Callers test it before they cast the count to an unsigned size, where a
// negative one would become a huge span length.
bool usable(int32_t n, const float* x, const float* y) { return n > 0 && n <= kMaxPoints && x && y; }

// Takes the polylines by value so that each one can be moved into the canvas instead of copied.
// They are drawn open, so a ring that has to look closed must repeat its first point.
void draw(Canvas& canvas, solid::Polylines lines)
{
    for (std::vector<Point>& line : lines) canvas.polyline(std::move(line), false);
}

// The loop's points at level z; none when the call's points are unusable.
std::vector<solid::P3> at_level(int32_t n, const float* x, const float* y, float z)
{
    std::vector<solid::P3> out;
    if (!usable(n, x, y)) return out;
    for (int32_t i = 0; i < n; ++i) out.push_back({x[i], y[i], z});
    return out;
}

// The straight sweep shared by SWEEP3D and EXTRUDE3D: equal arguments give equal wireframes from
// either call.
void sweep(Canvas& canvas, int32_t n, const float* px, const float* py, solid::P3 a, solid::P3 b)
{
    if (!usable(n, px, py)) return;
    const auto k = static_cast<std::size_t>(n);
    draw(canvas, solid::sweep({px, k}, {py, k}, a, b));
}

}  // namespace

void PlotHost::CONE3D(const float& xc, const float& yc, const float& z, const float& r1, const float& a1,
                      const float& a2, const float& h, const float& r2, const int32_t&)
{
    draw(*canvas_, solid::cone({xc, yc, z}, r1, a1, a2, h, r2));
}

// A planar face: its closed outline.
void PlotHost::FACE3D(const int32_t& n, const float* x, const float* y, const float* z, const int32_t&)
{
    // usable covers only x and y; z holds one level for each point here, so it needs its own null
    // test.
    if (!usable(n, x, y) || z == nullptr) return;
    std::vector<Point> outline;
    for (int32_t i = 0; i < n; ++i) outline.push_back(solid::project({x[i], y[i], z[i]}));
    canvas_->polyline(std::move(outline), true);
}

void PlotHost::POLY3D(const int32_t& m, const float* x, const float* y, const float* z, const int32_t&)
{
    if (!usable(m, x, y) || z == nullptr) return;
    const auto n = static_cast<std::size_t>(m);
    draw(*canvas_, solid::side_strip({x, n}, {y, n}, {z, n}));
}

void PlotHost::SWEEP3D(const int32_t& n, const float* px, const float* py, const float& x1, const float& y1,
                       const float& z1, const float& x2, const float& y2, const float& z2, const int32_t&,
                       const int32_t&)
{
    sweep(*canvas_, n, px, py, {x1, y1, z1}, {x2, y2, z2});
}

void PlotHost::EXTRUDE3D(const int32_t& n, const float* px, const float* py, const float& xa, const float& ya,
                         const float& za, const float& xb, const float& yb, const float& zb, const int32_t&,
                         const int32_t&)
{
    sweep(*canvas_, n, px, py, {xa, ya, za}, {xb, yb, zb});
}

// Checks its points itself because the shared sweep helper takes two end points, while this path
// is given by a centre, a level, a radius and two angles.
void PlotHost::SWEEPARC3D(const int32_t& n, const float* px, const float* py, const float& xc, const float& yc,
                          const float& z, const float& r, const float& a1, const float& a2, const int32_t&,
                          const int32_t&)
{
    if (!usable(n, px, py)) return;
    const auto k = static_cast<std::size_t>(n);
    draw(*canvas_, solid::sweep_arc({px, k}, {py, k}, {xc, yc, z}, r, a1, a2));
}

void PlotHost::BAR3D(const int32_t& n, const float* x, const float* y, const float* z, const int32_t& nholes,
                     const int32_t* starts, const int32_t&)
{
    // The starts array must hold nholes + 1 entries, so 2 holes mean 3 entries. Keeping nholes
    // below n leaves at least one point for each loop, and ruling out negative values keeps the
    // cast below valid.
    if (!usable(n, x, y) || z == nullptr || starts == nullptr || nholes < 0 || nholes >= n) return;
    const auto k = static_cast<std::size_t>(n);
    draw(*canvas_, solid::loops({x, k}, {y, k}, {z, k}, {starts, static_cast<std::size_t>(nholes) + 1}));
}

// The two loops may differ in point count, and each is checked on its own. An unusable loop
// arrives at solid::sloped as an empty list; the call is still made.
void PlotHost::RAFTSOLID1(const int32_t& n1, const float* x1, const float* y1, const float& z1, const int32_t& n2,
                          const float* x2, const float* y2, const float& z2, const int32_t&, const int32_t&)
{
    draw(*canvas_, solid::sloped(at_level(n1, x1, y1, z1), at_level(n2, x2, y2, z2)));
}

void PlotHost::RAFTSOLID2(const int32_t& n1, const float* x1, const float* y1, const float& z1, const int32_t& n2,
                          const float* x2, const float* y2, const float& z2, const int32_t&)
{
    draw(*canvas_, solid::sloped(at_level(n1, x1, y1, z1), at_level(n2, x2, y2, z2)));
}
