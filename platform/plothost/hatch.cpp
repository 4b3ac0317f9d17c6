#include "plothost/hatch.h"

#include <algorithm>

std::vector<std::array<Point, 2>> hatch_lines(Point c1, Point c2, double spacing)
{
    std::vector<std::array<Point, 2>> lines;
    const double xmin = std::min(c1.x, c2.x), xmax = std::max(c1.x, c2.x);
    const double ymin = std::min(c1.y, c2.y), ymax = std::max(c1.y, c2.y);
    const double span = (xmax - ymin) - (xmin - ymax);
    if (!(span > 0.0) || !(spacing > 0.0)) return lines;
    spacing = std::max(spacing, span / kMaxHatchLines);
    for (double c = xmin - ymax + spacing; c < xmax - ymin; c += spacing) {
        const double a = std::max(xmin, ymin + c), b = std::min(xmax, ymax + c);
        if (b > a) lines.push_back({Point{a, a - c}, Point{b, b - c}});
    }
    return lines;
}
