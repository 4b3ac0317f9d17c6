// CNodeCmpntMap: the components of one kind at each node, in their order around it.
// It starts empty and nothing in the module fills it, so every component finds
// itself alone at its nodes; a caller that knows the joints sets their lists.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>

// NodeCmpntList: a count and up to 19 component numbers of one kind, in their
// order around the node.
struct NodeCmpntList {
    static constexpr int32_t kMaxMembers = 19;
    int32_t count = 0;
    std::array<int32_t, kMaxMembers> members{};
};

class CNodeCmpntMap {
public:
    CNodeCmpntMap() = default;
    virtual ~CNodeCmpntMap() = default;
    CNodeCmpntMap(const CNodeCmpntMap&) = delete;
    CNodeCmpntMap& operator=(const CNodeCmpntMap&) = delete;

    // The list of a node, nullptr when the node has none.
    const NodeCmpntList* Find(int32_t node) const
    {
        const auto it = lists_.find(node);
        return it != lists_.end() ? &it->second : nullptr;
    }
    // Sets the list of a node; a count outside 0..19 is brought within it.
    void Set(int32_t node, NodeCmpntList list)
    {
        list.count = std::clamp(list.count, 0, NodeCmpntList::kMaxMembers);
        lists_[node] = list;
    }
    void Clear() { lists_.clear(); }

private:
    std::map<int32_t, NodeCmpntList> lists_;
};

// The seven per-kind node maps, global stores built in order when the module
// is loaded (stores/stores.cpp).
extern CNodeCmpntMap& theNodeMapTj;
extern CNodeCmpntMap& theNodeMapWall;
extern CNodeCmpntMap& theNodeMapFBeam;
extern CNodeCmpntMap& theNodeMapLBeam;
extern CNodeCmpntMap& theNodeMapSlabBand;
extern CNodeCmpntMap& theNodeMapQBeam;
extern CNodeCmpntMap& theNodeMapFWall;
