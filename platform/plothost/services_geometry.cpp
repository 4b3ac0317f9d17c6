// Plane geometry of the stand-in host (conventions in services.h).
#include "plothost/services.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <vector>

namespace svc {

namespace {

// Below this sine of the angle between them two lines count as parallel.
constexpr double kParallel = 1.0e-6;

double dot(Point a, Point b) { return a.x * b.x + a.y * b.y; }
Point minus(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
Point along(Point p, Point dir, double t) { return {p.x + t * dir.x, p.y + t * dir.y}; }

// Where a point on the line through e1 and e2 lies relative to its two points.
int position_on(Point p, Point e1, Point e2, double len, double tol)
{
    // Assumes p is on the line, so the two distances settle its place: 1 or 2 within tol of the
    // nearer end, 3 between the ends, 0 beyond. With length 10 and tol 0.1, distances 10.05 and
    // 0.05 give 2, while 11 and 1 give 0.
    const double d1 = distance(p, e1);
    const double d2 = distance(p, e2);
    int flag = 0;
    if (d1 <= d2 && d1 <= tol) flag = 1;
    if (d2 <= d1 && d2 <= tol) flag = 2;
    if (flag == 0 && d1 < len && d2 < len) flag = 3;
    return flag;
}

std::size_t point_count(std::span<const float> x, std::span<const float> y)
{
    return std::min(x.size(), y.size());
}

double signed_area(const std::vector<Point>& pts)
{
    // Sums a fan of triangles from pts[0], positive for a counter-clockwise outline. The unit
    // square adds 1 for each of its two triangles, so its area is 1. Fewer than three points give
    // 0.
    double twice = 0.0;
    for (std::size_t i = 1; i + 1 < pts.size(); ++i) {
        const Point u = minus(pts[i], pts[0]);
        const Point v = minus(pts[i + 1], pts[0]);
        twice += u.x * v.y - v.x * u.y;
    }
    return twice / 2.0;
}

std::vector<Point> points_of(std::span<const float> x, std::span<const float> y)
{
    std::vector<Point> pts;
    const std::size_t n = point_count(x, y);
    pts.reserve(n);
    for (std::size_t i = 0; i < n; ++i) pts.push_back({x[i], y[i]});
    return pts;
}

CircleHits one_point(Point p) { return {1, p, p}; }

}  // namespace

double direction_deg(Point a, Point b)
{
    if (a.x == b.x && a.y == b.y) return 0.0;
    double deg = std::atan2(b.y - a.y, b.x - a.x) * 180.0 / std::numbers::pi;
    if (deg < 0.0) deg += 360.0;
    // A tiny negative angle plus 360 can round to exactly 360; folding that to 0 keeps the result
    // in [0, 360).
    return deg >= 360.0 ? 0.0 : deg;
}

double distance(Point a, Point b) { return std::hypot(b.x - a.x, b.y - a.y); }

Point polar_point(Point origin, double angle_rad, double dist)
{
    return {origin.x + dist * std::cos(angle_rad), origin.y + dist * std::sin(angle_rad)};
}

LineHit intersect_lines(Point a1, Point a2, Point b1, Point b2, double tol)
{
    LineHit hit;
    const Point da = minus(a2, a1);
    const Point db = minus(b2, b1);
    const double la = std::hypot(da.x, da.y);
    const double lb = std::hypot(db.x, db.y);
    if (la == 0.0 || lb == 0.0) return hit;
    const double cross = da.x * db.y - da.y * db.x;
    if (std::abs(cross) <= kParallel * la * lb) return hit;
    const Point w = minus(b1, a1);
    // From a1 + t * da = b1 + s * db, the cross product with db removes s. t is not limited to
    // 0..1, as the lines are unbounded; position_on reports where the hit falls on each.
    const double t = (w.x * db.y - w.y * db.x) / cross;
    hit.p = along(a1, da, t);
    hit.on1 = position_on(hit.p, a1, a2, la, tol);
    hit.on2 = position_on(hit.p, b1, b2, lb, tol);
    return hit;
}

CircleHits circle_line(Point centre, double r, Point l1, Point l2, double tol)
{
    const Point d = minus(l2, l1);
    const double len = std::hypot(d.x, d.y);
    if (!(r > 0.0) || len == 0.0) return {};
    const Point u{d.x / len, d.y / len};
    const Point foot = along(l1, u, dot(minus(centre, l1), u));
    const double h = distance(centre, foot);
    // A line that misses by no more than tol counts as a tangent, and its foot is returned
    // although it lies just outside the circle.
    if (h > r) return h - r <= std::abs(tol) ? one_point(foot) : CircleHits{};
    const double half = std::sqrt(r * r - h * h);
    if (half == 0.0) return one_point(foot);
    // The hits are ordered in the direction from l1 to l2: with r 5 and h 3 they lie 4 before and
    // 4 after the foot.
    return {2, along(foot, u, -half), along(foot, u, half)};
}

CircleHits circle_circle(Point c1, double r1, Point c2, double r2, double tol)
{
    const double d = distance(c1, c2);
    if (!(r1 > 0.0) || !(r2 > 0.0) || d == 0.0) return {};
    const Point u{(c2.x - c1.x) / d, (c2.y - c1.y) / d};
    const double t = std::abs(tol);
    if (d > r1 + r2) return d - (r1 + r2) <= t ? one_point(along(c1, u, r1)) : CircleHits{};
    const double inner = std::abs(r1 - r2);
    if (d < inner) {
        if (inner - d > t) return {};
        // One circle lies within the other. If the first is larger they come closest on the side
        // towards c2, otherwise on the side away from it, hence the sign.
        return one_point(along(c1, u, r1 > r2 ? r1 : -r1));
    }
    // a is the signed distance from c1 to the common chord and h half that chord: two radii of 5
    // at distance 6 give a = 3 and h = 4. The max below keeps a rounding error from making the
    // root NaN.
    const double a = (d * d + r1 * r1 - r2 * r2) / (2.0 * d);
    const double h = std::sqrt(std::max(0.0, r1 * r1 - a * a));
    const Point base = along(c1, u, a);
    if (h == 0.0) return one_point(base);
    const Point left{-u.y, u.x};
    return {2, along(base, left, h), along(base, left, -h)};
}

Foot foot_point(Point a, Point b, Point p)
{
    const Point d = minus(b, a);
    const double len2 = dot(d, d);
    double t = len2 > 0.0 ? dot(minus(p, a), d) / len2 : 0.0;
    // Past an end of the segment the distance is measured to that end; a segment of no length uses
    // a.
    t = std::clamp(t, 0.0, 1.0);
    const Point f = along(a, d, t);
    return {f, distance(f, p)};
}

bool inside_polygon(std::span<const float> x, std::span<const float> y, Point p)
{
    const std::size_t n = point_count(x, y);
    if (n < 3) return false;
    bool inside = false;
    for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
        const Point a{x[j], y[j]};
        const Point b{x[i], y[i]};
        if (foot_point(a, b, p).dist <= kOnEdge) return true;
        // Counts edges crossed by a ray towards +x. A vertex level with p falls on the lower side
        // for both its edges, so it is not counted twice, and a level edge is skipped before the
        // division by b.y - a.y.
        if ((a.y > p.y) != (b.y > p.y)) {
            const double xc = a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y);
            if (xc > p.x) inside = !inside;
        }
    }
    return inside;
}

double polygon_area(std::span<const float> x, std::span<const float> y)
{
    return std::abs(signed_area(points_of(x, y)));
}

Point point_inside(std::span<const float> x, std::span<const float> y)
{
    const std::vector<Point> pts = points_of(x, y);
    if (pts.empty()) return {};
    if (pts.size() < 3 || signed_area(pts) == 0.0) return pts.front();
    // A horizontal line through the middle of the widest gap between vertex
    // levels meets no vertex, and it crosses the inside.
    std::vector<double> levels;
    for (const Point& q : pts) levels.push_back(q.y);
    std::sort(levels.begin(), levels.end());
    double line_y = levels.front();
    double gap = 0.0;
    for (std::size_t i = 1; i < levels.size(); ++i) {
        if (levels[i] - levels[i - 1] > gap) {
            gap = levels[i] - levels[i - 1];
            line_y = (levels[i] + levels[i - 1]) / 2.0;
        }
    }
    std::vector<double> crossings;
    for (std::size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
        const Point a = pts[j];
        const Point b = pts[i];
        if ((a.y > line_y) != (b.y > line_y))
            crossings.push_back(a.x + (line_y - a.y) * (b.x - a.x) / (b.y - a.y));
    }
    std::sort(crossings.begin(), crossings.end());
    if (crossings.size() < 2) return pts.front();
    // Coming from the left, the first crossing enters the outline and the second leaves it. A
    // rectangle from (0, 0) to (4, 2) has line_y 1 and crossings 0 and 4, which gives (2, 1).
    return {(crossings[0] + crossings[1]) / 2.0, line_y};
}

Segment offset_line(Segment s, double dist, int side)
{
    const Point d = minus(s.b, s.a);
    const double len = std::hypot(d.x, d.y);
    if (len == 0.0) return s;
    // (-d.y, d.x) points to the left of a to b and is len long, so dividing by len makes the move
    // exactly dist; a negative side turns it to the right.
    const double shift = (side < 0 ? -dist : dist) / len;
    const Point move{-d.y * shift, d.x * shift};
    return {{s.a.x + move.x, s.a.y + move.y}, {s.b.x + move.x, s.b.y + move.y}};
}

// Works in place and returns the new count, which is smaller than n when close points are dropped.
// An outline without area returns n with the arrays untouched.
int offset_polygon(int n, float* x, float* y, double tol, double dist)
{
    if (n < 3 || x == nullptr || y == nullptr) return n;
    const double gap = std::max(tol, 0.0);
    std::vector<Point> pts;
    for (int i = 0; i < n; ++i) {
        const Point p{x[i], y[i]};
        // offset_line leaves an edge of no length unmoved, so repeated points must go before the
        // edges are formed.
        if (pts.empty() || distance(p, pts.back()) > gap) pts.push_back(p);
    }
    const bool closed = pts.size() > 1 && distance(pts.back(), pts.front()) <= gap;
    if (closed) pts.pop_back();
    const double area = signed_area(pts);
    if (pts.size() < 3 || area == 0.0) return n;

    // Each edge moved outward: to the right of its direction when the outline
    // runs counter-clockwise, to the left when it runs clockwise.
    const std::size_t m = pts.size();
    const double out = area > 0.0 ? dist : -dist;
    std::vector<Segment> moved;
    for (std::size_t i = 0; i < m; ++i) moved.push_back(offset_line({pts[i], pts[(i + 1) % m]}, out, -1));

    std::vector<Point> result;
    for (std::size_t i = 0; i < m; ++i) {
        const Segment& before = moved[(i + m - 1) % m];
        const Segment& after = moved[i];
        const LineHit hit = intersect_lines(before.a, before.b, after.a, after.b, 0.0);
        // Vertex i is where the moved edges before and after it meet: a square's corner (0, 0)
        // with dist 1 goes to (-1, -1). Parallel edges have no such point, and the start of the
        // later edge serves.
        result.push_back(hit.on1 < 0 ? after.a : hit.p);
    }
    for (std::size_t i = 0; i < m; ++i) {
        x[i] = static_cast<float>(result[i].x);
        y[i] = static_cast<float>(result[i].y);
    }
    if (closed) {
        x[m] = x[0];
        y[m] = y[0];
    }
    return static_cast<int>(m) + (closed ? 1 : 0);
}

int clean_polygon(int n, float* x, float* y, double tol)
{
    if (n < 2 || x == nullptr || y == nullptr) return n;
    int kept = 1;
    for (int i = 1; i < n; ++i) {
        // Measured from the last kept point, not the previous input, so small steps add up: at 0,
        // 0.6 and 1.2 with tol 1 the middle one goes and the last stays.
        if (distance({x[i], y[i]}, {x[kept - 1], y[kept - 1]}) <= tol) continue;
        x[kept] = x[i];
        y[kept] = y[i];
        ++kept;
    }
    return kept;
}

void rect_corners(Point centre, double w, double h, double angle_rad, Point out[4])
{
    const double c = std::cos(angle_rad);
    const double s = std::sin(angle_rad);
    const Point local[4] = {{-w / 2, -h / 2}, {w / 2, -h / 2}, {w / 2, h / 2}, {-w / 2, h / 2}};
    for (int k = 0; k < 4; ++k)
        out[k] = {centre.x + local[k].x * c - local[k].y * s, centre.y + local[k].x * s + local[k].y * c};
}

StepSizes step_sizes(double code)
{
    const double whole = std::round(std::abs(code));
    // The bound keeps the cast within int32_t and also stops NaN. The split drops the sign: 1250
    // and -1250 both give 12 and 50.
    if (!(whole < 1.0e9)) return {};
    const auto c = static_cast<int32_t>(whole);
    return {c / 100, c % 100};
}

void sort_descending(std::span<int32_t> v) { std::sort(v.begin(), v.end(), std::greater<>()); }

}  // namespace svc
