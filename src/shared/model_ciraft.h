// CIRAFT: the raft outlines.  Records 1..count are rafts; the records after
// them hold the slab bands turned into sub-rafts (record count + n is band n).
#pragma once

#include <cstddef>
#include <cstdint>

#include "shared/model_limits.h"

struct RaftRecord {
    int32_t section;      // row of CRAFT
    int32_t nedges;       // edges of the closed chain, at most kRaftEdges
    float slope;          // slope factor of a sub-raft made from a slab band
    int32_t link;         // -p: sub-raft of raft p; > 0: its sub-raft; 0: none
    int32_t edge[model_limits::kRaftEdges];        // grid-line record of edge k (k - 1)
    int32_t offset[model_limits::kRaftEdges][2];   // edge offset (mm) for outline modes 1, 2
};
static_assert(sizeof(RaftRecord) == 36016);
static_assert(offsetof(RaftRecord, section) == 0);
static_assert(offsetof(RaftRecord, nedges) == 4);
static_assert(offsetof(RaftRecord, slope) == 8);
static_assert(offsetof(RaftRecord, link) == 12);
static_assert(offsetof(RaftRecord, edge) == 16);
static_assert(offsetof(RaftRecord, offset) == 0x2EF0);

struct CIRAFT_t {
    int32_t count;                               // rafts, at most kRafts
    RaftRecord raft[model_limits::kRafts];       // raft r at raft[r - 1]
};
static_assert(sizeof(CIRAFT_t) == 4 + 100 * 36016);
static_assert(offsetof(CIRAFT_t, raft) == 4);

extern "C" CIRAFT_t CIRAFT;
