// The upright solid bodies of the 3-D view (faces, bodies of revolution and
// straight sweeps) drawn as wire frames into the open drawing, in an
// isometric view from the south-west and above: a point (x, y, z) lands at
//   u = (x - y) cos 30°,  v = (x + y) sin 30° + z.
// Hidden edges are not removed.
//
// Conventions chosen here, where the callers leave them open:
// - CONE3D(xc, yc, z, r1, a1, a2, h, r2): the circle of radius r1 at z and
//   the circle of radius r2 at z + h, both from a1 to a2 degrees, and the two
//   side edges that bound the body in this view; h = 0 and r2 = 0 is a disc.
// - SWEEP3D(n, px, py, ...): point 1 of the profile is its reference point,
//   which travels along the path from (x1, y1, z1) to (x2, y2, z2); points 2..n
//   are the outline.  An upright path carries a profile lying in plan; a
//   level path one standing across it, px to the left of the path and py up.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "plothost/canvas.h"
#include "plothost/plothost.h"

namespace {

constexpr int32_t kMaxPoints = 100000;
constexpr int kArcSteps = 48;  // segments of a full circle

struct P3 {
    double x = 0.0, y = 0.0, z = 0.0;
};

Point view(const P3& p)
{
    const double c = std::cos(std::numbers::pi / 6.0), s = 0.5;
    return {(p.x - p.y) * c, (p.x + p.y) * s + p.z};
}

std::vector<Point> view(const std::vector<P3>& ps)
{
    std::vector<Point> out;
    out.reserve(ps.size());
    for (const P3& p : ps) out.push_back(view(p));
    return out;
}

// The arc of radius r about (xc, yc) at level z from a1 to a2 degrees.
std::vector<P3> level_arc(double xc, double yc, double z, double r, double a1, double a2)
{
    std::vector<P3> out;
    const double sweep = std::fabs(a2 - a1) >= 360.0 ? 360.0 : std::fmod(a2 - a1 + 720.0, 360.0);
    const int steps = std::max(1, static_cast<int>(std::ceil(kArcSteps * sweep / 360.0)));
    for (int k = 0; k <= steps; ++k) {
        const double a = (a1 + sweep * k / steps) * std::numbers::pi / 180.0;
        out.push_back({xc + r * std::cos(a), yc + r * std::sin(a), z});
    }
    return out;
}

}  // namespace

void PlotHost::FACE3D(const int32_t& n, const float* x, const float* y, const float* z, const int32_t&)
{
    if (n < 2 || n > kMaxPoints || x == nullptr || y == nullptr || z == nullptr) return;
    std::vector<P3> ps;
    for (int32_t i = 0; i < n; ++i) ps.push_back({x[i], y[i], z[i]});
    canvas_->polyline(view(ps), true);
}

void PlotHost::CONE3D(const float& xc, const float& yc, const float& z, const float& r1, const float& a1,
                      const float& a2, const float& h, const float& r2, const int32_t&)
{
    if (r1 > 0.0f) canvas_->polyline(view(level_arc(xc, yc, z, r1, a1, a2)), false);
    if (h == 0.0f) return;
    if (r2 > 0.0f) canvas_->polyline(view(level_arc(xc, yc, z + h, r2, a1, a2)), false);
    // The side edges seen at the circles' points furthest left and right.
    for (const double a : {-45.0, 135.0}) {
        const double t = a * std::numbers::pi / 180.0;
        const P3 b{xc + r1 * std::cos(t), yc + r1 * std::sin(t), z};
        const P3 e{xc + r2 * std::cos(t), yc + r2 * std::sin(t), static_cast<double>(z) + h};
        canvas_->polyline({view(b), view(e)}, false);
    }
}

void PlotHost::SWEEP3D(const int32_t& n, const float* px, const float* py, const float& x1, const float& y1,
                       const float& z1, const float& x2, const float& y2, const float& z2, const int32_t&,
                       const int32_t&)
{
    if (n < 3 || n > kMaxPoints || px == nullptr || py == nullptr) return;
    const double dx = x2 - x1, dy = y2 - y1, len = std::hypot(dx, dy);
    // Where profile point i stands when its reference stands at (x, y, z).
    const auto place = [&](int32_t i, double x, double y, double z) {
        const double u = px[i] - px[0], v = py[i] - py[0];
        if (len == 0.0) return P3{x + u, y + v, z};
        return P3{x - u * dy / len, y + u * dx / len, z + v};
    };
    std::vector<P3> start, end;
    for (int32_t i = 1; i < n; ++i) {
        start.push_back(place(i, x1, y1, z1));
        end.push_back(place(i, x2, y2, z2));
    }
    canvas_->polyline(view(start), false);
    canvas_->polyline(view(end), false);
    for (std::size_t i = 0; i < start.size(); ++i) canvas_->polyline({view(start[i]), view(end[i])}, false);
}
