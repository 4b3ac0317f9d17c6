// Pens, primitives, texts and dimensions of the stand-in host: each lands in
// the open drawing of the canvas.
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "plothost/canvas.h"
#include "plothost/dimension.h"
#include "plothost/hatch.h"
#include "plothost/host_fields.h"
#include "plothost/plothost.h"
#include "plothost/services.h"
#include "plothost/text_runs.h"

namespace {

// Largest point count taken from one call, and the longest dash pattern.
constexpr int32_t kMaxPoints = 100000;
constexpr int32_t kMaxDashes = 16;

std::vector<Point> points(int32_t n, const float* x, const float* y)
{
    std::vector<Point> out;
    if (n <= 0 || n > kMaxPoints || x == nullptr || y == nullptr) return out;
    out.reserve(static_cast<std::size_t>(n));
    for (int32_t i = 0; i < n; ++i) out.push_back({x[i], y[i]});
    return out;
}

void draw_text(Canvas& canvas, TextKind kind, int32_t nchar, const char* text, int text_len, TextShape shape)
{
    shape.runs = split_text(text, used_length(nchar, text_len), kind);
    canvas.text(std::move(shape));
}

}  // namespace

void PlotHost::SETPEN(int32_t& layer, int32_t& ltype, int32_t& width, int32_t& colour, int32_t& tag)
{
    if (layer == kReadPenLayer) {
        const Pen& pen = canvas_->pen();
        layer = pen.layer;
        ltype = pen.ltype;
        width = pen.width;
        colour = pen.colour;
        tag = pen.tag;
        return;
    }
    canvas_->set_pen({layer, ltype, width, colour, tag});
}

void PlotHost::SETCOLOR(const int32_t& colour) { canvas_->set_colour(colour); }

void PlotHost::DEFLTYPE(const int32_t& ltype, const int32_t& n, const float* pattern)
{
    if (n <= 0 || n > kMaxDashes || pattern == nullptr) return;
    canvas_->define_line_type(ltype, std::vector<double>(pattern, pattern + n));
}

void PlotHost::SETWINDOW(const float&, const float&, const int32_t&, const float& scale)
{
    canvas_->set_scale(scale);
}

// The page is fitted to what is drawn, so where the origin lies changes
// nothing on it.
void PlotHost::SETORIGIN(const float&, const float&) {}

void PlotHost::LINE(const float& x1, const float& y1, const float& x2, const float& y2)
{
    canvas_->polyline({{x1, y1}, {x2, y2}}, false);
}

void PlotHost::POLYLINE(const int32_t& n, const float* x, const float* y) { canvas_->polyline(points(n, x, y), false); }

void PlotHost::RECT(const float& x1, const float& y1, const float& x2, const float& y2, const int32_t& mode)
{
    std::vector<Point> corners{{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}};
    if (mode == 1)
        canvas_->polygon(std::move(corners));
    else
        canvas_->polyline(std::move(corners), true);
}

void PlotHost::ARC(const float& xc, const float& yc, const float& r, const float& a1, const float& a2)
{
    canvas_->arc({xc, yc}, r, a1, a2);
}

void PlotHost::CIRCLE(const float& xc, const float& yc, const float& r) { canvas_->circle({xc, yc}, r, false); }

// Mode 1 fills the circle (bar dots, pile symbols); any other mode (the
// round columns of the plan, mode 2) draws its outline, so that the label
// written inside stays legible.
void PlotHost::DISC(const float& xc, const float& yc, const float& r, const int32_t& mode)
{
    canvas_->circle({xc, yc}, r, mode == 1);
}

void PlotHost::FILLPOLY(const int32_t& n, const float* x, const float* y, const int32_t&)
{
    canvas_->polygon(points(n, x, y));
}

// A circle of diameter `size` with a cross through it, turned by `angle`.
void PlotHost::FIGURE(const float& x, const float& y, const float& angle, const float& size)
{
    const double r = 0.5 * std::fabs(size);
    const double a = angle * std::numbers::pi / 180.0;
    const double dx = r * std::cos(a), dy = r * std::sin(a);
    canvas_->circle({x, y}, r, false);
    canvas_->polyline({{x - dx, y - dy}, {x + dx, y + dy}}, false);
    canvas_->polyline({{x + dy, y - dx}, {x - dy, y + dx}}, false);
}

// A point flagged 1 is the middle of an arc through its two neighbours
// (services.h, arc_polyline).  One point is a circle: centre point 1,
// diameter x(2).
void PlotHost::ARCPOLY(const int32_t& n, const float* x, const float* y, const int32_t* flags, const int32_t&)
{
    if (n == 1 && x != nullptr && y != nullptr) {
        canvas_->circle({x[0], y[0]}, 0.5 * x[1], false);
        return;
    }
    if (n <= 0 || n > kMaxPoints || x == nullptr || y == nullptr) return;
    const auto size = static_cast<std::size_t>(n);
    std::vector<Point> out;
    for (const svc::Point& p : svc::arc_polyline({x, size}, {y, size}, flags)) out.push_back({p.x, p.y});
    canvas_->polyline(std::move(out), false);
}

// A raft outline is closed; a vertex with a radius ends an arc of that
// radius from the vertex before it, counter-clockwise when the radius is
// positive (the shorter of the two arcs through both points).
void PlotHost::RAFTOUTLINE(const int32_t& n, const float* x, const float* y, const float* radii, const int32_t&)
{
    const std::vector<Point> corners = points(n, x, y);
    if (radii == nullptr || corners.size() < 2) {
        canvas_->polyline(corners, true);
        return;
    }
    constexpr int kArcSteps = 16;
    std::vector<Point> outline;
    for (std::size_t k = 0; k < corners.size(); ++k) {
        const Point a = corners[(k + corners.size() - 1) % corners.size()], b = corners[k];
        const double r = radii[k], half = 0.5 * std::hypot(b.x - a.x, b.y - a.y);
        if (r != 0.0 && std::isfinite(r) && half > 0.0 && std::fabs(r) >= half) {
            // The centre lies on the chord's left for a counter-clockwise arc.
            const double side = r > 0 ? 1.0 : -1.0, h = std::sqrt(r * r - half * half);
            const Point mid{(a.x + b.x) / 2, (a.y + b.y) / 2};
            const Point c{mid.x - side * h * (b.y - a.y) / (2 * half), mid.y + side * h * (b.x - a.x) / (2 * half)};
            const double t1 = std::atan2(a.y - c.y, a.x - c.x);
            double sweep = std::atan2(b.y - c.y, b.x - c.x) - t1;
            while (sweep * side < 0) sweep += side * 2.0 * std::numbers::pi;
            for (int s = 1; s < kArcSteps; ++s) {
                const double t = t1 + sweep * s / kArcSteps;
                outline.push_back({c.x + std::fabs(r) * std::cos(t), c.y + std::fabs(r) * std::sin(t)});
            }
        }
        outline.push_back(b);
    }
    canvas_->polyline(outline, true);
}

// The module draws the footing's four sides itself right after this call;
// the stand-in host keeps the name angle as it is.
void PlotHost::FOOTOUTLINE(const int32_t&, const float*, const float*, const float&, const float&, float&)
{
    note("FOOTOUTLINE");
}

void PlotHost::HATCHRECT(const float& x1, const float& y1, const float& x2, const float& y2, const int32_t&)
{
    canvas_->hatch({x1, y1}, {x2, y2});
}

// The hatch lines inside the polygon, in the colour given; the pen's own
// colour stays as it was.
void PlotHost::HATCHPOLY(const int32_t& n, const float* x, const float* y, const int32_t& pattern,
                         const float& scale, const int32_t& colour)
{
    const std::vector<Point> outline = points(n, x, y);
    const PolygonHatch look = polygon_hatch(pattern, scale);
    const int32_t pen_colour = canvas_->pen().colour;
    canvas_->set_colour(colour);
    for (const double angle : look.angles)
        for (const auto& [a, b] : polygon_hatch_lines(outline, angle, look.spacing)) canvas_->polyline({a, b}, false);
    canvas_->set_colour(pen_colour);
}

void PlotHost::TEXT(const int32_t& nchar, const char* text, int text_len, const float& x, const float& y,
                    const float& width, const float& height, const int32_t& halign, const int32_t& valign,
                    const float& angle)
{
    draw_text(*canvas_, TextKind::single_byte, nchar, text, text_len,
              {{x, y}, height, width, halign, valign, angle, {}});
}

void PlotHost::HZTEXT(const int32_t& nchar, const char* text, int text_len, const float& x, const float& y,
                      const float& width, const float& height, const int32_t& halign, const int32_t& valign,
                      const float& angle)
{
    draw_text(*canvas_, TextKind::double_byte, nchar, text, text_len,
              {{x, y}, height, width, halign, valign, angle, {}});
}

// The size record and the placement code say all of the layout
// (dimension.h); the angle, offset and reach that follow the points repeat
// what the record holds.
void PlotHost::DIMLINE(const int32_t& nchar, const char* text, int text_len, const float* sizes, const float& x1,
                       const float& y1, const float& x2, const float& y2, const float&, const float&,
                       const int32_t&, const int32_t& code)
{
    if (sizes == nullptr) return;
    std::array<double, kDimSizes> s{};
    for (int i = 0; i < kDimSizes; ++i) {
        if (!std::isfinite(sizes[i])) return;
        s[static_cast<std::size_t>(i)] = sizes[i];
    }
    canvas_->dimension(layout_dimension(s, {x1, y1}, {x2, y2}, code),
                       split_text(text, used_length(nchar, text_len), TextKind::double_byte));
}
