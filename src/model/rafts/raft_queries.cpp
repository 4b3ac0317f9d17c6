/*
 * Answers questions about rafts by testing piles and nodes against their outlines and by reading
 * their section rows. Sub-rafts are told from top rafts by a negative link, and the bands turned
 * into sub-rafts sit in the records after the rafts. HAVERAFTNJWG fills the beam table that
 * JHAVEFBEAM later searches, so it has to run first. Levels are stored in metres and thicknesses
 * in millimetres, which is why factors of 1000 appear on the way.
 */
#include "model/rafts/raft_queries.h"

#include <algorithm>
#include <array>
#include <vector>

#include "host/kf_records.h"
#include "host/ph.h"
#include "model/rafts/raft_outline.h"
#include "model/registry/forcallc_net.h"
#include "model/registry/hz_cmpnt.h"
#include "shared/model_cifbeam.h"

namespace {

// Raft records in use: the rafts and the slab bands turned into sub-rafts.
int32_t RecordCount() { return std::min(RaftCount() + BandCount(), model_limits::kRafts); }

// Bottom -5.0 m and thickness 600 mm give -4.4 m; a record without a valid section row gives 0.
float TopLevel(int32_t n)
{
    const RaftSection s = RaftSectionOf(n);
    return s.bottom + s.thickness * 0.001f;
}

// Parent raft of sub-raft record n, 0 when it has none or the link is not a
// raft other than n.
int32_t ParentOf(int32_t n)
{
    const RaftRecord* r = RaftAt(n);
    if (r == nullptr || r->link >= 0) return 0;
    const int32_t p = -r->link;
    return p != n && p <= model_limits::kRafts ? p : 0;
}

// Combines outline o with the outline (xc, yc) through the host; o then holds
// the combined loop.
void MergeWith(Outline& o, const Outline& with)
{
    int32_t nloops = 1;
    // Starts count from 1, the second being one past the last point: a four-point outline has {1,
    // 5}. The new point count is read back from their difference and held to the array size.
    std::array<int32_t, 2> starts{1, 1 + o.np};
    int32_t r = 0;
    PH_MERGEHOLES(nloops, starts.data(), o.x.data(), o.y.data(), with.np, with.x.data(), with.y.data(), r);
    o.np = std::clamp(starts[1] - starts[0], 0, kOutlineCapacity);
}

}  // namespace

int32_t IRAFTWITHPILE(const int32_t& N)
{
    const int32_t piles = PileCount();
    // Leaves before the costlier outline is built when there is nothing to test.
    if (piles == 0) return 0;
    const Outline o = RaftOutline(N);
    if (!o.Usable()) return 0;
    for (int32_t i = 1; i <= piles; ++i) {
        const KfPile& pile = *CPILE.pile(i);
        if (pile.type <= 0) continue;
        int32_t inside = 0;
        PH_PTINPOLY2(o.np, o.x.data(), o.y.data(), pile.x, pile.y, inside);
        if (inside == 1) return 1;
    }
    return 0;
}

void HAVERAFTNJWG(int32_t* NODERAFT, int32_t* LINEBEAM)
{
    const int32_t nodes = NodeCount();
    const int32_t records = GETNETNUM();
    std::fill(NODERAFT, NODERAFT + nodes, 0);
    std::fill(LINEBEAM, LINEBEAM + records, 0);
    for (int32_t r = 1; r <= RaftCount(); ++r) {
        const Outline o = RaftOutline(r);
        // Rafts are walked upwards and overwrite, so a node in rafts 1 and 3 ends with 3.
        for (int32_t i = 1; i <= nodes; ++i)
            if (Contains(o, *NodeAt(i))) NODERAFT[i - 1] = r;
    }
    const int32_t beams = std::min(CIFBEAM.count, theHzCmpnts.KindCount(kKindFBeam));
    for (int32_t b = 1; b <= beams; ++b) {
        const HzEntity& beam = *theHzCmpnts.GetEntity(kKindFBeam, b);
        for (int32_t g = 1; g <= records; ++g) {
            int32_t rec[3];
            GETNETDATA(g, rec);
            // The zero test keeps the lowest beam number when several beams lie on one record,
            // while one beam may claim several records.
            if (LINEBEAM[g - 1] == 0 && beam.SamePlace(rec[0], rec[1], rec[2])) LINEBEAM[g - 1] = b;
        }
    }
}

void RAFTUPELEVATBYNODE(const int32_t& NODE, float& LEVEL)
{
    LEVEL = 0.0f;
    const auto p = NodeAt(NODE);
    if (!p) return;
    int32_t other = 0;
    for (int32_t r = 1; r <= RecordCount(); ++r) {
        const bool sub = RaftAt(r)->link < 0;
        // Once a top raft is found, further top rafts are skipped without building their outlines,
        // but sub-rafts are still tried. A node in raft 1 and in sub-raft record 4 therefore takes
        // its level from record 4.
        if (!sub && other != 0) continue;
        if (!Contains(RaftOutline(r), *p)) continue;
        if (sub) {
            LEVEL = TopLevel(r);
            return;
        }
        other = r;
    }
    if (other != 0) LEVEL = TopLevel(other);
}

int32_t JHAVEFBEAM(const int32_t& NODE, const int32_t* LINEBEAM)
{
    const int32_t records = GETNETNUM();
    for (int32_t g = 1; g <= records; ++g) {
        int32_t rec[3];
        GETNETDATA(g, rec);
        if ((rec[0] == NODE || rec[1] == NODE) && LINEBEAM[g - 1] > 0) return LINEBEAM[g - 1];
    }
    return 0;
}

void SUBRAFTSHAPE(const int32_t& N, const int32_t& MODE, int32_t& NP, float* X, float* Y, float& LEVEL)
{
    NP = 0;
    LEVEL = 0.0f;
    if (RaftAt(N) == nullptr) return;
    Outline o;
    RAFTPOLY_TB(N, MODE == 1 ? 1 : 2, o.np, o.x.data(), o.y.data(), o.s.data(), 1, 1);
    const RaftSection own = RaftSectionOf(N);
    const int32_t parent = ParentOf(N);
    LEVEL = own.bottom * 1000.0f;
    // A sub-raft in mode 3 is left out because the widening below needs LEVEL to be its bare
    // bottom.
    if (MODE == 1 || (MODE == 3 && parent == 0)) LEVEL += own.thickness;
    if (parent != 0) {
        Outline outer;
        RAFTPOLY_B(parent, outer.np, outer.x.data(), outer.y.data(), outer.s.data(), 1, 1);
        if (MODE == 3) {
            const float parent_bottom = RaftSectionOf(parent).bottom * 1000.0f;
            // The widening is the height up to the parent's bottom times the slope factor: a
            // bottom at -5600 under a parent's at -5000 with a slope of 1 gives 600. LEVEL must be
            // replaced after this line, since the height is taken from it.
            PH_OFFSETPOLY(o.np, o.x.data(), o.y.data(), 0.001f, (parent_bottom - LEVEL) * RaftAt(N)->slope);
            o.np = std::clamp(o.np, 0, kOutlineCapacity);
            LEVEL = parent_bottom;
        }
        MergeWith(o, outer);
    }
    NP = o.np;
    std::copy(o.x.begin(), o.x.begin() + NP, X);
    std::copy(o.y.begin(), o.y.begin() + NP, Y);
}
