// CNetList: the grid-line records of the foundation plan, each the stretch of
// one grid line between two plan nodes, numbered from 1 in list order.
#pragma once

#include <cstdint>
#include <vector>

#include "shared/model_limits.h"

struct NetLine {
    int32_t node_i;
    int32_t node_j;
    int32_t line;

    bool operator==(const NetLine&) const = default;
};
static_assert(sizeof(NetLine) == 12);

class CNetList {
public:
    // The list holds no more records than the tables indexed by record
    // number (CTJKINDNET, CCOLWALLINEPOINT) have rows.
    static constexpr int32_t kMaxRecords = model_limits::kNetRecords;

    CNetList() = default;
    virtual ~CNetList() = default;
    CNetList(const CNetList&) = delete;
    CNetList& operator=(const CNetList&) = delete;

    void RemoveAll() { lines_.clear(); }
    // Appends unless degenerate (node i = node j), already present or full.
    void Add(const NetLine& rec);
    // Overwrites record n; n outside 1..count changes nothing.
    void Set(int32_t n, const NetLine& rec);
    int32_t Count() const { return static_cast<int32_t>(lines_.size()); }
    // Record n, or zeros outside 1..count.
    NetLine Get(int32_t n) const;
    // Removes record n and closes the gap; n outside 1..count changes nothing.
    void Remove(int32_t n);
    // Number of the first record equal to rec, 0 when there is none.
    int32_t Find(const NetLine& rec) const;
    // Numbers of the records of grid line g, in list order.
    std::vector<int32_t> ByLine(int32_t g) const;

private:
    bool Valid(int32_t n) const { return n >= 1 && n <= Count(); }

    std::vector<NetLine> lines_;
};

// The grid-line list, one of the global stores built in order when the module is loaded
// (stores/stores.cpp).
extern CNetList& theNetList;
