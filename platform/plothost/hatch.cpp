/*
 * Cuts parallel hatch lines to a rectangle or a polygon and returns the pieces as point pairs. The
 * rectangle case solves x - y = c directly; the polygon case turns the outline into axes across
 * and along the lines, cuts it there and turns the pieces back. A pattern number yields angles and
 * a spacing, and each polygon pass takes one angle.
 */
#include "plothost/hatch.h"

#include <algorithm>
#include <cmath>
#include <numbers>

std::vector<std::array<Point, 2>> hatch_lines(Point c1, Point c2, double spacing)
{
    std::vector<std::array<Point, 2>> lines;
    const double xmin = std::min(c1.x, c2.x), xmax = std::max(c1.x, c2.x);
    const double ymin = std::min(c1.y, c2.y), ymax = std::max(c1.y, c2.y);
    const double span = (xmax - ymin) - (xmin - ymax);
    if (!(span > 0.0) || !(spacing > 0.0)) return lines;
    spacing = std::max(spacing, span / kMaxHatchLines);
    // Starting one step in skips the corner, where a line has no length: a 10 by 10 square at the
    // origin with spacing 5 takes c = -5, 0 and 5.
    for (double c = xmin - ymax + spacing; c < xmax - ymin; c += spacing) {
        const double a = std::max(xmin, ymin + c), b = std::min(xmax, ymax + c);
        if (b > a) lines.push_back({Point{a, a - c}, Point{b, b - c}});
    }
    return lines;
}

PolygonHatch polygon_hatch(int pattern, double scale)
{
    PolygonHatch h;
    if (pattern <= 0 || !(scale > 0.0)) return h;
    static constexpr double kAngles[6] = {45.0, 135.0, 0.0, 45.0, 60.0, 120.0};
    const int family = pattern % 6;
    h.angles.push_back(kAngles[family]);
    if (family == 3) h.angles.push_back(135.0);
    // Pattern 9 is family 3, a cross hatch, at 3 x scale.
    h.spacing = (2 + (pattern / 6) % 3) * scale;
    return h;
}

std::vector<std::array<Point, 2>> polygon_hatch_lines(const std::vector<Point>& polygon, double angle,
                                                      double spacing)
{
    std::vector<std::array<Point, 2>> lines;
    if (polygon.size() < 3 || !(spacing > 0.0)) return lines;
    // u across the lines, v along them.
    const double a = angle * std::numbers::pi / 180.0, c = std::cos(a), s = std::sin(a);
    std::vector<Point> uv;
    double umin = 0.0, umax = 0.0;
    for (std::size_t k = 0; k < polygon.size(); ++k) {
        const Point q{-polygon[k].x * s + polygon[k].y * c, polygon[k].x * c + polygon[k].y * s};
        umin = k == 0 ? q.x : std::min(umin, q.x);
        umax = k == 0 ? q.x : std::max(umax, q.x);
        uv.push_back(q);
    }
    if (!(umax > umin)) return lines;
    spacing = std::max(spacing, (umax - umin) / kMaxHatchLines);
    std::vector<double> cuts;
    // Lines that would run along an edge (within rounding of the turn) are
    // left out.
    const double slack = 1e-9 * (umax - umin);
    // Lines sit on multiples of the spacing, not at offsets from the polygon's edge: umin 3 with
    // spacing 2 starts at 4.
    for (double u = std::floor((umin + slack) / spacing) * spacing + spacing; u < umax - slack; u += spacing) {
        cuts.clear();
        for (std::size_t k = 0; k < uv.size(); ++k) {
            const Point p = uv[k], q = uv[(k + 1) % uv.size()];
            // This also drops edges parallel to the line, so the division below is never by zero,
            // and keeps the number of cuts even.
            if ((p.x <= u) == (q.x <= u)) continue;  // the edge does not cross u (half-open)
            cuts.push_back(p.y + (u - p.x) / (q.x - p.x) * (q.y - p.y));
        }
        std::sort(cuts.begin(), cuts.end());
        // Sorted cuts 1, 4, 6, 9 give pieces 1 to 4 and 6 to 9, so one line can yield several.
        for (std::size_t k = 0; k + 1 < cuts.size(); k += 2) {
            const double v1 = cuts[k], v2 = cuts[k + 1];
            if (!(v2 > v1)) continue;
            lines.push_back({Point{-u * s + v1 * c, u * c + v1 * s}, Point{-u * s + v2 * c, u * c + v2 * s}});
        }
    }
    return lines;
}
