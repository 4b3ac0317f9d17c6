// A raft's outline held for the raft queries, and the test of a point
// against it.
#pragma once

#include <array>
#include <cstdint>

#include "model/rafts/raft_records.h"
#include "model/rafts/raftpoly.h"

struct Outline {
    int32_t np = 0;
    std::array<float, kOutlineCapacity> x{}, y{}, s{};

    bool Usable() const { return np >= 3; }
};

// The mode-1 outline of raft (or band) n, tidied by the host, with the edge
// offsets as stored: the outline every raft query tests points against.
Outline RaftOutline(int32_t n);

// Whether the host's PH_PTINPOLY finds p inside; never for fewer than three
// points.
bool Contains(const Outline& o, PlanPoint p);
