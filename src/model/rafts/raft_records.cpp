/*
 * Stands between the raft code and the shared tables: numbers are checked against their table
 * before they become an index, and a bad one yields null, nothing or zeros.
 */
#include "model/rafts/raft_records.h"

#include "host/kf_records.h"

int32_t RaftCount() { return CheckedCount(CIRAFT.count, model_limits::kRafts); }

int32_t BandCount() { return CheckedCount(CPLASH.count, model_limits::kSlabBands); }

RaftRecord* RaftAt(int32_t n)
{
    // Bounded by the table and not by the raft count, because slab bands turned into sub-rafts
    // occupy records beyond that count.
    return n >= 1 && n <= model_limits::kRafts ? &CIRAFT.raft[n - 1] : nullptr;
}

int32_t RaftEdgeCount(int32_t n)
{
    const RaftRecord* r = RaftAt(n);
    return r != nullptr && r->nedges >= 1 && r->nedges <= model_limits::kRaftEdges ? r->nedges : 0;
}

const SlabBand* BandAt(int32_t n) { return n >= 1 && n <= BandCount() ? &CPLASH.band[n - 1] : nullptr; }

RaftSection RaftSectionRow(int32_t s)
{
    return s >= 1 && s <= model_limits::kRaftSections ? CRAFT.section[s - 1] : RaftSection{};
}

RaftSection RaftSectionOf(int32_t n)
{
    const RaftRecord* r = RaftAt(n);
    return r != nullptr ? RaftSectionRow(r->section) : RaftSection{};
}

int32_t PileCount() { return CheckedCount(CPILE.count, kf::kMaxPiles); }

std::optional<PlanPoint> NodeAt(int32_t n)
{
    if (n < 1 || n > NodeCount()) return std::nullopt;
    const KfNodeXY* p = CXY_RV_FDT.node(n);
    return PlanPoint{p->x, p->y};
}
