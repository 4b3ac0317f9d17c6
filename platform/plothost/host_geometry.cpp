// The stand-in host's geometry operations: argument conversion around the
// services of services.h.  Operations whose result the callers do not pin
// down are noted in the event log and leave their results empty.
#include "plothost/plothost.h"
#include "plothost/services.h"

#include <algorithm>
#include <span>

namespace {

// Copies the caller's floats into the double coordinates the services take, so a later write to an
// output that is also an input cannot disturb the calculation.
svc::Point pt(float x, float y) { return {x, y}; }

float f(double v) { return static_cast<float>(v); }

// The first n values of an array the caller hands in (none when n <= 0).
template <class T>
std::span<T> first(T* a, int32_t n)
{
    // The test on n comes before the cast, since a negative count would turn into a huge
    // std::size_t. The span views the caller's own memory, so a write through it reaches the
    // caller.
    return a == nullptr || n <= 0 ? std::span<T>{} : std::span<T>(a, static_cast<std::size_t>(n));
}

// The count of `hits`; its points replace the caller's two points when there
// are any.
int32_t hand_back(const svc::CircleHits& hits, float& x1, float& y1, float& x2, float& y2)
{
    // A negative count goes back unchanged and the caller's coordinates keep their values.
    if (hits.count < 0) return hits.count;
    x1 = f(hits.p1.x);
    y1 = f(hits.p1.y);
    x2 = f(hits.p2.x);
    y2 = f(hits.p2.y);
    return hits.count;
}

}  // namespace

void PlotHost::ANGLE(float& angle, const float& x1, const float& y1, const float& x2, const float& y2)
{
    angle = f(svc::direction_deg(pt(x1, y1), pt(x2, y2)));
}

float PlotHost::DIST(const float& x1, const float& y1, const float& x2, const float& y2)
{
    return f(svc::distance(pt(x1, y1), pt(x2, y2)));
}

void PlotHost::POLARPT(const float& x0, const float& y0, const float& angle, const float& dist, float& x, float& y)
{
    const svc::Point p = svc::polar_point(pt(x0, y0), angle, dist);
    x = f(p.x);
    y = f(p.y);
}

void PlotHost::SEGINTERSECT(const float& x1, const float& y1, const float& x2, const float& y2, const float& x3,
                            const float& y3, const float& x4, const float& y4, const float& tol, float& x, float& y,
                            int32_t& on1, int32_t& on2)
{
    const svc::LineHit hit = svc::intersect_lines(pt(x1, y1), pt(x2, y2), pt(x3, y3), pt(x4, y4), tol);
    // Both codes are handed out before the test, so the caller sees a negative on1 even though x
    // and y then stay as they were.
    on1 = hit.on1;
    on2 = hit.on2;
    if (hit.on1 < 0) return;
    x = f(hit.p.x);
    y = f(hit.p.y);
}

void PlotHost::LINEINTERSECT(const float& x1, const float& y1, const float& x2, const float& y2, const float& x3,
                             const float& y3, const float& x4, const float& y4, const float& tol, float& x, float& y,
                             int32_t& code, int32_t& flag)
{
    // A negative code means, as on1 does there, that x and y were not written.
    SEGINTERSECT(x1, y1, x2, y2, x3, y3, x4, y4, tol, x, y, code, flag);
}

void PlotHost::ARCLINEX(const float& xc, const float& yc, const float& r, const float& /*a1*/, const float& /*a2*/,
                        float& x1, float& y1, float& x2, float& y2, const float& tol, int32_t& count)
{
    // The coordinates carry the line's two points in and the hits out, so a caller that still
    // needs the line must keep a copy. The arc's angles are not passed on: a hit counts anywhere
    // on the full circle.
    count = hand_back(svc::circle_line(pt(xc, yc), r, pt(x1, y1), pt(x2, y2), tol), x1, y1, x2, y2);
}

void PlotHost::ARCARCX(float& x1, float& y1, const float& r1, const float& /*a1*/, const float& /*a2*/, float& x2,
                       float& y2, const float& r2, const float& /*b1*/, const float& /*b2*/, const float& tol,
                       int32_t& code)
{
    // The hits overwrite the two centres, while the radii stay. Neither arc's angles are used, so
    // a hit may lie outside both arcs.
    code = hand_back(svc::circle_circle(pt(x1, y1), r1, pt(x2, y2), r2, tol), x1, y1, x2, y2);
}

void PlotHost::FOOTPOINT(float& dist, float& x1, float& y1, const float& x2, const float& y2, const float& px,
                         const float& py)
{
    const svc::Foot foot = svc::foot_point(pt(x1, y1), pt(x2, y2), pt(px, py));
    // The foot replaces the line's first point. A caller measuring several points against one line
    // has to set (x1, y1) again each time, since the foot may fall on (x2, y2) and leave no line.
    dist = f(foot.dist);
    x1 = f(foot.p.x);
    y1 = f(foot.p.y);
}

void PlotHost::PTINPOLY(const int32_t& n, const float* x, const float* y, const float& px, const float& py,
                        int32_t& inside)
{
    inside = svc::inside_polygon(first(x, n), first(y, n), pt(px, py)) ? 1 : 0;
}

void PlotHost::PTINPOLY2(const int32_t& n, const float* x, const float* y, const float& px, const float& py,
                         int32_t& inside)
{
    PTINPOLY(n, x, y, px, py, inside);
}

void PlotHost::RECTCORNERS(const float& xc, const float& yc, const float& width, const float& height,
                           const float& angle, int32_t& n, float* x, float* y)
{
    // On entry n is the room in x and y, on return the number of corners written: with n = 3 the
    // arrays stay untouched and n becomes 0.
    if (n < 4 || x == nullptr || y == nullptr) {
        n = 0;
        return;
    }
    svc::Point corners[4];
    // The angle is handed on unconverted, in radians; COLOUTLINE turns its degrees into radians
    // before the same call.
    svc::rect_corners(pt(xc, yc), width, height, angle, corners);
    for (int k = 0; k < 4; ++k) {
        x[k] = f(corners[k].x);
        y[k] = f(corners[k].y);
    }
    n = 4;
}

void PlotHost::OFFSETLINE(const float& x1, const float& y1, const float& x2, const float& y2, float& x1p, float& y1p,
                          float& x2p, float& y2p, const float& dist, const int32_t& side)
{
    const svc::Segment s = svc::offset_line({pt(x1, y1), pt(x2, y2)}, dist, side);
    x1p = f(s.a.x);
    y1p = f(s.a.y);
    x2p = f(s.b.x);
    y2p = f(s.b.y);
}

void PlotHost::OFFSETPOLY(int32_t& n, float* x, float* y, const float& tol, const float& dist)
{
    // The old vertex count goes in and the new one comes back in n; the service works on the
    // caller's arrays, not on a copy.
    n = svc::offset_polygon(n, x, y, tol, dist);
}

void PlotHost::CLEANPOLY(int32_t& n, float* x, float* y, const float& tol)
{
    n = svc::clean_polygon(n, x, y, tol);
}

void PlotHost::POLYMEASURE(const int32_t& n, const float* x, const float* y, float& a, float& /*b*/, float& /*c*/)
{
    // Only a is written; b and c keep what the caller had in them.
    a = f(svc::polygon_area(first(x, n), first(y, n)));
}

void PlotHost::RAFTSOLID3(const int32_t& n, const float* x, const float* y, float& px, float& py)
{
    if (n <= 0 || x == nullptr || y == nullptr) return;
    const svc::Point p = svc::point_inside(first(x, n), first(y, n));
    px = f(p.x);
    py = f(p.y);
}

float PlotHost::MAXVAL(const int32_t& n, const float* a)
{
    const std::span<const float> v = first(a, n);
    // The end iterator of an empty span must not be dereferenced, so no values give 0, which the
    // caller cannot tell from a true maximum of 0.
    return v.empty() ? 0.0f : *std::max_element(v.begin(), v.end());
}

float PlotHost::MINVAL(const int32_t& n, const float* a)
{
    const std::span<const float> v = first(a, n);
    return v.empty() ? 0.0f : *std::min_element(v.begin(), v.end());
}

// t is not limited to 0..1: with a = 10 and b = 20, t = 0.25 gives 12.5 and t = 1.5 runs on to 25.
float PlotHost::LERP(const float& a, const float& b, const float& t) { return a + (b - a) * t; }

void PlotHost::SWAP(float& a, float& b) { std::swap(a, b); }

// Reorders the caller's array in place, largest first: 3, 9, 5 becomes 9, 5, 3.
void PlotHost::SORTINTS(const int32_t& n, int32_t* v) { svc::sort_descending(first(v, n)); }

void PlotHost::STEPSIZES(const float& code, float& a, float& b)
{
    const svc::StepSizes s = svc::step_sizes(code);
    a = static_cast<float>(s.a);
    b = static_cast<float>(s.b);
}
