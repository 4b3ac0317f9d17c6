/*
 * Lists the foundation beams and slab bands along a raft's sides with the edge offsets they carry.
 * RAFTSIDEFBEAM collects the members inside the outline, lets the host group them by side, then
 * looks up each one's edge. Beams and bands share one list and are told apart by the sign of their
 * id. STATE ends as 2 for a mix of both kinds, 0 when a member has a zero offset, and 1 otherwise,
 * also for an empty list.
 */
#include "model/rafts/raft_side.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "host/kf_records.h"
#include "host/ph.h"
#include "model/rafts/raft_outline.h"
#include "model/registry/forcallc_net.h"
#include "model/registry/hz_cmpnt.h"
#include "shared/model_cifbeam.h"
#include "shared/model_cislabband.h"

namespace {

struct Member {
    int32_t id, node1, node2;
};

// Appends the components of a kind that lie in the outline (ends and mid point).
void Collect(const Outline& o, int32_t kind, int32_t placed, int32_t sign, std::vector<Member>& members)
{
    const int32_t count = std::min(placed, theHzCmpnts.KindCount(kind));
    for (int32_t n = 1; n <= count && members.size() < static_cast<std::size_t>(kOutlineCapacity); ++n) {
        const HzEntity& e = *theHzCmpnts.GetEntity(kind, n);
        const auto p1 = NodeAt(e.node1);
        const auto p2 = NodeAt(e.node2);
        if (!p1 || !p2) continue;
        // The mid point catches a member whose two ends lie in the raft but which crosses a notch
        // between them, as in an L-shaped outline.
        const PlanPoint mid{(p1->x + p2->x) / 2.0f, (p1->y + p2->y) / 2.0f};
        if (Contains(o, *p1) && Contains(o, *p2) && Contains(o, mid)) members.push_back({sign * n, e.node1, e.node2});
    }
}

// The members the host groups along the raft's sides, group by group.
std::vector<Member> Grouped(const std::vector<Member>& members)
{
    std::vector<int32_t> list;
    for (const Member& m : members) list.insert(list.end(), {m.id, m.node1, m.node2});
    // Room for the worst case of every member in a group of its own, a size and a place each, plus
    // one spare.
    std::vector<int32_t> groups(2 * members.size() + 1, 0);
    const int32_t nlist = static_cast<int32_t>(members.size());
    int32_t ngroups = 0;
    PH_SIDEBEAMFIND(-1, NodeCount(), &CXY_RV_FDT.xy[0].x, nlist, list.data(), ngroups, groups.data());
    std::vector<Member> out;
    std::size_t at = 0;
    for (int32_t g = 0; g < ngroups && at < groups.size(); ++g) {
        // Each group is its size followed by places in the member list, counted from 1: two groups
        // stored as 2, 3, 1, 1, 2 give members 3 and 1, then member 2. Places outside the list are
        // dropped.
        const int32_t size = groups[at++];
        for (int32_t k = 0; k < size && at < groups.size(); ++k) {
            const int32_t place = groups[at++];
            if (place >= 1 && place <= nlist && out.size() < static_cast<std::size_t>(kOutlineCapacity))
                out.push_back(members[static_cast<std::size_t>(place - 1)]);
        }
    }
    return out;
}

// Mode-1 value of the first edge of raft n whose record joins the two nodes.
int32_t EdgeValue(int32_t n, const Member& m)
{
    const RaftRecord* raft = RaftAt(n);
    if (raft == nullptr) return 0;
    for (int32_t k = 0; k < RaftEdgeCount(n); ++k) {
        int32_t rec[3];
        GETNETDATA(raft->edge[k], rec);
        // Nodes are compared in both orders, since a member may run against its grid-line record.
        if ((rec[0] == m.node1 && rec[1] == m.node2) || (rec[0] == m.node2 && rec[1] == m.node1))
            return raft->offset[k][0];
    }
    return 0;
}

}  // namespace

void RAFTSIDEFBEAM(const int32_t& N, int32_t* LIST, int32_t* OFFS, int32_t& NLIST, int32_t& STATE)
{
    NLIST = 0;
    STATE = 1;
    std::fill(LIST, LIST + RaftEdgeCount(N), 0);
    const Outline o = RaftOutline(N);
    if (!o.Usable()) return;
    std::vector<Member> members;
    Collect(o, kKindFBeam, CIFBEAM.count, 1, members);
    Collect(o, kKindSlabBand, CISLABBAND.count, -1, members);
    const std::vector<Member> grouped = Grouped(members);
    NLIST = static_cast<int32_t>(grouped.size());
    for (int32_t j = 0; j < NLIST; ++j) LIST[j] = grouped[static_cast<std::size_t>(j)].id;
    // An empty list never calls the test, so grouped[0] is not read then. A mix returns before
    // OFFS is written.
    if (std::any_of(grouped.begin(), grouped.end(), [&](const Member& m) { return (m.id < 0) != (grouped[0].id < 0); })) {
        STATE = 2;
        return;
    }
    for (int32_t j = 0; j < NLIST; ++j) {
        OFFS[j] = EdgeValue(N, grouped[static_cast<std::size_t>(j)]);
        // The values are whole numbers, so this holds for 0 alone, which is also what EdgeValue
        // gives for a member that lies on no edge of the raft.
        if (std::fabs(static_cast<float>(OFFS[j])) < 0.1f) STATE = 0;
    }
}
