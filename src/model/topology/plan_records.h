// The plan records the topology reads, each looked up by number and checked
// against its table: node coordinates, the structural model's columns and
// sections, the per-node footing table with its footing types, the node and
// wall tables of CCOLWALLINEPOINT, grid-line records and registry entities.
// A number outside its table reads as nothing (zeros or nullptr) and a write
// to it changes nothing.
#pragma once

#include <cstdint>
#include <optional>

#include "host/kf_records.h"
#include "model/common/hz_entity.h"
#include "model/grid/net_list.h"
#include "shared/model_cdjlayout.h"

struct PlanPoint {
    float x = 0.0f;
    float y = 0.0f;
};

// A count read from a record, 0 when it lies outside 0..limit.
int32_t CheckedCount(int32_t count, int32_t limit);

// Node n (1..8000) of CXY_RV_FDT; (0, 0) outside the table.
PlanPoint NodeXY(int32_t n);
// Nodes in use; 0 when the count lies outside the node table, as for every
// count below.
int32_t NodeCount();

// Column j (1..count) of the structural model, nullptr outside.
const KfColumn* ColumnAt(int32_t j);
int32_t ColumnCount();
// The column table (five 2-byte values a column, column 1 first), the section
// records (section 1 first) and the node coordinates (node 1 first), as the
// host's column operations take them.
const int16_t* ColumnTable();
const void* SectionTable();
const float* NodeTable();
// Column j's angle in radians.
float ColumnAngle(const KfColumn& c);

// The node-to-column and record-to-wall tables of CCOLWALLINEPOINT (entries
// 0..7999).
int32_t NodeColumn(int32_t n);
void SetNodeColumn(int32_t n, int32_t column);
int32_t NetWall(int32_t record);
void SetNetWall(int32_t record, int32_t wall);

// The footing entry of node n (0..8000), nullptr outside the table.
const FootingAtNode* FootingAt(int32_t n);
// Footing type k (1..500), nullptr outside the table.
const FootingType* FootingTypeAt(int32_t k);
int32_t FootingTypeCount();
// The node whose footing entry the footing of NODE is: NODE itself unless its
// entry is a link -m, then the node the links lead to.  Each link is followed
// at most once round the table; a chain that comes back to a node already
// passed or leaves the table gives nothing.
std::optional<int32_t> FootingNode(int32_t node);

// Grid-line record l of the grid-line list, zeros outside 1..count.
NetLine NetRecord(int32_t l);
// Entity number of a kind through the routine-callable interface, zeros when
// there is none.
HzEntity Entity(int32_t kind, int32_t number);
