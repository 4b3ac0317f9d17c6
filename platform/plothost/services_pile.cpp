// The outline of a pile with arcs and the drawing of outlines with arc
// vertices (services.h).
#include <algorithm>
#include <cmath>
#include <numbers>

#include "plothost/services.h"

namespace svc {

namespace {

constexpr double kHalfPi = std::numbers::pi / 2.0;
// Segments of a drawn arc of a quarter turn.
constexpr int kArcSegmentsPerQuarter = 8;

// Turns local (u, v) by the angle whose cosine and sine are c and s, then moves it to centre.
struct Frame {
    Point centre;
    double c, s;
    Point at(double u, double v) const { return {centre.x + u * c - v * s, centre.y + u * s + v * c}; }
};

}  // namespace

// The arrays must hold 13 points in the style with arcs, three per corner and the closing one, and
// 4 * (kChordsPerCorner + 1) + 1 in the 3D style.
int pile_arc_outline(Point centre, double angle_rad, double a, double b, double c, int style, float* x, float* y,
                     int32_t* flags)
{
    const Frame f{centre, std::cos(angle_rad), std::sin(angle_rad)};
    // Held to half the shorter side so that hu and hv do not turn negative: sides 400 and 300 with
    // c 200 give r 150, hu 50 and hv 0.
    const double r = std::clamp(c, 0.0, 0.5 * std::min(std::fabs(a), std::fabs(b)));
    const double hu = 0.5 * std::fabs(a) - r, hv = 0.5 * std::fabs(b) - r;
    // Corner centres, counter-clockwise from (-, -), and the direction at
    // which each rounding starts.
    const Point corners[4] = {{-hu, -hv}, {hu, -hv}, {hu, hv}, {-hu, hv}};
    const double starts[4] = {std::numbers::pi, 1.5 * std::numbers::pi, 0.0, kHalfPi};
    const int pieces = style == kPileArcStyle3d ? kChordsPerCorner : 2;
    int n = 0;
    for (int k = 0; k < 4; ++k) {
        for (int j = 0; j <= pieces; ++j) {
            const double t = starts[k] + kHalfPi * j / pieces;
            const Point p = f.at(corners[k].x + r * std::cos(t), corners[k].y + r * std::sin(t));
            x[n] = static_cast<float>(p.x);
            y[n] = static_cast<float>(p.y);
            // Flags the middle of a corner's three points as lying on an arc. With r 0 the three
            // coincide and define no circle, so the flag stays 0.
            flags[n] = style != kPileArcStyle3d && j == 1 && r > 0.0 ? 1 : 0;
            ++n;
        }
    }
    x[n] = x[0];
    y[n] = y[0];
    flags[n] = 0;
    return n + 1;
}

std::vector<Point> arc_polyline(std::span<const float> x, std::span<const float> y, const int32_t* flags)
{
    const std::size_t n = std::min(x.size(), y.size());
    std::vector<Point> out;
    for (std::size_t k = 0; k < n; ++k) {
        const Point p{x[k], y[k]};
        // An arc needs a neighbour on both sides, so a flag on the first or last point is ignored.
        const bool middle = flags != nullptr && flags[k] == 1 && k > 0 && k + 1 < n;
        if (!middle) {
            out.push_back(p);
            continue;
        }
        const Point p0{x[k - 1], y[k - 1]}, p2{x[k + 1], y[k + 1]};
        // The circle through the three points.
        const double d = 2.0 * (p0.x * (p.y - p2.y) + p.x * (p2.y - p0.y) + p2.x * (p0.y - p.y));
        if (!(std::fabs(d) >= 1e-9)) {  // on a line, or not a number
            out.push_back(p);
            continue;
        }
        const double s0 = p0.x * p0.x + p0.y * p0.y, s1 = p.x * p.x + p.y * p.y, s2 = p2.x * p2.x + p2.y * p2.y;
        const Point m{(s0 * (p.y - p2.y) + s1 * (p2.y - p0.y) + s2 * (p0.y - p.y)) / d,
                      (s0 * (p2.x - p.x) + s1 * (p0.x - p2.x) + s2 * (p.x - p0.x)) / d};
        const double radius = distance(m, p0);
        const double a0 = std::atan2(p0.y - m.y, p0.x - m.x);
        // Three points counter-clockwise round the circle turn left.
        const double turn = d > 0.0 ? 1.0 : -1.0;
        // The difference can have the wrong sign across the cut of atan2: from 170 to -170 degrees
        // counter-clockwise it is -340, and adding a full turn gives 20.
        double sweep = (std::atan2(p2.y - m.y, p2.x - m.x) - a0) * turn;
        while (sweep <= 0.0) sweep += 2.0 * std::numbers::pi;
        const int segments = std::max(2, static_cast<int>(std::ceil(sweep / kHalfPi * kArcSegmentsPerQuarter)));
        // The arc's ends are left out because the neighbouring points are added on their own pass;
        // a sweep cut into 8 segments adds 7 points here.
        for (int j = 1; j < segments; ++j) {
            const double t = a0 + turn * sweep * j / segments;
            out.push_back({m.x + radius * std::cos(t), m.y + radius * std::sin(t)});
        }
    }
    return out;
}

}  // namespace svc
