// The edges of a raft: end nodes, coordinates, arc centre and offset of one
// edge, and the offset end point of a segment or arc.
#pragma once

#include <cstdint>
#include <optional>

#include "model/rafts/raft_records.h"

struct RaftEdge {
    int32_t a1 = 0, a2 = 0;   // end nodes (node i, node j of the grid-line record)
    PlanPoint p1{}, p2{};     // their coordinates
    int32_t centre = 0;       // arc centre node, 0 for a straight edge
    PlanPoint c{};            // its coordinates
    float d = 0.0f;           // offset (mm)
    int32_t line = 0;         // grid line the record lies on
    int32_t e1 = 0;           // the edge's mode-1 offset as stored

    bool IsArc() const { return centre != 0; }
};

// Edge k of raft record n, or nothing when the raft, the edge, its grid-line
// record or a node lies outside its table.  The grid-line record becomes
// CJAN's current record.  MODE 1 takes the first edge value, any other the
// second; SGN < 0 takes the offset from a foundation beam on the edge.
std::optional<RaftEdge> RaftEdgeOf(int32_t n, int32_t mode, int32_t k, int32_t sgn);

// The same through arguments; zeros for an edge that is not there.
void GETRAFTCOORD(const int32_t& N, const int32_t& MODE, const int32_t& K, int32_t& A1, int32_t& A2, float& X1,
                  float& Y1, float& X2, float& Y2, int32_t& NB, float& D, const int32_t& SGN);

// End K mod 10 (1 or 2) of the segment or arc moved by D: at right angles to
// its left when NODE is 0, else away from the arc centre NODE.
void QXPYN(const int32_t& K, const float& X1, const float& Y1, const float& X2, const float& Y2,
           const int32_t& NODE, const float& D, float& X, float& Y);
