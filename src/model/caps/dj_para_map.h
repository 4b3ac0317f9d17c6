// CDjParaMap: the nine section values of the isolated footing kept per plan
// node, stored and handed back word for word.
#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>

struct DjPara {
    float v1;
    int32_t kind;   // V(2), the footing's kind
    float v[7];     // V(3..9)
};
static_assert(sizeof(DjPara) == 36);
static_assert(offsetof(DjPara, kind) == 4);
static_assert(offsetof(DjPara, v) == 8);

class CDjParaMap {
public:
    CDjParaMap() = default;
    virtual ~CDjParaMap() = default;
    CDjParaMap(const CDjParaMap&) = delete;
    CDjParaMap& operator=(const CDjParaMap&) = delete;

    void RemoveAll() { values_.clear(); }
    // The values of a node, nine zeros when none were stored.
    DjPara Get(int32_t node) const;
    // Stores a copy for the node, replacing what was there.
    void Set(int32_t node, const DjPara& values) { values_[node] = values; }

private:
    std::unordered_map<int32_t, DjPara> values_;
};

// The isolated-footing parameter map, one of the global stores built in order when the module is loaded
// (stores/stores.cpp).
extern CDjParaMap& theDjParaMap;
