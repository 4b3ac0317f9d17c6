// What the drawings and the detail set-up ask of rafts: piles and nodes in a
// raft, the foundation beam of each grid-line record, a raft's top level at a
// node and a sub-raft's shape at its parent's bottom.
#pragma once

#include <cstdint>

// 1 when a placed pile lies in raft N, else 0.
int32_t IRAFTWITHPILE(const int32_t& N);
// NODERAFT(i): the raft containing node i (a later raft wins), for every node;
// LINEBEAM(g): the foundation beam lying on grid-line record g, for every
// record.  Both arrays must hold 8000 values.
void HAVERAFTNJWG(int32_t* NODERAFT, int32_t* LINEBEAM);
// Top level (m) of the raft at a node: sub-rafts first; 0.0 when none contains it.
void RAFTUPELEVATBYNODE(const int32_t& NODE, float& LEVEL);
// The beam of the first grid-line record that has NODE as an end and a beam in
// LINEBEAM; 0 when none.
int32_t JHAVEFBEAM(const int32_t& NODE, const int32_t* LINEBEAM);
// Outline of raft N (mode 1 when MODE is 1, else mode 2), combined with its
// parent's when it is a sub-raft, and its level in mm: the bottom, plus the
// thickness in mode 1 (and in mode 3 without a parent); in mode 3 a sub-raft is
// first widened down to its parent's bottom, which becomes the level.  X and Y
// must hold kOutlineCapacity values.
void SUBRAFTSHAPE(const int32_t& N, const int32_t& MODE, int32_t& NP, float* X, float* Y, float& LEVEL);
