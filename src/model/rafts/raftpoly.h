// Plan outlines of rafts and slab bands: point lists with a radius and a node
// tag per vertex.  Numbers above the raft count address slab bands (raft
// count + n is band n).  X, Y, S and T must hold kOutlineCapacity values; an
// empty or inconsistent raft record gives NP = 0.
#pragma once

#include <cstdint>

#include "shared/model_limits.h"

inline constexpr int32_t kOutlineCapacity = model_limits::kRaftEdges;

// The common builder: outline of raft (or band) N in outline mode MODE (1, or
// 2 for any other value).  REBUILD >= 1 lets the host tidy the outline; SGN < 0
// takes the edge offsets from the foundation beams on the edges.
void RAFTPOLY_J(const int32_t& N, const int32_t& MODE, int32_t& NP, float* X, float* Y, float* S, int32_t* T,
                const int32_t& REBUILD, const int32_t& SGN);
// The same in mode 1, mode 2 and the caller's mode, each with a tag work area
// of its own.
void RAFTPOLY(const int32_t& N, int32_t& NP, float* X, float* Y, float* S, const int32_t& REBUILD,
              const int32_t& SGN);
void RAFTPOLY_B(const int32_t& N, int32_t& NP, float* X, float* Y, float* S, const int32_t& REBUILD,
                const int32_t& SGN);
void RAFTPOLY_TB(const int32_t& N, const int32_t& MODE, int32_t& NP, float* X, float* Y, float* S,
                 const int32_t& REBUILD, const int32_t& SGN);
