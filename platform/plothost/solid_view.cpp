/*
 * Turns solids into wireframe drawings: points are placed in space from centres, profiles or point
 * lists, flattened by one fixed projection and returned as polylines. The builders draw outlines
 * and, where the solid has sides, the edges that join them. For profiles and sloped outlines those
 * edges stand mainly where the outline turns sharply, so that rounded parts stay free of lines.
 * Hidden edges are not removed. The functions share no changing state, and angles come in as
 * degrees but are worked in radians.
 */
#include "plothost/solid_view.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace solid {

namespace {

constexpr double kPi = std::numbers::pi;
const double kCos30 = std::cos(kPi / 6.0);
constexpr double kSin30 = 0.5;
// Segments of a drawn full circle.
constexpr int kCircleSegments = 48;
// A turn of the profile's outline beyond which its corner is drawn.
constexpr double kCornerTurn = 20.0 * kPi / 180.0;
constexpr double kTiny = 1.0e-6;
// Directions at which the view grazes a vertical cylinder: where
// (cos t - sin t) is extreme.
constexpr double kGrazing[2] = {-kPi / 4.0, 3.0 * kPi / 4.0};

bool finite(P3 p) { return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z); }

std::vector<Point> arc(P3 c, double r, double a1, double a2)
{
    // The number of chords follows the sweep: a quarter turn from 0 gets 12 and a full circle 48.
    // The minimum of 2 gives even an empty sweep three points.
    const int segments = std::max(2, static_cast<int>(std::ceil(std::fabs(a2 - a1) / (2 * kPi) * kCircleSegments)));
    std::vector<Point> out;
    for (int k = 0; k <= segments; ++k) {
        const double t = a1 + (a2 - a1) * k / segments;
        out.push_back(project({c.x + r * std::cos(t), c.y + r * std::sin(t), c.z}));
    }
    return out;
}

// Whether an outline turns at P1 (from P0 to P2) by more than the corner
// turn; a side of no length is no corner.
bool turns(P3 p0, P3 p1, P3 p2)
{
    const double ax = p1.x - p0.x, ay = p1.y - p0.y, az = p1.z - p0.z;
    const double bx = p2.x - p1.x, by = p2.y - p1.y, bz = p2.z - p1.z;
    const double la = std::sqrt(ax * ax + ay * ay + az * az), lb = std::sqrt(bx * bx + by * by + bz * bz);
    if (la < kTiny || lb < kTiny) return false;
    // The angle between the two side directions is 0 where the outline runs straight on and 90
    // degrees at a rectangle's corner. The clamp stops rounding from handing acos a value beyond
    // 1, which would give NaN.
    return std::acos(std::clamp((ax * bx + ay * by + az * bz) / (la * lb), -1.0, 1.0)) > kCornerTurn;
}

// Whether the closed loop turns at point k.
bool corner(const std::vector<P3>& loop, std::size_t k)
{
    const std::size_t n = loop.size();
    if (n < 3) return true;
    // The loop must not repeat its first point at the end, as the side of no length would hide
    // that corner.
    return turns(loop[(k + n - 1) % n], loop[k], loop[(k + 1) % n]);
}

std::vector<Point> seen(const std::vector<P3>& loop, bool close)
{
    std::vector<Point> out;
    for (const P3& p : loop) out.push_back(project(p));
    if (close && !out.empty()) out.push_back(out.front());
    return out;
}

// The profile's points after its reference point as offsets from it, without
// a last point that repeats the first.
std::vector<std::pair<double, double>> offsets(std::span<const float> px, std::span<const float> py)
{
    std::vector<std::pair<double, double>> out;
    const std::size_t n = std::min(px.size(), py.size());
    for (std::size_t k = 1; k < n; ++k) out.emplace_back(px[k] - px[0], py[k] - py[0]);
    if (out.size() > 2 && out.front() == out.back()) out.pop_back();
    return out;
}

// Direction t brought into [a1, a1 + 2 pi).
double from(double a1, double t)
{
    // fmod keeps the sign of its first argument, hence the added turn: with a1 at 90 degrees, -45
    // gives -135, then 225, and the result is 315.
    double d = std::fmod(t - a1, 2 * kPi);
    if (d < 0) d += 2 * kPi;
    return a1 + d;
}

}  // namespace

// x runs right and up, y left and up, both at 30 degrees, and z straight up: (1, 0, 0) goes to
// about (0.87, 0.5) and (0, 1, 0) to about (-0.87, 0.5).
Point project(P3 p) { return {(p.x - p.y) * kCos30, (p.x + p.y) * kSin30 + p.z}; }

Polylines cone(P3 base, double r1, double a1_deg, double a2_deg, double h, double r2)
{
    Polylines out;
    if (!finite(base) || !std::isfinite(r1) || !std::isfinite(h) || !std::isfinite(r2) || !std::isfinite(a1_deg) ||
        !std::isfinite(a2_deg))
        return out;
    const double a1 = a1_deg * kPi / 180.0;
    // An end below the start gives no sweep instead of wrapping round, and more than 360 degrees
    // is cut to a full circle.
    const double a2 = a1 + std::clamp(a2_deg - a1_deg, 0.0, 360.0) * kPi / 180.0;
    const P3 top{base.x, base.y, base.z + h};
    if (r1 > 0) out.push_back(arc(base, r1, a1, a2));
    if (h == 0.0 && r2 == 0.0) return out;
    if (r2 > 0) out.push_back(arc(top, r2, a1, a2));
    auto generator = [&](double t) {
        out.push_back({project({base.x + r1 * std::cos(t), base.y + r1 * std::sin(t), base.z}),
                       project({top.x + r2 * std::cos(t), top.y + r2 * std::sin(t), top.z})});
    };
    const bool full = a2 - a1 >= 2 * kPi - kTiny;
    // A grazing edge is drawn where the arc reaches it. An arc from 0 to 180 degrees takes in 135
    // but not 315, and then gets the edges at its two ends as well.
    for (const double g : kGrazing)
        if (full || from(a1, g) <= a2) generator(from(a1, g));
    if (!full) {
        generator(a1);
        generator(a2);
    }
    return out;
}

Polylines sweep(std::span<const float> px, std::span<const float> py, P3 a, P3 b)
{
    Polylines out;
    const std::size_t n = std::min(px.size(), py.size());
    if (n < 2 || !finite(a) || !finite(b)) return out;
    // Where offset (u, v) of the profile lies at an end of the path.
    const double dx = b.x - a.x, dy = b.y - a.y, run = std::hypot(dx, dy);
    const bool vertical = run < kTiny;
    // On a level or sloping path the profile stands upright, with u to the left of the run and v
    // up; on a vertical path it lies flat in plan. For a path along +x, (nx, ny) is (0, 1).
    const double nx = vertical ? 0.0 : -dy / run, ny = vertical ? 0.0 : dx / run;
    auto place = [&](P3 end, std::size_t k) {
        const double u = px[k] - px[0], v = py[k] - py[0];
        return vertical ? P3{end.x + u, end.y + v, end.z} : P3{end.x + u * nx, end.y + u * ny, end.z + v};
    };
    std::vector<Point> at_a, at_b;
    for (std::size_t k = 1; k < n; ++k) {
        at_a.push_back(project(place(a, k)));
        at_b.push_back(project(place(b, k)));
    }
    // The outline's corners, and its extremes across the view.
    const std::size_t m = at_a.size();
    const bool closed = m > 2 && std::hypot(at_a.front().x - at_a.back().x, at_a.front().y - at_a.back().y) < kTiny;
    const std::size_t corners = closed ? m - 1 : m;
    std::vector<bool> join(corners, false);
    for (std::size_t k = 0; k < corners; ++k) {
        if (!closed && (k == 0 || k + 1 == corners)) {
            join[k] = true;
            continue;
        }
        // at_a begins with profile point 1, since point 0 is the reference that travels along the
        // path; index k here therefore belongs to profile point k + 1.
        const std::size_t before = (k + corners - 1) % corners, after = (k + 1) % corners;
        join[k] = turns(place(a, before + 1), place(a, k + 1), place(a, after + 1));
    }
    auto by_x = [&](std::size_t i, std::size_t j) { return at_a[i].x < at_a[j].x; };
    std::size_t lo = 0, hi = 0;
    for (std::size_t k = 1; k < corners; ++k) {
        if (by_x(k, lo)) lo = k;
        if (by_x(hi, k)) hi = k;
    }
    // A finely divided round profile has no corners, so its leftmost and rightmost points in the
    // view are joined to give the sides an edge.
    join[lo] = join[hi] = true;
    for (std::size_t k = 0; k < corners; ++k)
        if (join[k]) out.push_back({at_a[k], at_b[k]});
    out.push_back(std::move(at_a));
    out.push_back(std::move(at_b));
    return out;
}

Polylines side_strip(std::span<const float> x, std::span<const float> y, std::span<const float> z)
{
    Polylines out;
    const std::size_t n = std::min({x.size(), y.size(), z.size()}) / 2;
    if (n == 0) return out;
    std::vector<Point> lower, upper;
    for (std::size_t k = 0; k < n; ++k) {
        P3 p{x[2 * k], y[2 * k], z[2 * k]};
        P3 q{x[2 * k + 1], y[2 * k + 1], z[2 * k + 1]};
        if (!finite(p) || !finite(q)) return {};
        // A pair may come in either order; swapping by height keeps the lower outline from jumping
        // to the upper one.
        if (q.z < p.z) std::swap(p, q);
        lower.push_back(project(p));
        upper.push_back(project(q));
        out.push_back({lower.back(), upper.back()});
    }
    lower.push_back(lower.front());
    upper.push_back(upper.front());
    out.push_back(std::move(lower));
    out.push_back(std::move(upper));
    return out;
}

Polylines sweep_arc(std::span<const float> px, std::span<const float> py, P3 centre, double r, double a1_deg,
                    double a2_deg)
{
    Polylines out;
    const auto profile = offsets(px, py);
    if (profile.empty() || !finite(centre) || !std::isfinite(r) || !std::isfinite(a1_deg) || !std::isfinite(a2_deg))
        return out;
    const double a1 = a1_deg * kPi / 180.0;
    // Brings the turn above 0 and up to 360 degrees, counter-clockwise: 350 to 10 gives -340, then
    // 20, and equal angles give a full turn.
    double turn = std::fmod((a2_deg - a1_deg) * kPi / 180.0, 2 * kPi);
    if (turn <= 0) turn += 2 * kPi;
    auto place = [&](std::pair<double, double> o, double t) {
        return P3{centre.x + (r + o.first) * std::cos(t), centre.y + (r + o.first) * std::sin(t), centre.z + o.second};
    };
    std::vector<P3> start, end;
    for (const auto& o : profile) {
        start.push_back(place(o, a1));
        end.push_back(place(o, a1 + turn));
    }
    for (std::size_t k = 0; k < profile.size(); ++k) {
        // The profile keeps its shape round the arc, so the corners of the start outline serve for
        // the whole path.
        if (!corner(start, k)) continue;
        const int segments = std::max(2, static_cast<int>(std::ceil(turn / (2 * kPi) * kCircleSegments)));
        std::vector<Point> along;
        for (int s = 0; s <= segments; ++s) along.push_back(project(place(profile[k], a1 + turn * s / segments)));
        out.push_back(std::move(along));
    }
    out.push_back(seen(start, true));
    out.push_back(seen(end, true));
    return out;
}

Polylines loops(std::span<const float> x, std::span<const float> y, std::span<const float> z,
                std::span<const int32_t> starts)
{
    const std::size_t n = std::min({x.size(), y.size(), z.size()});
    // Loop k runs from point from[k] to from[k + 1] - 1 (counted from 1).
    std::vector<std::size_t> from{1};
    for (const int32_t s : starts) {
        // Starts must rise and may reach n + 1, which ends the last loop: 5 and 9 split eight
        // points into 1 to 4 and 5 to 8. The start of the first loop is implied. The sign is
        // tested before the cast, which would make a negative huge.
        if (s <= 0 || static_cast<std::size_t>(s) <= from.back() || static_cast<std::size_t>(s) - 1 > n) return {};
        from.push_back(static_cast<std::size_t>(s));
    }
    Polylines out;
    for (std::size_t k = 0; k + 1 < from.size(); ++k) {
        std::vector<P3> loop;
        for (std::size_t i = from[k]; i < from[k + 1]; ++i) loop.push_back({x[i - 1], y[i - 1], z[i - 1]});
        if (std::any_of(loop.begin(), loop.end(), [](P3 p) { return !finite(p); })) return {};
        out.push_back(seen(loop, true));
    }
    return out;
}

Polylines sloped(const std::vector<P3>& first, const std::vector<P3>& second)
{
    Polylines out;
    if (!first.empty()) out.push_back(seen(first, true));
    if (!second.empty()) out.push_back(seen(second, true));
    if (second.empty()) return out;
    const auto plan_distance = [](P3 a, P3 b) { return std::hypot(a.x - b.x, a.y - b.y); };
    for (std::size_t k = 0; k < first.size(); ++k) {
        if (!corner(first, k)) continue;
        // Nearest in plan with height ignored, so the two outlines may differ in their number of
        // points, and several corners may share one point of second.
        const auto nearest = std::min_element(second.begin(), second.end(), [&](P3 a, P3 b) {
            return plan_distance(a, first[k]) < plan_distance(b, first[k]);
        });
        out.push_back({project(first[k]), project(*nearest)});
    }
    return out;
}

}  // namespace solid
