// CDjParaMap: the isolated-footing parameters kept per plan node.
// It starts empty; the code that fills it joins it with its own subsystem.
#pragma once

class CDjParaMap {
public:
    CDjParaMap() = default;
    virtual ~CDjParaMap() = default;
    CDjParaMap(const CDjParaMap&) = delete;
    CDjParaMap& operator=(const CDjParaMap&) = delete;
};

// The isolated-footing parameter map, one of the global stores built in order when the module is loaded
// (stores/stores.cpp).
extern CDjParaMap& theDjParaMap;
