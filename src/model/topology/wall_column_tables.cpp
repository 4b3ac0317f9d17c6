/*
 * Rebuilds the lookups from nodes to columns and from grid-line records to walls. Both halves
 * clear the entries in use first, and the order of the loops then decides which column or wall is
 * recorded. The results live in shared tables that GETWALLBYNET and other readers rely on, so they
 * are only as fresh as the last run.
 */
#include "model/topology/wall_column_tables.h"

#include <algorithm>
#include <vector>

#include "host/ph.h"
#include "model/common/hz_entity.h"
#include "model/registry/forcallc_net.h"
#include "model/registry/forcallc_registry.h"
#include "model/topology/plan_records.h"
#include "shared/model_cjan.h"
#include "shared/model_limits.h"

namespace {

constexpr int32_t kColumnWords = 5;
constexpr int32_t kOutlineRoom = 16;

void ColumnsAtNodes(int32_t ncol, const int16_t* coltab, const void* sectab)
{
    const int32_t nodes = NodeCount();
    for (int32_t n = 1; n <= nodes; ++n) SetNodeColumn(n, 0);
    // The first of a column's five values is its node, so column 3 is read at word 10.
    for (int32_t j = 1; j <= ncol; ++j) SetNodeColumn(coltab[(j - 1) * kColumnWords], j);
    // Runs after the columns have been set at their own nodes, so an outline reaching over another
    // column's node cannot take that node.
    for (int32_t j = 1; j <= ncol; ++j) {
        float x[kOutlineRoom] = {}, y[kOutlineRoom] = {};
        int32_t n = 0;
        PH_COLOUTLINE(j, n, x, y, sectab, coltab, NodeTable(), ncol);
        n = std::clamp(n, 0, kOutlineRoom);
        for (int32_t node = 1; node <= nodes; ++node) {
            if (NodeColumn(node) != 0) continue;
            const PlanPoint p = NodeXY(node);
            int32_t inside = 0;
            PH_PTINPOLY(n, x, y, p.x, p.y, inside);
            if (inside == 1) SetNodeColumn(node, j);
        }
    }
}

void WallsOnRecords(int32_t nwall, int32_t nfwall)
{
    const int32_t records = GETNETNUM();
    for (int32_t l = 1; l <= records; ++l) SetNetWall(l, 0);
    std::vector<int32_t> list(CNetList::kMaxRecords);
    const auto position = [](int32_t node, int32_t line) { return PH_NODEPOS(node, line, CJAN.arc, CJAN.index); };
    for (int32_t k = 1; k <= nwall + nfwall; ++k) {
        // Walls come first and full walls after them: with nwall = 3, k = 5 is full wall 2, stored
        // as -2, and it replaces a wall on the same record.
        const bool wall = k <= nwall;
        const HzEntity e = Entity(wall ? kKindWall : kKindFWall, wall ? k : k - nwall);
        const int32_t p1 = position(e.node1, e.line);
        const int32_t p2 = position(e.node2, e.line);
        int32_t count = 0;
        GETNETBYLINE(e.line, count, list.data());
        for (int32_t m = 0; m < count; ++m) {
            const NetLine r = NetRecord(list[static_cast<std::size_t>(m)]);
            // Positions along the line decide, not node numbers: a wall from position 2 to 5 takes
            // the record from 3 to 4 but not the one from 5 to 6.
            if (position(r.node_i, e.line) >= p1 && position(r.node_j, e.line) <= p2)
                SetNetWall(list[static_cast<std::size_t>(m)], wall ? k : -(k - nwall));
        }
    }
}

}  // namespace

void COUNTWGWA(const int32_t& NCOL, const int16_t* COLTAB, const int32_t& NWALL, const int32_t& NFWALL,
               const void* SECTAB)
{
    // A null table counts as no columns, so the node table is then only cleared.
    const int32_t ncol = COLTAB != nullptr ? std::clamp(NCOL, 0, model_limits::kColumns) : 0;
    ColumnsAtNodes(ncol, COLTAB, SECTAB);
    // Walls beyond the registry's counts have no record to place.
    WallsOnRecords(std::clamp(NWALL, 0, GetHzCmpntCount(kKindWall)), std::clamp(NFWALL, 0, GetHzCmpntCount(kKindFWall)));
}
