/*
 * Stands between the topology code and the shared plan tables, so that an index or count outside
 * its table leads to an empty result. Records fetched through the registry interface arrive as
 * small integer arrays and are turned into named fields here. A node's footing entry holds either
 * a type number or a link, and following the links gives the entry that counts.
 */
#include "model/topology/plan_records.h"

#include "model/registry/forcallc_net.h"
#include "model/registry/forcallc_registry.h"
#include "shared/model_ccolwallinepoint.h"
#include "shared/model_limits.h"

namespace {

constexpr float kDegToRad = 3.141593f / 180.0f;

bool InTable(int32_t n, int32_t size) { return n >= 0 && n < size; }


}  // namespace

// A bad count becomes 0 and not the limit, so loops over it do nothing.
int32_t CheckedCount(int32_t count, int32_t limit) { return count >= 0 && count <= limit ? count : 0; }

PlanPoint NodeXY(int32_t n)
{
    const KfNodeXY* p = CXY_RV_FDT.node(n);
    return p != nullptr ? PlanPoint{p->x, p->y} : PlanPoint{};
}

int32_t NodeCount() { return CheckedCount(CXY_RV_FDT.count, kf::kMaxNodes); }

const KfColumn* ColumnAt(int32_t j) { return j <= ColumnCount() ? CRVGJBZ.column(j) : nullptr; }

int32_t ColumnCount() { return CheckedCount(CRVGJBZ.count, kf::kMaxColumns); }

const int16_t* ColumnTable() { return &CRVGJBZ.columns[0].node; }

const void* SectionTable() { return CRVGJ.records.data(); }

const float* NodeTable() { return &CXY_RV_FDT.xy[0].x; }

float ColumnAngle(const KfColumn& c) { return static_cast<float>(c.angle) * kDegToRad; }

int32_t NodeColumn(int32_t n)
{
    return InTable(n, model_limits::kNodes) ? CCOLWALLINEPOINT.node_column[n] : 0;
}

void SetNodeColumn(int32_t n, int32_t column)
{
    if (InTable(n, model_limits::kNodes)) CCOLWALLINEPOINT.node_column[n] = column;
}

int32_t NetWall(int32_t record)
{
    return InTable(record, model_limits::kNetRecords) ? CCOLWALLINEPOINT.net_wall[record] : 0;
}

void SetNetWall(int32_t record, int32_t wall)
{
    if (InTable(record, model_limits::kNetRecords)) CCOLWALLINEPOINT.net_wall[record] = wall;
}

const FootingAtNode* FootingAt(int32_t n)
{
    // This table has one entry more than the node-to-column table, so number kNodes itself is
    // valid.
    return InTable(n, model_limits::kNodes + 1) ? &CDJLAYOUT.node[n] : nullptr;
}

const FootingType* FootingTypeAt(int32_t k)
{
    return k >= 1 && k <= model_limits::kFootingTypes ? &CDJLAYOUT.type[k] : nullptr;
}

int32_t FootingTypeCount() { return CheckedCount(CDJLAYOUT.ntypes, model_limits::kFootingTypes); }

std::optional<int32_t> FootingNode(int32_t node)
{
    // A chain that has not ended after as many links as the table has entries
    // runs round a loop.
    int32_t n = node;
    for (int32_t links = 0; links <= model_limits::kNodes + 1; ++links) {
        const FootingAtNode* entry = FootingAt(n);
        if (entry == nullptr) return std::nullopt;
        // Type 0 ends the chain as well, so the node returned may carry no footing. With node 5 at
        // -3 and node 3 at 7, node 5 gives 3.
        if (entry->type >= 0) return n;
        // INT32_MIN has no positive counterpart, so negating it would overflow.
        if (entry->type == INT32_MIN) return std::nullopt;
        n = -entry->type;
        if (n == node) return std::nullopt;
    }
    return std::nullopt;
}

NetLine NetRecord(int32_t l)
{
    int32_t rec[3] = {};
    GETNETDATA(l, rec);
    return {rec[0], rec[1], rec[2]};
}

HzEntity Entity(int32_t kind, int32_t number)
{
    // Zeroed first, so that whatever the call leaves unwritten reads as 0.
    int32_t rec[5] = {};
    GETENTITYDATA(kind, number, rec);
    return {rec[0], rec[1], rec[2], rec[3], rec[4]};
}
