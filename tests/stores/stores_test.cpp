// The global stores: one object whose members are built in the load order and
// destroyed in reverse, and the global names bound to them.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "stores/stores.h"

namespace {

// Every construction and destruction of a store, by the store's address.
std::vector<const void*> built, destroyed;

template <class Store>
struct Logged : Store {
    Logged() { built.push_back(static_cast<const Store*>(this)); }
    ~Logged() { destroyed.push_back(static_cast<const Store*>(this)); }
};

// The members of a set of stores in the load order: the grid-line list, the
// node loads, the combination coefficients, the column caps, the line loads,
// the footing parameters, the polygon sections, the registry, the section
// library, the wall joints and the seven per-kind node maps.
template <class Stores>
std::vector<const void*> LoadOrder(const Stores& s)
{
    return {&s.netList,     &s.nodeLoads,   &s.comCoef,      &s.colCaps,     &s.lineLoads,       &s.djParaMap,
            &s.polySecStore, &s.hzCmpnts,   &s.hzSecLib,     &s.wallJointMap, &s.nodeMapTj,      &s.nodeMapWall,
            &s.nodeMapFBeam, &s.nodeMapLBeam, &s.nodeMapSlabBand, &s.nodeMapQBeam, &s.nodeMapFWall};
}

TEST(Stores, BuiltInLoadOrderAndDestroyedInReverse)
{
    built.clear();
    destroyed.clear();
    std::optional<BasicModelStores<Logged>> stores;
    stores.emplace();
    const std::vector<const void*> order = LoadOrder(*stores);
    EXPECT_EQ(built, order);
    EXPECT_TRUE(destroyed.empty());
    stores.reset();
    EXPECT_EQ(destroyed, std::vector<const void*>(order.rbegin(), order.rend()));
}

TEST(Stores, GlobalNamesAreTheMembersOfTheOneObject)
{
    const std::vector<const void*> names = {
        &theNetList,      &theNodeLoads,   &theComCoef,      &theColCaps,         &theLineLoads,
        &theDjParaMap,    &thePolySecStore, &theHzCmpnts,    &theHzSecLib,        &theWallJointMap,
        &theNodeMapTj,    &theNodeMapWall, &theNodeMapFBeam, &theNodeMapLBeam,    &theNodeMapSlabBand,
        &theNodeMapQBeam, &theNodeMapFWall,
    };
    EXPECT_EQ(names, LoadOrder(theModelStores));
}

TEST(Stores, StartEmpty)
{
    EXPECT_EQ(theNetList.Count(), 0);
    for (int32_t kind = 1; kind <= kCmpntKinds; ++kind) EXPECT_EQ(theHzCmpnts.KindCount(kind), 0);
    EXPECT_EQ(theHzCmpnts.DrawState(), 0);
    EXPECT_EQ(theNodeLoads.Count(), 0);
    EXPECT_EQ(theLineLoads.Count(), 0);
}

}  // namespace
