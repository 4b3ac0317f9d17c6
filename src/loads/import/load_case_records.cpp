// The load import's records themselves, zero until the host or an import
// fills them.
#include "loads/import/load_case_records.h"

#include <algorithm>

#include "shared/model_cjan.h"

extern "C" {
CHZCASE_t CHZCASE{};
CHZNODE_t CHZNODE{};
CGENPARA_t CGENPARA{};
}

namespace {

bool Holds(int i, int n) { return i >= 1 && i <= n; }

// The limits are those of the table, not the counts in use, so a node above NNODE can still be
// read and written.
bool HoldsValue(int v, int n, int c)
{
    return Holds(v, hz::kValues) && Holds(n, hz::kMaxStoredNodes) && Holds(c, hz::kMaxCases);
}

}  // namespace

// The subscripts run in reverse order and count from 0, which keeps the value index fastest:
// fhz(2, 5, 3) reads FHZ[2][4][1].
float CHZCASE_t::fhz(int v, int n, int c) const { return HoldsValue(v, n, c) ? FHZ[c - 1][n - 1][v - 1] : 0.0f; }

void CHZCASE_t::set_fhz(int v, int n, int c, float x)
{
    if (HoldsValue(v, n, c)) FHZ[c - 1][n - 1][v - 1] = x;
}

void CHZCASE_t::add_fhz(int v, int n, int c, float x)
{
    if (HoldsValue(v, n, c)) FHZ[c - 1][n - 1][v - 1] += x;
}

float CHZCASE_t::rhz(int l, int c) const
{
    return Holds(l, hz::kMaxLineValues) && Holds(c, hz::kMaxCases) ? RHZ[c - 1][l - 1] : 0.0f;
}

void CHZCASE_t::set_rhz(int l, int c, float x)
{
    if (Holds(l, hz::kMaxLineValues) && Holds(c, hz::kMaxCases)) RHZ[c - 1][l - 1] = x;
}

namespace hz {

// The clamp lets a count serve directly as a loop limit: an NNODE of 9000 gives 8000, a negative
// one 0.
int32_t NodeCount() { return std::clamp(CHZNODE.NNODE, 0, kMaxNodes); }
int32_t NodeCountB() { return std::clamp(CHZNODE.NNODEB, 0, kMaxNodesB); }
int32_t WallCountB() { return std::clamp(CHZCASE.NWALLB, 0, kMaxWalls); }
int32_t GridLineCount() { return std::clamp(CJAN.nrecords, 0, kMaxGridLines); }

// NodeCountB can reach 8500, but coordinates end at node 8000; a node beyond that reads as 0.
float NodeX(int32_t n) { return Holds(n, kMaxNodes) ? CHZNODE.XYNODE[n - 1][0] : 0.0f; }
float NodeY(int32_t n) { return Holds(n, kMaxNodes) ? CHZNODE.XYNODE[n - 1][1] : 0.0f; }

}  // namespace hz
