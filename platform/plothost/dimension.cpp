/*
 * Lays out one linear dimension as plain segments and one centred text. The dimension line is
 * placed first, because extension lines, ticks and text all take their position and direction from
 * it. The result goes back by value, with the text's runs empty and flags telling whether the
 * centred place may stand.
 */
#include "plothost/dimension.h"

#include <cmath>
#include <numbers>

namespace {

Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
Point operator*(Point a, double k) { return {a.x * k, a.y * k}; }
double length(Point a) { return std::hypot(a.x, a.y); }
Point left_normal(Point d) { return {-d.y, d.x}; }

// The fallback avoids a division by zero, so coinciding points still give a direction.
Point unit_or(Point v, Point fallback)
{
    const double len = length(v);
    return len > 0.0 ? v * (1.0 / len) : fallback;
}

struct DimLine {
    Point q1, q2;  // ends of the dimension line
    Point d;       // unit direction from q1 to q2
};

DimLine place_line(const std::array<double, kDimSizes>& s, Point p1, Point p2, int alignment)
{
    if (alignment == 1) {
        const Point q1{p1.x, s[3]}, q2{p2.x, s[3]};
        return {q1, q2, unit_or(q2 - q1, {1.0, 0.0})};
    }
    if (alignment == 2) {
        const Point q1{s[3], p1.y}, q2{s[3], p2.y};
        return {q1, q2, unit_or(q2 - q1, {0.0, 1.0})};
    }
    const Point d = unit_or(p2 - p1, {1.0, 0.0});
    // The negated left normal points right of P1 to P2: from (0,0) to (10,0), a size of 5 puts the
    // line at y = -5.
    const Point shift = left_normal(d) * -s[3];
    return {p1 + shift, p2 + shift, d};
}

// Extension line and tick of one end, unless the end is open.
void add_end(DimensionParts& parts, Point p, Point q, const DimLine& line, double gap, double overrun, double tick)
{
    if (overrun < 0.0) return;
    const Point towards = q - p;
    // A point no further from the line than the gap gets no extension line, but still its tick.
    if (length(towards) > gap) {
        const Point e = unit_or(towards, {0.0, 0.0});
        parts.lines.push_back({p + e * gap, q + e * overrun});
    }
    const Point slash = (line.d + left_normal(line.d)) * tick;
    parts.lines.push_back({q - slash, q + slash});
}

// The text centred above the line, turned to read from the left or from
// below.
void place_text(DimensionParts& parts, const DimLine& line)
{
    TextShape& t = parts.text;
    // The tolerance lets a line a rounding error off vertical count as vertical; one pointing down
    // is then read upwards, at 90 degrees.
    const bool reversed = line.d.x < -1e-9 || (std::fabs(line.d.x) <= 1e-9 && line.d.y < 0.0);
    const Point read = reversed ? line.d * -1.0 : line.d;
    t.angle = std::atan2(read.y, read.x) * 180.0 / std::numbers::pi;
    t.halign = 2;
    t.valign = 1;
    t.at = (line.q1 + line.q2) * 0.5 + left_normal(read) * dimension_text_gap(t.height);
}

}  // namespace

DimensionParts layout_dimension(const std::array<double, kDimSizes>& s, Point p1, Point p2, int code)
{
    const int alignment = code % 10;
    // Code 102 gives alignment 2 and shift 1: a text that does not fit, first end preferred.
    const int shift = (code / 100) % 10;
    const DimLine line = place_line(s, p1, p2, alignment);

    DimensionParts parts;
    parts.lines.push_back({line.q1, line.q2});
    add_end(parts, p1, line.q1, line, s[4], s[5], s[2]);
    add_end(parts, p2, line.q2, line, s[7], s[8], s[2]);
    parts.text.char_width = s[0];
    parts.text.height = s[1];
    // Needs the text height set above, since the gap comes from it.
    place_text(parts, line);
    parts.line = {line.q1, line.q2};
    parts.tick = s[2];
    parts.fits = shift != 1 && shift != 2 && shift != 4 && shift != 8;
    parts.preferred_end = shift == 1 || shift == 2 ? shift : 0;
    return parts;
}
