// CCOLWALLINEPOINT: the column at each node, the wall on each grid-line
// record, the flag word of each column and five 2-byte values per grid line.
#pragma once

#include <cstddef>
#include <cstdint>

#include "shared/model_limits.h"

struct CCOLWALLINEPOINT_t {
    int32_t unused;
    int32_t node_column[model_limits::kNodes];        // node n (0..7999) at node_column[n]
    int32_t net_wall[model_limits::kNetRecords];      // record L: +k wall k, -k full wall k, 0 none
    int32_t column_flag[model_limits::kColumnFlags];  // column j at column_flag[j]
    int16_t spare;
    int16_t line_values[model_limits::kNetRecords][5];
};
static_assert(offsetof(CCOLWALLINEPOINT_t, node_column) == 4);
static_assert(offsetof(CCOLWALLINEPOINT_t, net_wall) == 32004);
static_assert(offsetof(CCOLWALLINEPOINT_t, column_flag) == 64004);
static_assert(offsetof(CCOLWALLINEPOINT_t, line_values) == 128022);
static_assert(sizeof(CCOLWALLINEPOINT_t) == 208024);

extern "C" CCOLWALLINEPOINT_t CCOLWALLINEPOINT;
