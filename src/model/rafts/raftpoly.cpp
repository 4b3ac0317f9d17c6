#include "model/rafts/raftpoly.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "host/ph.h"
#include "model/rafts/plash.h"
#include "model/rafts/raft_coord.h"

namespace {

constexpr float kSameOffset = 0.01f;     // edge values this close continue one edge
constexpr float kTangent = 0.996f;       // cosine at which a line touches an arc
constexpr float kOffsetStep = 5.0f;      // offsets differing less join by the corner
constexpr float kMergeDistance = 5.0f;   // equal-tagged neighbours closer than this merge
constexpr float kHalfPi = 1.5707964f;

using TagArea = std::array<int32_t, kOutlineCapacity>;

// Mode-1 edge values within kSameOffset of each other (taken apart as reals,
// so that no pair of stored values can overflow).
bool SameOffset(const RaftEdge& a, const RaftEdge& b)
{
    return std::fabs(static_cast<double>(a.e1) - static_cast<double>(b.e1)) <= kSameOffset;
}

// Edge k continues its predecessor p: same grid line, both straight and equal
// mode-1 values.
bool Continues(const RaftEdge& p, const RaftEdge& k)
{
    return p.line == k.line && !p.IsArc() && !k.IsArc() && SameOffset(p, k);
}

// The first edge, counting backwards from edge 1, whose predecessor lies on
// another grid line or has another mode-1 value (0-based).
std::size_t StartEdge(const std::vector<RaftEdge>& edges)
{
    const std::size_t nv = edges.size();
    for (std::size_t step = 0; step < nv; ++step) {
        const std::size_t s = (nv - step) % nv;
        const RaftEdge& pred = edges[(s + nv - 1) % nv];
        if (pred.line != edges[s].line || !SameOffset(pred, edges[s])) return s;
    }
    return 0;
}

std::array<float, 8> Packet(const RaftEdge& e)
{
    return {e.p1.x, e.p1.y, e.p2.x, e.p2.y, e.d, e.IsArc() ? 1.0f : 0.0f, e.c.x, e.c.y};
}

struct Vertex {
    float x, y, s;
    int32_t tag;
};

// The vertex where edge v follows edge p.
Vertex Corner(const RaftEdge& v, const RaftEdge& p)
{
    const bool at_a2 = v.a2 == p.a1 || v.a2 == p.a2;
    int32_t code = at_a2 ? 2 : 1;
    code += p.a1 == v.a1 || p.a1 == v.a2 ? 10 : 20;
    Vertex out{0.0f, 0.0f, 0.0f, at_a2 ? v.a2 : v.a1};
    if (v.IsArc()) {
        const float r = v.d + std::hypot(v.p1.x - v.c.x, v.p1.y - v.c.y);
        out.s = at_a2 ? -r : r;
    }
    const PlanPoint t = at_a2 ? v.p2 : v.p1;
    if (v.IsArc() != p.IsArc()) {
        const RaftEdge& arc = v.IsArc() ? v : p;
        const RaftEdge& line = v.IsArc() ? p : v;
        const float t1 = std::atan2(t.y - arc.c.y, t.x - arc.c.x) + kHalfPi;
        const float t2 = std::atan2(line.p1.y - line.p2.y, line.p1.x - line.p2.x);
        const float cosine = std::cos(t2) * std::cos(t1) + std::sin(t2) * std::sin(t1);
        if (std::fabs(cosine) >= kTangent && std::fabs(std::fabs(v.d) - std::fabs(p.d)) >= kOffsetStep) {
            QXPYN(code, v.p1.x, v.p1.y, v.p2.x, v.p2.y, v.centre, v.d, out.x, out.y);
            return out;
        }
    }
    const std::array<float, 8> e1 = Packet(v);
    const std::array<float, 8> e2 = Packet(p);
    std::array<float, 4> corner{};
    int32_t flag = 0;
    PH_JOINTCORNER(e1.data(), e2.data(), code, corner.data(), flag);
    out.x = at_a2 ? corner[2] : corner[0];
    out.y = at_a2 ? corner[3] : corner[1];
    return out;
}

// The corners in walking order from the start edge.
std::vector<Vertex> Corners(const std::vector<RaftEdge>& edges)
{
    const std::size_t nv = edges.size();
    const std::size_t start = StartEdge(edges);
    std::vector<Vertex> vertices;
    for (std::size_t i = 0; i < nv; ++i) {
        const std::size_t e = (start + i) % nv;
        const std::size_t f = (e + 1) % nv;
        if (!Continues(edges[e], edges[f])) vertices.push_back(Corner(edges[f], edges[e]));
    }
    return vertices;
}

// The host's tidying; the radii stay as they were (0 for points it adds).
void Rebuild(std::vector<Vertex>& vertices)
{
    const int32_t n = static_cast<int32_t>(vertices.size());
    std::vector<float> x(kOutlineCapacity), y(kOutlineCapacity), s(kOutlineCapacity);
    std::vector<int32_t> tag(kOutlineCapacity);
    for (int32_t i = 0; i < n; ++i) {
        x[i] = vertices[i].x;
        y[i] = vertices[i].y;
        s[i] = vertices[i].s;
        tag[i] = vertices[i].tag;
    }
    std::vector<float> xr = x, yr = y;
    std::vector<int32_t> tagr = tag;
    int32_t m = n;
    PH_REBUILDOUTLINE(n, x.data(), y.data(), s.data(), tag.data(), m, xr.data(), yr.data(), tagr.data());
    m = std::clamp(m, 0, kOutlineCapacity);
    vertices.resize(static_cast<std::size_t>(m), Vertex{0.0f, 0.0f, 0.0f, 0});
    for (int32_t i = 0; i < m; ++i) {
        vertices[i].x = xr[i];
        vertices[i].y = yr[i];
        vertices[i].tag = tagr[i];
    }
}

// A vertex closer than kMergeDistance to the next one with the same tag is
// dropped.
void Merge(std::vector<Vertex>& vertices)
{
    const std::size_t n = vertices.size();
    for (std::size_t i = 0; i < n; ++i) {
        const Vertex& next = vertices[(i + 1) % n];
        if (std::hypot(vertices[i].x - next.x, vertices[i].y - next.y) < kMergeDistance && vertices[i].tag == next.tag)
            vertices[i].tag = 0;
    }
    std::erase_if(vertices, [](const Vertex& v) { return v.tag == 0; });
}

// Every edge of raft n, or none when one of them is not there.
std::vector<RaftEdge> Edges(int32_t n, int32_t mode, int32_t sgn)
{
    const int32_t nv = RaftEdgeCount(n);
    std::vector<RaftEdge> edges;
    for (int32_t k = 1; k <= nv; ++k) {
        const auto edge = RaftEdgeOf(n, mode, k, sgn);
        if (!edge) return {};
        edges.push_back(*edge);
    }
    return edges;
}

void BandOutline(int32_t band, int32_t mode, int32_t& np, float* x, float* y, float* s)
{
    PLASHPOLY(band, mode, np, x, y);
    std::fill(s, s + np, 0.0f);
}

}  // namespace

void RAFTPOLY_J(const int32_t& N, const int32_t& MODE, int32_t& NP, float* X, float* Y, float* S, int32_t* T,
                const int32_t& REBUILD, const int32_t& SGN)
{
    NP = 0;
    if (N > RaftCount()) {
        BandOutline(N - RaftCount(), MODE, NP, X, Y, S);
        return;
    }
    const std::vector<RaftEdge> edges = Edges(N, MODE, SGN);
    if (edges.empty()) return;
    std::vector<Vertex> vertices = Corners(edges);
    if (REBUILD >= 1) Rebuild(vertices);
    Merge(vertices);
    NP = static_cast<int32_t>(vertices.size());
    for (int32_t i = 0; i < NP; ++i) {
        X[i] = vertices[i].x;
        Y[i] = vertices[i].y;
        S[i] = vertices[i].s;
        T[i] = vertices[i].tag;
    }
}

void RAFTPOLY(const int32_t& N, int32_t& NP, float* X, float* Y, float* S, const int32_t& REBUILD,
              const int32_t& SGN)
{
    static TagArea tags;
    RAFTPOLY_J(N, 1, NP, X, Y, S, tags.data(), REBUILD, SGN);
}

void RAFTPOLY_B(const int32_t& N, int32_t& NP, float* X, float* Y, float* S, const int32_t& REBUILD,
                const int32_t& SGN)
{
    static TagArea tags;
    RAFTPOLY_J(N, 2, NP, X, Y, S, tags.data(), REBUILD, SGN);
}

void RAFTPOLY_TB(const int32_t& N, const int32_t& MODE, int32_t& NP, float* X, float* Y, float* S,
                 const int32_t& REBUILD, const int32_t& SGN)
{
    static TagArea tags;
    RAFTPOLY_J(N, MODE, NP, X, Y, S, tags.data(), REBUILD, SGN);
}
