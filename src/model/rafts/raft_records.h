// Checked reads of the raft records and the plan nodes (the node count and
// PlanPoint are the plan records').  Counts and numbers
// read from CIRAFT, CRAFT, CPLASH and CXY_RV_FDT are taken only when they lie
// inside their tables: an inconsistent count reads as no raft, band or node.
#pragma once

#include <cstdint>
#include <optional>

#include "model/topology/plan_records.h"
#include "shared/model_ciraft.h"
#include "shared/model_cplash.h"
#include "shared/model_craft.h"

// Number of rafts in CIRAFT, 0 when the count lies outside 0..100.
int32_t RaftCount();
// Number of slab bands in CPLASH, 0 when the count lies outside 0..50.
int32_t BandCount();
// Raft record n (1..100), nullptr outside; nedges is not checked here.
RaftRecord* RaftAt(int32_t n);
// Edge count of raft record n when it lies in 1..3000, else 0.
int32_t RaftEdgeCount(int32_t n);
// Slab band n (1..band count), nullptr outside.
const SlabBand* BandAt(int32_t n);
// Section row s of CRAFT (1..51), zeros outside.
RaftSection RaftSectionRow(int32_t s);
// The section row of raft record n, zeros when either number is outside its table.
RaftSection RaftSectionOf(int32_t n);
// Number of piles placed in CPILE, 0 when the count lies outside the table.
int32_t PileCount();
// Coordinates of node n (1..node count), nothing outside.
std::optional<PlanPoint> NodeAt(int32_t n);
