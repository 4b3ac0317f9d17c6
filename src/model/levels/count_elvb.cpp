/*
 * Works out base levels by letting one kind of foundation after another write into shared runs of
 * levels for columns, walls, full walls, caps and nodes. COUNTELVB first marks the levels as not
 * found, then runs the steps in a fixed order; where a step only fills gaps, the earlier steps
 * take precedence. Node levels carry a foundation's height to the columns, walls and caps that got
 * none directly. Column caps come last because they replace the levels of the columns standing on
 * them.
 */
#include "model/levels/count_elvb.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "host/kf_records.h"
#include "host/ph.h"
#include "model/caps/forcallc_caps.h"
#include "model/outlines/dais_outline.h"
#include "model/rafts/raft_level.h"
#include "model/rafts/raft_records.h"
#include "model/rafts/raftpoly.h"
#include "model/registry/forcallc_net.h"
#include "model/registry/forcallc_registry.h"
#include "model/registry/forcallc_sections.h"
#include "model/topology/plan_records.h"
#include "shared/model_celvb.h"
#include "shared/model_cjan.h"
#include "shared/model_limits.h"

namespace {

using celvb::kNotFound;

constexpr int32_t kNodes = model_limits::kNodes;

// The node levels of the last computation, node n at [n - 1].
std::array<float, kNodes> node_levels;

// A level counts as found only when it lies at least 2 below the mark, so the fill value itself
// reads as missing. With a mark of 1000, 998 is found and 999 is not.
bool Found(float z, float mark = kNotFound) { return z <= mark - 2.0f; }

// A negative count becomes 0, and the 64-bit result lets the parts be added up without overflowing
// a 32-bit word.
int64_t CountOf(int32_t n) { return std::max<int64_t>(n, 0); }

// The run of levels of one part, numbered from 1; numbers outside it are
// neither read nor written.
struct Levels {
    float* at = nullptr;
    int64_t count = 0;

    // Number 0 or one past the end gives nullptr, which Set and SetIfMissing ignore, so callers
    // can pass the number of an absent column or node without testing it first.
    float* operator()(int64_t k) const { return at != nullptr && k >= 1 && k <= count ? at + (k - 1) : nullptr; }
    void Fill(float z) const
    {
        if (at != nullptr) std::fill(at, at + count, z);
    }
};

Levels NodeLevels(float* node) { return {node, kNodes}; }

// Sets a level where one is not found yet.
void SetIfMissing(float* level, float z, float mark = kNotFound)
{
    if (level != nullptr && !Found(*level, mark)) *level = z;
}
void Set(float* level, float z)
{
    if (level != nullptr) *level = z;
}

struct Parts {
    Levels columns, walls, fwalls, caps, nodes;
};

// The counts become the bounds of each run, so an array passed in must have at least that many
// elements, and the node array kNodes of them.
Parts PartsOf(const ElvbParts& n, float* col, float* wall, float* fwall, float* cap, float* node)
{
    return {{col, n.columns}, {wall, n.walls}, {fwall, n.fwalls}, {cap, n.caps}, NodeLevels(node)};
}

// The level of the column standing at node n, nullptr without one.
float* ColumnLevelAt(const Parts& p, int32_t n) { return p.columns(NodeColumn(n)); }

// Step 2: each node under a footing of its own or, one link away, of another node.
void FromFootings(const Parts& p)
{
    for (int32_t i = 1; i <= NodeCount(); ++i) {
        const FootingAtNode* e = FootingAt(i);
        // A negative type names the node whose footing is shared: type -3 at node 5 makes m 3.
        // INT32_MIN has no positive counterpart, so it is kept from the negation and then dropped
        // by the test on the type below.
        const int32_t m = e->type < 0 && e->type != INT32_MIN ? -e->type : i;
        const FootingAtNode* under = FootingAt(m);
        if (under == nullptr || under->type <= 0) continue;
        const FootingType* t = FootingTypeAt(under->type);
        if (t == nullptr) continue;
        // The base is in metres and the levels in millimetres, so -1.5 becomes -1500.
        const float z = t->base * 1000.0f;
        Set(ColumnLevelAt(p, i), z);
        Set(p.nodes(m), z);
    }
}

// Step 3: the cap's node, then every column node without a level inside the
// cap's lowest step.
void FromPileCaps(const Parts& p)
{
    const int32_t count = CheckedCount(CIDAIS.count, kf::kMaxPlacedCaps);
    for (int32_t c = 1; c <= count; ++c) {
        const KfPlacedCap* cap = CIDAIS.cap(c);
        // A negative type is the number of another placed cap, whose record then stands in for
        // this one.
        if (cap->type < 0 && cap->type != INT32_MIN) cap = CIDAIS.cap(-cap->type);
        if (cap == nullptr) continue;
        const KfCapType* type = CDAIS.type(cap->type);
        if (type == nullptr) continue;
        const float z = type->bottom_level_m * 1000.0f;
        Set(ColumnLevelAt(p, cap->node), z);
        Set(p.nodes(cap->node), z);
        std::array<float, kDaisPolyCapacity> x{}, y{};
        int32_t n = 0;
        DAISPOLY(c, 1, n, x.data(), y.data());
        if (n < 1) continue;
        for (int32_t k = 1; k <= NodeCount(); ++k) {
            float* col = ColumnLevelAt(p, k);
            // Only gaps are filled here, so a column keeps the level of a footing or of an earlier
            // cap even when it also lies inside this outline.
            if (col == nullptr || Found(*col)) continue;
            const PlanPoint q = NodeXY(k);
            int32_t inside = 0;
            PH_PTINPOLY(n, x.data(), y.data(), q.x, q.y, inside);
            if (inside == 0) continue;
            *col = z;
            Set(p.nodes(k), z);
        }
    }
}

// Step 5: inner rafts first; each fills the nodes still without a level
// inside it and sets the end nodes of its edges that run on their grid lines.
void FromRafts(const Parts& p)
{
    const int32_t count = RaftCount();
    std::array<int32_t, model_limits::kRafts> level{};
    int32_t deepest = 0;
    RAFTLEVEL(deepest, level.data());
    // The depth is held to the number of rafts the table has room for, whatever RAFTLEVEL hands
    // back.
    deepest = std::clamp(deepest, 0, model_limits::kRafts);
    std::array<float, kOutlineCapacity> x{}, y{}, s{};
    // Going from the deepest level outwards lets an inner raft claim its nodes first: a node
    // inside a raft of level 2 and the raft of level 1 around it keeps the level of the inner one.
    // The reverse order would give it the outer level.
    for (int32_t depth = deepest; depth >= 1; --depth)
        for (int32_t r = 1; r <= count; ++r) {
            if (level[r - 1] != depth) continue;
            int32_t n = 0;
            RAFTPOLY(r, n, x.data(), y.data(), s.data(), 1, 1);
            n = std::clamp(n, 0, kOutlineCapacity);
            const RaftSection sec = RaftSectionOf(r);
            // This is the raft's top face, on which the members stand: a bottom of -5.0 m and a
            // thickness of 400 mm give -4600.
            const float z = sec.bottom * 1000.0f + sec.thickness;
            for (int32_t k = 1; k <= NodeCount() && n > 0; ++k) {
                float* node = p.nodes(k);
                if (Found(*node)) continue;
                const PlanPoint q = NodeXY(k);
                int32_t inside = 0;
                PH_PTINPOLY2(n, x.data(), y.data(), q.x, q.y, inside);
                if (inside == 1) *node = z;
            }
            const RaftRecord* raft = RaftAt(r);
            for (int32_t e = 1; e <= RaftEdgeCount(r); ++e) {
                // Only an edge without an offset lies on its grid line, so only then are the
                // line's end nodes on the raft's edge.
                if (raft->offset[e - 1][0] != 0) continue;
                int32_t rec[3] = {};
                GETNETDATA(raft->edge[e - 1], rec);
                // The end nodes are set even when they already have a level, unlike the nodes
                // inside the outline.
                Set(p.nodes(rec[0]), z);
                Set(p.nodes(rec[1]), z);
            }
        }
}

float NodeLevel(const Parts& p, int32_t n)
{
    const float* z = p.nodes(n);
    return z != nullptr ? *z : kNotFound;
}

// Steps 7 and 8: from the levels of the member's two nodes.
void WallsFromNodes(const Parts& p, const Levels& walls, int32_t kind)
{
    for (int64_t w = 1; w <= walls.count; ++w) {
        float* level = walls(w);
        if (Found(*level)) continue;
        const HzEntity e = Entity(kind, static_cast<int32_t>(w));
        // Two found levels are averaged, so -3000 and -2000 give -2500; a single found one is
        // taken as it is, and with none the wall gets 0.0.
        const float z1 = NodeLevel(p, e.node1), z2 = NodeLevel(p, e.node2);
        *level = Found(z1) && Found(z2) ? 0.5f * (z1 + z2) : Found(z1) ? z1 : Found(z2) ? z2 : 0.0f;
    }
}

// Step 9: a cap's own level, or its node's; its column stands on its top.
void FromColumnCaps(const Parts& p)
{
    for (int64_t c = 1; c <= p.caps.count; ++c) {
        int32_t key = 0, column = 0, type = 0;
        float value = 0.0f;
        const int32_t i = static_cast<int32_t>(c), origin = 1, zero = 0;
        GETCOLCAPDATA(i, key, column, type, value, origin);
        int32_t size1 = 0, size2 = 0, offset1 = 0, offset2 = 0;
        GETCAPTYPEDATA(type, size1, size2, offset1, offset2, zero);
        float z = value;
        // A value above 10000 stands for a cap without a level of its own, which then takes its
        // node's level, or 0.0 when the node has none.
        if (value > 10000.0f) {
            const float node = NodeLevel(p, key);
            z = Found(node) ? node : 0.0f;
        }
        Set(p.caps(c), z);
        // This replaces whatever the earlier steps gave the column: a cap at -3000 with an offset1
        // of 600 puts its column at -2400.
        Set(p.columns(column), z + static_cast<float>(offset1));
        SETCOLCAPBYKEY(key, column, z, type);
    }
}

}  // namespace

bool ElvbParts::Fits() const { return Slots() <= celvb::kSlots; }

bool ElvbPartsFit(const ElvbParts& parts)
{
    if (parts.Fits()) return true;
    static const char text[] = "柱、墙和柱帽超出底标高表的容量,未计算底标高 \\";
    PH_MSG(text, static_cast<int>(std::strlen(text)));
    return false;
}

ElvbParts CountElvbParts()
{
    return {CountOf(ColumnCount()), CountOf(CRVGJBZ.wall_count), CountOf(CFULLWALL.placed), CountOf(GETCOLCAPNUM())};
}

void COUNTELVB(float* COLELV, float* WALLELV, float* FWALLELV, float* CAPELV, const float& /*UP*/)
{
    const ElvbParts counts = CountElvbParts();
    if (!ElvbPartsFit(counts)) return;
    const Parts p = PartsOf(counts, COLELV, WALLELV, FWALLELV, CAPELV, node_levels.data());
    // The node levels outlive the call in node_levels, so they too must be reset, or levels of the
    // previous run would count as found.
    for (const Levels* part : {&p.columns, &p.walls, &p.fwalls, &p.caps, &p.nodes}) part->Fill(kNotFound);
    FromFootings(p);
    FromPileCaps(p);
    const float mark = kNotFound;
    // The order of these calls ranks the sources. Columns and walls keep the first level they get,
    // while node levels are overwritten, so at a shared node kKindFBeam prevails over kKindTj.
    COUNTBOTELVBYHZCMP(kKindQBeam, COLELV, WALLELV, FWALLELV, node_levels.data(), 1, 0, 0, 0, mark);
    COUNTBOTELVBYHZCMP(kKindTj, COLELV, WALLELV, FWALLELV, node_levels.data(), 1, 1, 1, 1, mark);
    COUNTBOTELVBYHZCMP(kKindFBeam, COLELV, WALLELV, FWALLELV, node_levels.data(), 1, 1, 1, 1, mark);
    COUNTBOTELVBYHZCMP(kKindLBeam, COLELV, WALLELV, FWALLELV, node_levels.data(), 0, 1, 1, 0, mark);
    FromRafts(p);
    // Rafts set node levels only, so columns on a raft get their level here. The loop must
    // therefore follow FromRafts, and it must precede the column caps, whose levels are to
    // prevail.
    for (int64_t j = 1; j <= p.columns.count; ++j) {
        float* level = p.columns(j);
        if (Found(*level)) continue;
        const KfColumn* c = ColumnAt(static_cast<int32_t>(j));
        const float node = c != nullptr ? NodeLevel(p, c->node) : kNotFound;
        *level = Found(node) ? node : 0.0f;
    }
    WallsFromNodes(p, p.walls, kKindWall);
    WallsFromNodes(p, p.fwalls, kKindFWall);
    FromColumnCaps(p);
}

void COUNTBOTELVBYHZCMP(const int32_t& KIND, float* COLELV, float* WALLELV, float* FWALLELV, float* NODEELV,
                        const int32_t& FCOL, const int32_t& FWALL, const int32_t& FFWALL, const int32_t& FNODE,
                        const float& MARK)
{
    // Tests the fit without the message that ElvbPartsFit would show.
    const ElvbParts counts = CountElvbParts();
    if (!counts.Fits()) return;
    const Parts p = PartsOf(counts, COLELV, WALLELV, FWALLELV, nullptr, NODEELV);
    const auto position = [](int32_t node, int32_t line) { return PH_NODEPOS(node, line, CJAN.arc, CJAN.index); };
    // The first wall without a level of a kind that spans positions p1..p2
    // of grid line g gets z; all of them unless only the first is asked for.
    const auto spanning = [&](const Levels& walls, int32_t kind, int32_t g, int32_t p1, int32_t p2, float z,
                              bool first_only) {
        for (int64_t w = 1; w <= walls.count; ++w) {
            float* level = walls(w);
            if (Found(*level, MARK)) continue;
            const HzEntity e = Entity(kind, static_cast<int32_t>(w));
            // The wall must cover the component from end to end: for a component at positions 3 to
            // 5, a wall at 2 to 6 qualifies and one at 4 to 8 does not.
            if (e.line != g || position(e.node1, g) > p1 || position(e.node2, g) < p2) continue;
            *level = z;
            if (first_only) return;
        }
    };
    const int32_t count = GetHzCmpntCount(KIND);
    for (int32_t i = 1; i <= count; ++i) {
        const HzEntity e = Entity(KIND, i);
        // A section can refer to another component of the same kind, whose section is then used;
        // only one such step is followed.
        const int32_t s = RefNumber(e.section) != 0 ? Entity(KIND, RefNumber(e.section)).section : e.section;
        const int32_t p1 = position(e.node1, e.line), p2 = position(e.node2, e.line);
        const float top = GetHzCmpntTopElv(KIND, s) * 1000.0f;
        // Columns on a kKindTj component stand at the section's level plus its IGETTJSECH value,
        // so -2.0 m and 500 mm give -1500. Walls and nodes take top for every kind.
        const float under = KIND == kKindTj ? GetTjSecElv(s) * 1000.0f + static_cast<float>(IGETTJSECH(s)) : top;
        if (FCOL == 1) {
            SetIfMissing(ColumnLevelAt(p, e.node1), under, MARK);
            SetIfMissing(ColumnLevelAt(p, e.node2), under, MARK);
        }
        if (FWALL == 1) spanning(p.walls, kKindWall, e.line, p1, p2, top, false);
        if (FFWALL == 1) spanning(p.fwalls, kKindFWall, e.line, p1, p2, top, true);
        if (FNODE == 1) {
            Set(p.nodes(e.node1), top);
            Set(p.nodes(e.node2), top);
        }
    }
}
