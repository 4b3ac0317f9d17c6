// The stand-in host's solid bodies, drawn into the open drawing as wire
// frames seen from above at a slant: a point (x, y, z) lands at
// (x + 0.4 z, y + 0.7 z), so the plan at level 0 stays where the plan's own
// lines and texts are and higher parts move up and to the right.  A body's
// outlines are drawn at both of its levels, joined at their corners.
//
// Conventions chosen here, where the callers leave them open:
// - SWEEP3D and EXTRUDE3D: the profile's first point is its reference point,
//   which moves from (x1, y1, z1) to (x2, y2, z2); the profile lies across
//   that path.  Along a vertical path its x and y are the plan's x and y;
//   along any other path its x runs to the left of the path in plan and its
//   y upwards.
// - SWEEPARC3D: the profile's x runs outwards from the arc of radius r about
//   (xc, yc), its y upwards from level z; the sweep runs from angle a1 to a2
//   (degrees, counter-clockwise).
// - BAR3D(n, x, y, z, nl, st): the outline is points 1..st(1) - 1, hole k
//   points st(k)..st(k + 1) - 1, each point at its own level.
// - RAFTSOLID1 and RAFTSOLID2: the first outline at its level and the second
//   at its own, each corner of the first joined to the nearest point of the
//   second.
#include <cmath>
#include <numbers>
#include <vector>

#include "plothost/canvas.h"
#include "plothost/plothost.h"

namespace {

constexpr int32_t kMaxPoints = 100000;
constexpr double kSlantX = 0.4, kSlantY = 0.7;
constexpr double kCornerTurn = 10.0 * std::numbers::pi / 180.0;  // a smaller turn is no corner
constexpr int kArcSteps = 24;

struct P3 {
    double x = 0, y = 0, z = 0;
};

Point seen(const P3& p) { return {p.x + kSlantX * p.z, p.y + kSlantY * p.z}; }

std::vector<Point> seen(const std::vector<P3>& loop)
{
    std::vector<Point> out;
    out.reserve(loop.size());
    for (const P3& p : loop) out.push_back(seen(p));
    return out;
}

bool usable(int32_t n, const float* x, const float* y) { return n > 0 && n <= kMaxPoints && x != nullptr && y != nullptr; }

// The loop's points at level z.
std::vector<P3> at_level(int32_t n, const float* x, const float* y, double z)
{
    std::vector<P3> out;
    if (!usable(n, x, y)) return out;
    for (int32_t i = 0; i < n; ++i) out.push_back({x[i], y[i], z});
    return out;
}

// Whether the outline turns at point i (plan directions of the sides
// before and after it differ by more than a few degrees).
bool corner(const std::vector<P3>& loop, std::size_t i)
{
    const std::size_t n = loop.size();
    if (n < 3) return true;
    const P3& a = loop[(i + n - 1) % n];
    const P3& b = loop[i];
    const P3& c = loop[(i + 1) % n];
    const double t1 = std::atan2(b.y - a.y, b.x - a.x), t2 = std::atan2(c.y - b.y, c.x - b.x);
    double turn = std::fabs(t2 - t1);
    if (turn > std::numbers::pi) turn = 2.0 * std::numbers::pi - turn;
    return turn > kCornerTurn;
}

// Two placements of one loop, with their corners joined.
void body(Canvas& canvas, const std::vector<P3>& a, const std::vector<P3>& b)
{
    if (a.empty() || a.size() != b.size()) return;
    canvas.polyline(seen(a), true);
    canvas.polyline(seen(b), true);
    for (std::size_t i = 0; i < a.size(); ++i)
        if (corner(a, i)) canvas.polyline({seen(a[i]), seen(b[i])}, false);
}

// The profile's points after the reference point, without a last point that
// repeats the first.
std::vector<std::pair<double, double>> profile(int32_t n, const float* px, const float* py)
{
    std::vector<std::pair<double, double>> out;
    if (!usable(n, px, py) || n < 2) return out;
    for (int32_t i = 1; i < n; ++i) out.emplace_back(px[i] - px[0], py[i] - py[0]);
    if (out.size() > 1 && out.front() == out.back()) out.pop_back();
    return out;
}

void sweep(Canvas& canvas, int32_t n, const float* px, const float* py, P3 a, P3 b)
{
    const auto prof = profile(n, px, py);
    const double dx = b.x - a.x, dy = b.y - a.y, l = std::hypot(dx, dy);
    // The profile's axes in space.
    P3 u{1, 0, 0}, v{0, 1, 0};
    if (l > 1e-6) u = {-dy / l, dx / l, 0}, v = {0, 0, 1};
    std::vector<P3> start, end;
    for (const auto& [s, t] : prof) {
        const P3 d{s * u.x + t * v.x, s * u.y + t * v.y, s * u.z + t * v.z};
        start.push_back({a.x + d.x, a.y + d.y, a.z + d.z});
        end.push_back({b.x + d.x, b.y + d.y, b.z + d.z});
    }
    body(canvas, start, end);
}

// Each corner of outline A joined to the nearest point of B.
void sloped(Canvas& canvas, const std::vector<P3>& a, const std::vector<P3>& b)
{
    if (!a.empty()) canvas.polyline(seen(a), true);
    if (!b.empty()) canvas.polyline(seen(b), true);
    if (b.empty()) return;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (!corner(a, i)) continue;
        const P3* nearest = &b.front();
        for (const P3& q : b)
            if (std::hypot(q.x - a[i].x, q.y - a[i].y) < std::hypot(nearest->x - a[i].x, nearest->y - a[i].y))
                nearest = &q;
        canvas.polyline({seen(a[i]), seen(*nearest)}, false);
    }
}

}  // namespace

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

void PlotHost::SWEEPARC3D(const int32_t& n, const float* px, const float* py, const float& xc, const float& yc,
                          const float& z, const float& r, const float& a1, const float& a2, const int32_t&,
                          const int32_t&)
{
    const auto prof = profile(n, px, py);
    if (prof.empty() || !std::isfinite(a1) || !std::isfinite(a2)) return;
    const double t1 = a1 * std::numbers::pi / 180.0;
    const double sweep_rad = std::fmod(std::fmod((a2 - a1) * std::numbers::pi / 180.0, 2.0 * std::numbers::pi) +
                                           2.0 * std::numbers::pi,
                                       2.0 * std::numbers::pi);
    const auto place = [&](double s, double t, double angle) {
        return P3{xc + (r + s) * std::cos(angle), yc + (r + s) * std::sin(angle), z + t};
    };
    std::vector<P3> start, end;
    for (const auto& [s, t] : prof) {
        start.push_back(place(s, t, t1));
        end.push_back(place(s, t, t1 + sweep_rad));
    }
    canvas_->polyline(seen(start), true);
    canvas_->polyline(seen(end), true);
    for (std::size_t i = 0; i < prof.size(); ++i) {
        if (!corner(start, i)) continue;
        std::vector<P3> along;
        for (int k = 0; k <= kArcSteps; ++k)
            along.push_back(place(prof[i].first, prof[i].second, t1 + sweep_rad * k / kArcSteps));
        canvas_->polyline(seen(along), false);
    }
}

void PlotHost::BAR3D(const int32_t& n, const float* x, const float* y, const float* z, const int32_t& nholes,
                     const int32_t* starts, const int32_t&)
{
    if (!usable(n, x, y) || z == nullptr || starts == nullptr || nholes < 0 || nholes >= n) return;
    // Loop k runs from from(k) to from(k + 1) - 1, the outline being loop 0;
    // a table that leaves the points or runs backwards draws nothing.
    std::vector<int32_t> from{1};
    for (int32_t k = 0; k <= nholes; ++k) {
        if (starts[k] <= from.back() || starts[k] - 1 > n) return;
        from.push_back(starts[k]);
    }
    for (std::size_t k = 0; k + 1 < from.size(); ++k) {
        std::vector<P3> loop;
        for (int32_t i = from[k]; i < from[k + 1]; ++i) loop.push_back({x[i - 1], y[i - 1], z[i - 1]});
        canvas_->polyline(seen(loop), true);
    }
}

void PlotHost::RAFTSOLID1(const int32_t& n1, const float* x1, const float* y1, const float& z1, const int32_t& n2,
                          const float* x2, const float* y2, const float& z2, const int32_t&, const int32_t&)
{
    sloped(*canvas_, at_level(n1, x1, y1, z1), at_level(n2, x2, y2, z2));
}

void PlotHost::RAFTSOLID2(const int32_t& n1, const float* x1, const float* y1, const float& z1, const int32_t& n2,
                          const float* x2, const float* y2, const float& z2, const int32_t&)
{
    sloped(*canvas_, at_level(n1, x1, y1, z1), at_level(n2, x2, y2, z2));
}
