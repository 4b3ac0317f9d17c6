// CNodeCmpntMap: the components of one kind at each node, in their order around it.
// It starts empty; the code that fills it joins it with its own subsystem.
#pragma once

class CNodeCmpntMap {
public:
    CNodeCmpntMap() = default;
    virtual ~CNodeCmpntMap() = default;
    CNodeCmpntMap(const CNodeCmpntMap&) = delete;
    CNodeCmpntMap& operator=(const CNodeCmpntMap&) = delete;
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
