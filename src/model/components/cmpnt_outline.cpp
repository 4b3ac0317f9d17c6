// The plan outline of a component: its two sides, each end cut against the
// member that meets that side at the node (the next or previous member in
// the node's list), free ends lengthened for the extending kinds.
#include <array>

#include "host/ph.h"
#include "model/components/hz_cmpnt_base.h"
#include "model/components/plane.h"
#include "model/registry/node_cmpnt_map.h"

using namespace plane;

namespace {

constexpr float kTol = 10.0f;
// An arc side spanning less than this (degrees) takes its reference
// direction this much further out.
constexpr float kNarrowArc = 4.8f;
constexpr float kNarrowPush = 5.2f;

struct Pair {
    int32_t next;
    int32_t prev;
};

// The members after and before A in the list around a node; on an arc
// component the two are exchanged.  None when A is not in the list.
std::optional<Pair> NeighbourPair(const NodeCmpntList& list, int32_t a, bool arc)
{
    const int32_t n = list.count;
    for (int32_t i = 0; i < n; ++i) {
        if (list.members[static_cast<std::size_t>(i)] != a) continue;
        const int32_t next = list.members[static_cast<std::size_t>((i + 1) % n)];
        const int32_t prev = list.members[static_cast<std::size_t>((i + n - 1) % n)];
        return arc ? Pair{prev, next} : Pair{next, prev};
    }
    return std::nullopt;
}

// One offset side of a member: a segment from its node-1 end to its node-2
// end, or a circle with the directions (degrees) of its two ends.
struct Side {
    bool arc = false;
    Pt a, b;
    Pt c;
    float r = 0.0f;
    float a1 = 0.0f;
    float a2 = 0.0f;

    Pt End(int node) const { return arc ? Polar(c, node == 1 ? a1 : a2, r) : (node == 1 ? a : b); }
};

Side StraightSide(Pt p1, Pt p2, float dist)
{
    Side s;
    PH_OFFSETLINE(p1.x, p1.y, p2.x, p2.y, s.a.x, s.a.y, s.b.x, s.b.y, dist, 1);
    return s;
}

// The side of member M that faces the joint at J: its axis offset by its
// offset + s x half its width.  BASE is s for a member meeting the joint
// with its node 1; s turns with the member meeting it with its node 2, with
// FLIP, and with ARC_FLIP for a member on an arc.
Side FacingSide(const CmpntGeom& m, bool meets_with_node1, int base, bool flip, bool arc_flip)
{
    int s = meets_with_node1 ? base : -base;
    if (flip) s = -s;
    if (arc_flip && m.Arc()) s = -s;
    const float d = m.offset + static_cast<float>(s) * m.width / 2.0f;
    if (!m.Arc()) return StraightSide(m.p1, m.p2, d);
    Side side;
    side.arc = true;
    side.c = m.c;
    side.r = Dist(m.p1, m.c) + d;
    side.a1 = Dir(m.c, m.p1);
    side.a2 = Dir(m.c, m.p2);
    return side;
}

// A member meets the joint with its node 1 when its node 2 lies at least as
// far from the joint.
bool MeetsWithNode1(const CmpntGeom& m, Pt joint) { return Dist(m.p2, joint) >= Dist(m.p1, joint); }

// s of the facing side for a member meeting side K at node E with its node 1.
int BaseSign(int k, int e) { return (k == 1) == (e == 1) ? -1 : 1; }

// The eight values the host's joint corner takes for an edge.
std::array<float, 8> EdgeValues(const Side& s)
{
    const Pt a = s.End(1);
    const Pt b = s.End(2);
    return {a.x, a.y, b.x, b.y, 0.0f, s.arc ? 1.0f : 0.0f, s.c.x, s.c.y};
}

// Corner point 1 or 2 of the host's joint of two edges.
Pt JointCorner(const Side& edge1, const Side& edge2, int32_t code, int which)
{
    const std::array<float, 8> e1 = EdgeValues(edge1);
    const std::array<float, 8> e2 = EdgeValues(edge2);
    std::array<float, 4> corner{};
    int32_t flag = 0;
    PH_JOINTCORNER(e1.data(), e2.data(), code, corner.data(), flag);
    return which == 1 ? Pt{corner[0], corner[1]} : Pt{corner[2], corner[3]};
}

struct Corner {
    Pt p;              // straight component: the corner
    float angle = 0;   // arc component: its direction from the centre
    bool stroke = false;
    Pt far;            // far end of the end stroke
};

class OutlineBuilder {
public:
    OutlineBuilder(const CHzCmpntBase& cmpnt, const CmpntGeom& g) : cmpnt_(cmpnt), g_(g) {}

    bool Build(bool extend, CmpntOutline& out);

private:
    Pt Node(int e) const { return e == 1 ? g_.p1 : g_.p2; }
    int32_t& Partner(int k, int e) { return partner_[static_cast<std::size_t>(k - 1)][static_cast<std::size_t>(e - 1)]; }
    Corner& At(int k, int e) { return corner_[static_cast<std::size_t>(k - 1)][static_cast<std::size_t>(e - 1)]; }
    float SideDist(int k) const { return g_.offset + (k == 1 ? 0.5f : -0.5f) * g_.width; }
    Side OwnSide(int k, float ext1, float ext2) const;
    void OverlapNotes();
    void LookThrough(int k, int e);
    void Cut(int k, int e);
    void CutStraight(int k, int e, const CmpntGeom& m, const Side& facing);
    void CutLineArc(int k, int e, const CmpntGeom& m, const Side& facing);
    void CutArcLine(int k, int e, const Side& facing);
    void CutArcArc(int k, int e, const CmpntGeom& m, const Side& facing);
    // An end stroke from the square corner to member M's circle in the
    // direction of M's nearer node; none when both its nodes lie equally far.
    void StrokeToCircle(int k, int e, const CmpntGeom& m, const Side& facing);
    void ApplyNotes();
    void Fill(CmpntOutline& out) const;

    const CHzCmpntBase& cmpnt_;
    CmpntGeom g_;
    std::array<Side, 2> sides_;
    std::array<std::array<int32_t, 2>, 2> partner_{};
    std::array<std::array<Corner, 2>, 2> corner_{};
    std::array<int, 2> notes_{};
};

Side OutlineBuilder::OwnSide(int k, float ext1, float ext2) const
{
    if (!g_.Arc()) {
        const Pt u = Unit(g_.p1, g_.p2);
        return StraightSide(g_.p1 - u * ext1, g_.p2 + u * ext2, SideDist(k));
    }
    Side s;
    s.arc = true;
    s.c = g_.c;
    s.r = g_.radius + SideDist(k);
    const float r = g_.radius > 0.0f ? g_.radius : 1.0f;
    s.a1 = Deg(g_.start - ext1 / r);
    s.a2 = Deg(g_.end + ext2 / r);
    return s;
}

bool OutlineBuilder::Build(bool extend, CmpntOutline& out)
{
    NodeCmpntList list1;
    NodeCmpntList list2;
    cmpnt_.GetNodeCmpnts(list1, g_.node1);
    cmpnt_.GetNodeCmpnts(list2, g_.node2);
    const std::optional<Pair> at1 = NeighbourPair(list1, g_.number, g_.Arc());
    const std::optional<Pair> at2 = NeighbourPair(list2, g_.number, g_.Arc());
    if (!at1 || !at2) return false;
    out.members1 = list1.count;
    out.members2 = list2.count;
    Partner(1, 1) = at1->next;
    Partner(1, 2) = at2->prev;
    Partner(2, 1) = at1->prev;
    Partner(2, 2) = at2->next;

    if (!g_.Arc() && at1->next != g_.number && at2->next != g_.number) OverlapNotes();
    for (int k = 1; k <= 2; ++k)
        for (int e = 1; e <= 2; ++e) LookThrough(k, e);

    const float ext = extend ? g_.width / 2.0f : 0.0f;
    const float ext1 = at1->next == g_.number ? ext : 0.0f;
    const float ext2 = at2->next == g_.number ? ext : 0.0f;
    for (int k = 1; k <= 2; ++k) sides_[static_cast<std::size_t>(k - 1)] = OwnSide(k, ext1, ext2);
    for (int k = 1; k <= 2; ++k)
        for (int e = 1; e <= 2; ++e) Cut(k, e);
    ApplyNotes();
    Fill(out);
    return true;
}

// Step 5: a cut at one node that runs past the other node of a short
// member between two members of other grid lines.
void OutlineBuilder::OverlapNotes()
{
    for (int k = 1; k <= 2; ++k) {
        const std::optional<CmpntGeom> m1 = cmpnt_.GetGeomData(Partner(k, 1));
        const std::optional<CmpntGeom> m2 = cmpnt_.GetGeomData(Partner(k, 2));
        if (!m1 || !m2) continue;
        const Side side = StraightSide(g_.p1, g_.p2, SideDist(k));
        const bool arcs_take_part = k == 2;
        if (m1->line != g_.line && m2->line == g_.line && (arcs_take_part || !m1->Arc())) {
            const Side facing = FacingSide(*m1, MeetsWithNode1(*m1, g_.p1), BaseSign(k, 1), false, false);
            const Pt c = JointCorner(side, facing, m1->node1 == g_.node1 ? 11 : 21, 1);
            const Pt far = m2->node1 == g_.node2 ? m2->p2 : m2->p1;
            if (Dist(side.b, far) > Dist(c, far)) notes_[static_cast<std::size_t>(k - 1)] |= 2;
        }
        if (m2->line != g_.line && m1->line == g_.line && (arcs_take_part || !m2->Arc())) {
            const Side facing = FacingSide(*m2, MeetsWithNode1(*m2, g_.p2), BaseSign(k, 2), false, false);
            const Pt c = JointCorner(side, facing, m2->node1 == g_.node2 ? 12 : 22, 2);
            const Pt far = m1->node1 == g_.node1 ? m1->p2 : m1->p1;
            if (Dist(side.a, far) > Dist(c, far)) notes_[static_cast<std::size_t>(k - 1)] |= 1;
        }
    }
}

// Step 6: a straight member on the component's own grid line hands the
// corner on to the member that meets it at its far node, when their joint
// falls short of the component's joint.
void OutlineBuilder::LookThrough(int k, int e)
{
    const int32_t member = Partner(k, e);
    if (member == g_.number) return;
    const std::optional<CmpntGeom> m = cmpnt_.GetGeomData(member);
    if (!m || m->line != g_.line || m->Arc()) return;
    const bool k_is_node1 = !(m->node1 == g_.node1 || m->node1 == g_.node2);
    const int32_t far_node = k_is_node1 ? m->node1 : m->node2;
    NodeCmpntList list;
    cmpnt_.GetNodeCmpnts(list, far_node);
    const std::optional<Pair> pair = NeighbourPair(list, member, false);
    if (!pair) return;
    const int32_t candidate = (k == 1) == k_is_node1 ? pair->next : pair->prev;
    const std::optional<CmpntGeom> c = cmpnt_.GetGeomData(candidate);
    if (!c) return;
    const Side side = StraightSide(m->p1, m->p2, m->offset + (k == 1 ? 0.5f : -0.5f) * m->width);
    const Side facing = FacingSide(*c, c->node1 == far_node, BaseSign(k, k_is_node1 ? 1 : 2), false, false);
    const int32_t code = (k_is_node1 ? 1 : 2) + 10 * (c->node1 == far_node ? 1 : 2);
    const Pt corner = JointCorner(side, facing, code, k_is_node1 ? 1 : 2);
    const Pt other = Node(3 - e);
    if (Dot(corner - other, Unit(other, Node(e))) < Dist(g_.p1, g_.p2)) Partner(k, e) = candidate;
}

void OutlineBuilder::Cut(int k, int e)
{
    const Side& side = sides_[static_cast<std::size_t>(k - 1)];
    Corner& corner = At(k, e);
    corner.angle = e == 1 ? side.a1 : side.a2;
    corner.p = side.End(e);
    corner.far = corner.p;
    const int32_t partner = Partner(k, e);
    if (partner == g_.number) return;
    const std::optional<CmpntGeom> m = cmpnt_.GetGeomData(partner);
    if (!m) return;
    const Side facing = FacingSide(*m, MeetsWithNode1(*m, Node(e)), BaseSign(k, e), g_.Arc(), true);
    if (!g_.Arc() && !facing.arc) CutStraight(k, e, *m, facing);
    if (!g_.Arc() && facing.arc) CutLineArc(k, e, *m, facing);
    if (g_.Arc() && !facing.arc) CutArcLine(k, e, facing);
    if (g_.Arc() && facing.arc) CutArcArc(k, e, *m, facing);
}

void OutlineBuilder::CutStraight(int k, int e, const CmpntGeom& m, const Side& facing)
{
    const Side& side = sides_[static_cast<std::size_t>(k - 1)];
    Corner& corner = At(k, e);
    float x = 0.0f;
    float y = 0.0f;
    int32_t code = 0;
    int32_t flag = 0;
    PH_LINEINTERSECT(side.a.x, side.a.y, side.b.x, side.b.y, facing.a.x, facing.a.y, facing.b.x, facing.b.y, kTol,
                     x, y, code, flag);
    if (code != -1) {
        corner.p = {x, y};
        corner.far = corner.p;
        return;
    }
    // Parallel sides: the gap to the member's nearer node is shared out and
    // bridged by an end stroke.
    const float d1 = Dist(Node(e), m.p1);
    const float d2 = Dist(Node(e), m.p2);
    if (d1 == d2) return;
    const float gap = d1 < d2 ? d1 : d2;
    Pt target = d1 < d2 ? facing.a : facing.b;
    if (gap > 0.0f) {
        const Pt out = Unit(Node(3 - e), Node(e)) * (gap / 2.0f);
        corner.p = corner.p + out;
        target = target - out;
    }
    corner.stroke = true;
    corner.far = target;
}

void OutlineBuilder::StrokeToCircle(int k, int e, const CmpntGeom& m, const Side& facing)
{
    const float d1 = Dist(Node(e), m.p1);
    const float d2 = Dist(Node(e), m.p2);
    if (d1 == d2) return;
    Corner& corner = At(k, e);
    corner.stroke = true;
    corner.far = Polar(facing.c, Dir(facing.c, d1 < d2 ? m.p1 : m.p2), facing.r);
}

void OutlineBuilder::CutLineArc(int k, int e, const CmpntGeom& m, const Side& facing)
{
    const Side& side = sides_[static_cast<std::size_t>(k - 1)];
    Pt x1 = side.a;
    Pt x2 = side.b;
    int32_t count = 0;
    PH_ARCLINEX(facing.c.x, facing.c.y, facing.r, facing.a1, facing.a2, x1.x, x1.y, x2.x, x2.y, kTol, count);
    if (count < 0) {
        StrokeToCircle(k, e, m, facing);
        return;
    }
    const Pt from = side.End(3 - e);
    const Pt along = Unit(from, side.End(e));
    const float m1 = Dot(x1 - from, along);
    const float m2 = Dot(x2 - from, along);
    Corner& corner = At(k, e);
    corner.p = m2 >= 0.0f && (m1 < 0.0f || m1 > m2) ? x2 : x1;
    corner.far = corner.p;
}

void OutlineBuilder::CutArcLine(int k, int e, const Side& facing)
{
    const Side& side = sides_[static_cast<std::size_t>(k - 1)];
    Pt x1 = facing.a;
    Pt x2 = facing.b;
    int32_t count = 0;
    PH_ARCLINEX(side.c.x, side.c.y, side.r, side.a1, side.a2, x1.x, x1.y, x2.x, x2.y, kTol, count);
    if (count < 0) return;
    const float a1 = Dir(side.c, x1);
    float a2 = Dir(side.c, x2);
    if (a2 < a1) a2 += 360.0f;
    const float n1 = Deg(g_.start);
    const float n2 = Deg(g_.end);
    const float push = n2 - n1 < kNarrowArc ? kNarrowPush : 0.0f;
    float d1 = 0.0f;
    float d2 = 0.0f;
    if (e == 1) {
        d1 = Mod360(n2 + push - a1);
        d2 = Mod360(n2 + push - a2);
    } else {
        d1 = Mod360(a1 - (n1 - push));
        d2 = Mod360(a2 - (n1 - push));
    }
    Corner& corner = At(k, e);
    corner.angle = d1 < d2 ? a1 : a2;
    corner.p = Polar(side.c, corner.angle, side.r);
    corner.far = corner.p;
}

void OutlineBuilder::CutArcArc(int k, int e, const CmpntGeom& m, const Side& facing)
{
    const Side& side = sides_[static_cast<std::size_t>(k - 1)];
    Pt x1 = side.c;
    Pt x2 = facing.c;
    int32_t code = 0;
    PH_ARCARCX(x1.x, x1.y, side.r, side.a1, side.a2, x2.x, x2.y, facing.r, facing.a1, facing.a2, kTol, code);
    if (code == -1) {
        StrokeToCircle(k, e, m, facing);
        return;
    }
    const Pt ref = e == 1 ? g_.p1 : side.End(2);
    Corner& corner = At(k, e);
    corner.angle = Dir(side.c, Dist(x2, ref) < Dist(x1, ref) ? x2 : x1);
    corner.p = Polar(side.c, corner.angle, side.r);
    corner.far = corner.p;
}

// Step 9: a side whose cut at one node runs past the other node collapses
// onto its other corner.
void OutlineBuilder::ApplyNotes()
{
    for (int k = 1; k <= 2; ++k) {
        const int note = notes_[static_cast<std::size_t>(k - 1)];
        if (note != 1 && note != 2) continue;
        const int moves = note == 2 ? 1 : 2;
        Corner& stays = At(k, 3 - moves);
        Corner& moved = At(k, moves);
        moved.p = stays.p;
        moved.angle = stays.angle;
        stays.far = stays.p;
    }
}

void OutlineBuilder::Fill(CmpntOutline& out) const
{
    out.centre = g_.centre;
    out.c = g_.c;
    for (int k = 1; k <= 2; ++k) {
        for (int e = 1; e <= 2; ++e) {
            const Corner& corner = corner_[static_cast<std::size_t>(k - 1)][static_cast<std::size_t>(e - 1)];
            const int slot = CornerSlot(k, e);
            if (g_.Arc())
                out.x[static_cast<std::size_t>(slot)] = corner.angle;
            else
                out.SetPoint(slot, corner.p);
            out.SetPoint(StrokeSlot(slot), corner.far);
            out.stroke[static_cast<std::size_t>(slot - 1)] = corner.stroke ? 1 : 0;
        }
    }
    if (!g_.Arc()) return;
    out.y[kSide2AtNode1] = sides_[1].r;
    out.y[kSide2AtNode2] = sides_[0].r;
    // A side whose node-1 corner has come past its node-2 corner is not drawn.
    for (int k = 1; k <= 2; ++k) {
        float a1 = corner_[static_cast<std::size_t>(k - 1)][0].angle;
        const float a2 = corner_[static_cast<std::size_t>(k - 1)][1].angle;
        if (a1 > a2 + 180.0f) a1 -= 360.0f;
        if (a1 > a2) out.draw[static_cast<std::size_t>(k - 1)] = 0;
    }
}

}  // namespace

bool CHzCmpntBase::CalcOutline(bool extend, CmpntOutline& out, std::optional<float> width) const
{
    out = CmpntOutline{};
    std::optional<CmpntGeom> g = GetGeomData(Number());
    if (!g) return false;
    if (width) g->width = *width;
    return OutlineBuilder(*this, *g).Build(extend, out);
}
