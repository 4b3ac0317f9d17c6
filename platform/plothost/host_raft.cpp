// The stand-in host's raft-outline services: the arc centre of a grid line,
// the corner where two offset edges meet, and the tidying of a raft outline.
//
// Conventions, as the raft outlines rely on them:
//  - NODENEIGHBORS(line G, node, centre, v, arcs, index): arcs and index are
//    CJAN's arc data and per-grid-line index (both 1-based).  With
//    i = index(G): when arcs(i) < 0, G is an arc whose centre node is
//    arcs(i + 1), and v = 1; otherwise centre = 0 and v = 0.  A grid line or
//    an index outside CJAN's tables counts as straight.  node is left as it is.
//  - JOINTCORNER(edge1, edge2, code, corner, flag): each edge is eight REALs:
//    x1, y1, x2, y2 of the member's line from its end 1 to its end 2, the
//    offset d, an arc flag (0 straight, 1 arc), and the arc centre xc, yc.  A
//    straight edge is moved by d to the left of its direction; an arc keeps
//    its centre and takes the radius |end 1 - centre| + d; sides that are
//    already offset (the component outlines) come with d = 0.  The units
//    digit of code names the end of edge 1 at the joint, the tens digit that
//    of edge 2.
//    corner = the two moved end points of edge 1 (x1, y1, x2, y2), where the
//    end at the joint is replaced by the meeting point of the two moved edges
//    (the intersection nearest that end); flag = 0.  When the moved edges do
//    not meet (parallel lines, circles apart) that end stays the moved end
//    point of edge 1 and flag = 1.
//  - REBUILDOUTLINE(n, x, y, s, tag, m, xr, yr, tagr): keeps every point
//    (m = n, so the caller's radii stay in step) and gives a point that lies
//    within 5 mm of the next one that point's tag, so that the caller's merge
//    of equal-tagged neighbours drops the duplicate.
#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "plothost/plothost.h"
#include "shared/model_limits.h"

namespace {

struct Vec {
    double x, y;
};

Vec operator+(Vec a, Vec b) { return {a.x + b.x, a.y + b.y}; }
Vec operator-(Vec a, Vec b) { return {a.x - b.x, a.y - b.y}; }
Vec operator*(Vec a, double k) { return {a.x * k, a.y * k}; }
double Dot(Vec a, Vec b) { return a.x * b.x + a.y * b.y; }
double Cross(Vec a, Vec b) { return a.x * b.y - a.y * b.x; }
double Length(Vec a) { return std::hypot(a.x, a.y); }

constexpr double kTiny = 1e-9;

// An edge after its offset: a line through a and b, or a circle.
struct MovedEdge {
    bool arc;
    Vec a, b;      // moved end points
    Vec centre;
    double radius;
};

MovedEdge Move(const float* e)
{
    const Vec p1{e[0], e[1]};
    const Vec p2{e[2], e[3]};
    const double d = e[4];
    if (e[5] != 0.0f) {
        const Vec c{e[6], e[7]};
        const double r = Length(p1 - c) + d;
        const auto out = [&](Vec p) {
            const double l = Length(p - c);
            return l > kTiny ? c + (p - c) * (r / l) : p;
        };
        return {true, out(p1), out(p2), c, r};
    }
    const Vec dir = p2 - p1;
    const double l = Length(dir);
    const Vec left = l > kTiny ? Vec{-dir.y / l, dir.x / l} : Vec{0.0, 0.0};
    return {false, p1 + left * d, p2 + left * d, {}, 0.0};
}

std::vector<Vec> LineLine(const MovedEdge& e, const MovedEdge& f)
{
    const Vec r = e.b - e.a;
    const Vec s = f.b - f.a;
    const double den = Cross(r, s);
    if (std::fabs(den) <= kTiny * Length(r) * Length(s) || Length(r) <= kTiny || Length(s) <= kTiny) return {};
    const double t = Cross(f.a - e.a, s) / den;
    return {e.a + r * t};
}

std::vector<Vec> LineCircle(const MovedEdge& line, const MovedEdge& circle)
{
    const Vec d = line.b - line.a;
    const double l2 = Dot(d, d);
    if (l2 <= kTiny) return {};
    const double t0 = Dot(circle.centre - line.a, d) / l2;
    const Vec foot = line.a + d * t0;
    const double h2 = circle.radius * circle.radius - Dot(foot - circle.centre, foot - circle.centre);
    if (h2 < 0.0) return {};
    const Vec step = d * (std::sqrt(h2) / std::sqrt(l2));
    return {foot + step, foot - step};
}

std::vector<Vec> CircleCircle(const MovedEdge& e, const MovedEdge& f)
{
    const Vec d = f.centre - e.centre;
    const double l = Length(d);
    if (l <= kTiny || l > std::fabs(e.radius) + std::fabs(f.radius) || l < std::fabs(e.radius - f.radius))
        return {};
    const double a = (e.radius * e.radius - f.radius * f.radius + l * l) / (2.0 * l);
    const double h = std::sqrt(std::max(0.0, e.radius * e.radius - a * a));
    const Vec mid = e.centre + d * (a / l);
    const Vec across{-d.y / l * h, d.x / l * h};
    return {mid + across, mid - across};
}

std::optional<Vec> Nearest(const std::vector<Vec>& points, Vec to)
{
    std::optional<Vec> best;
    for (const Vec& p : points)
        if (!best || Length(p - to) < Length(*best - to)) best = p;
    return best;
}

}  // namespace

void PlotHost::NODENEIGHBORS(const int32_t& line, int32_t& /*node*/, int32_t& centre, int32_t& v,
                             const int16_t* arcs, const int32_t* index)
{
    centre = 0;
    v = 0;
    if (arcs == nullptr || index == nullptr || line < 1 || line > model_limits::kLineIndex) return;
    const int32_t i = index[line - 1];
    if (i < 1 || i >= model_limits::kArcData || arcs[i - 1] >= 0) return;
    centre = arcs[i];
    v = 1;
}

void PlotHost::JOINTCORNER(const float* edge1, const float* edge2, const int32_t& code, float* corner, int32_t& flag)
{
    const MovedEdge e = Move(edge1);
    const MovedEdge f = Move(edge2);
    const bool at_end2 = code % 10 == 2;
    const Vec joint = at_end2 ? e.b : e.a;
    std::vector<Vec> meets;
    if (!e.arc && !f.arc)
        meets = LineLine(e, f);
    else if (e.arc && f.arc)
        meets = CircleCircle(e, f);
    else
        meets = e.arc ? LineCircle(f, e) : LineCircle(e, f);
    const std::optional<Vec> meet = Nearest(meets, joint);
    flag = meet ? 0 : 1;
    const Vec a = at_end2 ? e.a : meet.value_or(joint);
    const Vec b = at_end2 ? meet.value_or(joint) : e.b;
    corner[0] = static_cast<float>(a.x);
    corner[1] = static_cast<float>(a.y);
    corner[2] = static_cast<float>(b.x);
    corner[3] = static_cast<float>(b.y);
}

void PlotHost::REBUILDOUTLINE(const int32_t& n, const float* x, const float* y, const float* /*s*/,
                              const int32_t* tag, int32_t& m, float* xr, float* yr, int32_t* tagr)
{
    constexpr double kSamePoint = 5.0;
    m = n > 0 ? n : 0;
    for (int32_t i = 0; i < m; ++i) {
        xr[i] = x[i];
        yr[i] = y[i];
        tagr[i] = tag[i];
    }
    for (int32_t i = m - 1; i >= 0; --i) {
        const int32_t next = (i + 1) % m;
        if (next != i && std::hypot(xr[i] - xr[next], yr[i] - yr[next]) < kSamePoint) tagr[i] = tagr[next];
    }
}
