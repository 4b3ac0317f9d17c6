#include "plothost/dimension_texts.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <variant>

#include "plothost/text_layout.h"

namespace {

using Quad = std::array<Point, 4>;
using Segment = std::array<Point, 2>;

Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
Point operator*(Point a, double k) { return {a.x * k, a.y * k}; }
double dot(Point a, Point b) { return a.x * b.x + a.y * b.y; }
double cross(Point a, Point b) { return a.x * b.y - a.y * b.x; }
double length(Point a) { return std::hypot(a.x, a.y); }
Point left_normal(Point d) { return {-d.y, d.x}; }

// Texts closer than this part of the text height read as one.
constexpr double kClearance = 0.2;

// Whether two quads come closer than `margin`: no edge normal of either
// separates them by that much.
bool too_close(const Quad& a, const Quad& b, double margin)
{
    for (const Quad* q : {&a, &b}) {
        for (std::size_t k = 0; k < 4; ++k) {
            const Point edge = (*q)[(k + 1) % 4] - (*q)[k];
            const double len = length(edge);
            if (len <= 0.0) continue;
            const Point axis = left_normal(edge) * (1.0 / len);
            double amin = dot(a[0], axis), amax = amin, bmin = dot(b[0], axis), bmax = bmin;
            for (std::size_t i = 1; i < 4; ++i) {
                amin = std::min(amin, dot(a[i], axis));
                amax = std::max(amax, dot(a[i], axis));
                bmin = std::min(bmin, dot(b[i], axis));
                bmax = std::max(bmax, dot(b[i], axis));
            }
            if (bmin - amax >= margin || amin - bmax >= margin) return false;
        }
    }
    return true;
}

// A place for a text: where it stands and the lines that lead to it.
struct Place {
    TextShape text;
    std::vector<Segment> lines;
};

// The frame of a dimension line: its direction, the reading direction and
// the side its text stands on.
struct Frame {
    Point d, read, above;
    double gap;
};

Frame frame_of(const DimensionLine& line, double height)
{
    const Point v = line.q2 - line.q1;
    const double len = length(v);
    const Point d = len > 0.0 ? v * (1.0 / len) : Point{1.0, 0.0};
    const bool reversed = d.x < -1e-9 || (std::fabs(d.x) <= 1e-9 && d.y < 0.0);
    const Point read = reversed ? d * -1.0 : d;
    return {d, read, left_normal(read), dimension_text_gap(height)};
}

// Whether another dimension line runs on from `end` of `line` along it.
bool continued(const DimensionLine& line, Point end, const std::vector<DimensionLine>& lines, double tolerance)
{
    const Point v = line.q2 - line.q1;
    for (const DimensionLine& other : lines) {
        if (other.q1.x == line.q1.x && other.q1.y == line.q1.y && other.q2.x == line.q2.x && other.q2.y == line.q2.y)
            continue;  // the dimension itself
        const Point w = other.q2 - other.q1;
        const bool parallel = std::fabs(cross(v, w)) <= 1e-6 * length(v) * length(w);
        const bool meets = length(other.q1 - end) <= tolerance || length(other.q2 - end) <= tolerance;
        if (parallel && meets && length(w) > 0.0) return true;
    }
    return false;
}

// The text beyond `end`, reading away from it when it can, on the line
// carried on from the end to the text's far side.
Place beyond(const TextShape& text, double width, const Frame& f, Point end, Point outward, double tick)
{
    Place p{text, {}};
    const double start = 2.0 * tick + f.gap;
    p.text.at = end + outward * start + f.above * f.gap;
    p.text.halign = halign_running(dot(outward, f.read) > 0.0 ? 1 : -1);
    p.text.valign = 1;
    p.lines.push_back({end, end + outward * (start + width)});
    return p;
}

// The text on a leader from the middle of the line: out to `side` (+1 the
// text's side, -1 the other) and along `along` (+1 the reading direction,
// -1 back), `reach` long, then a shoulder under the text.
Place on_leader(const TextShape& text, double width, const Frame& f, const DimensionLine& line, int side,
                int along, double reach)
{
    Place p{text, {}};
    const Point mid = (line.q1 + line.q2) * 0.5;
    const Point elbow = mid + (f.above * side + f.read * along) * (reach * 0.7071);
    const Point shoulder_end = elbow + f.read * (along * width);
    p.text.at = elbow + f.above * (side * f.gap);
    p.text.halign = halign_running(along);
    p.text.valign = side > 0 ? 1 : 3;
    p.lines.push_back({mid, elbow});
    p.lines.push_back({elbow, shoulder_end});
    return p;
}

// Every place of a pending text, in order of preference.
std::vector<Place> places_of(const TextShape& text, const PendingDimensionText& pending,
                             const std::vector<DimensionLine>& lines)
{
    const double width = layout_text(text).width;
    const Frame f = frame_of(pending.line, text.height);
    struct End {
        Point at, outward;
        bool open;
        bool preferred;
    };
    const double tolerance = 0.05 * text.height;
    std::array<End, 2> ends{{
        {pending.line.q1, f.d * -1.0, !continued(pending.line, pending.line.q1, lines, tolerance), pending.preferred_end == 1},
        {pending.line.q2, f.d, !continued(pending.line, pending.line.q2, lines, tolerance), pending.preferred_end == 2},
    }};
    std::stable_sort(ends.begin(), ends.end(), [](const End& a, const End& b) {
        return a.open != b.open ? a.open : a.preferred && !b.preferred;
    });
    std::vector<Place> places;
    for (const End& end : ends) places.push_back(beyond(text, width, f, end.at, end.outward, pending.tick));
    for (const double reach : {1.5 * text.height, 3.0 * text.height})
        for (const int side : {1, -1})
            for (const int along : {1, -1}) places.push_back(on_leader(text, width, f, pending.line, side, along, reach));
    return places;
}

bool clear_of(const std::optional<Quad>& quad, const std::vector<Quad>& others, double margin)
{
    if (!quad) return true;
    return std::none_of(others.begin(), others.end(), [&](const Quad& o) { return too_close(*quad, o, margin); });
}

}  // namespace

void place_dimension_texts(Drawing& drawing, const std::vector<DimensionLine>& lines,
                           const std::vector<PendingDimensionText>& texts)
{
    std::vector<bool> pending(drawing.items.size(), false);
    for (const PendingDimensionText& t : texts) pending.at(t.item) = true;
    std::vector<Quad> placed;
    for (std::size_t i = 0; i < drawing.items.size(); ++i) {
        const auto* text = std::get_if<TextShape>(&drawing.items[i].shape);
        if (text == nullptr || pending[i]) continue;
        if (const std::optional<Quad> quad = ink_corners(*text)) placed.push_back(*quad);
    }
    for (const PendingDimensionText& t : texts) {
        Primitive& item = drawing.items[t.item];
        TextShape& text = std::get<TextShape>(item.shape);
        const std::vector<Place> places = places_of(text, t, lines);
        const double margin = kClearance * text.height;
        const auto chosen = std::find_if(places.begin(), places.end(),
                                         [&](const Place& p) { return clear_of(ink_corners(p.text), placed, margin); });
        const Place& place = chosen != places.end() ? *chosen : places.front();
        text = place.text;
        if (const std::optional<Quad> quad = ink_corners(text)) placed.push_back(*quad);
        const Style style = item.style;
        for (const Segment& s : place.lines) drawing.items.push_back({style, PathShape{{s[0], s[1]}, false, false}});
    }
}
