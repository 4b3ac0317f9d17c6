// The global stores: one object whose members are built in the load order and
// destroyed in reverse, and the global names bound to them.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "model/stores.h"

namespace {

std::uintptr_t Address(const void* p) { return reinterpret_cast<std::uintptr_t>(p); }

TEST(Stores, GlobalNamesAreMembersInLoadOrder)
{
    // Members of one object are built in address order and destroyed in the
    // reverse order, so increasing addresses are the load order.
    const std::vector<const void*> load_order = {
        &theNetList,      &theNodeLoads,   &theComCoef,      &theColCaps,         &theLineLoads,
        &theDjParaMap,    &thePolySecStore, &theHzCmpnts,    &theHzSecLib,        &theWallJointMap,
        &theNodeMapTj,    &theNodeMapWall, &theNodeMapFBeam, &theNodeMapLBeam,    &theNodeMapSlabBand,
        &theNodeMapQBeam, &theNodeMapFWall,
    };
    const auto begin = Address(&theModelStores);
    const auto end = begin + sizeof theModelStores;
    for (std::size_t k = 0; k < load_order.size(); ++k) {
        EXPECT_GE(Address(load_order[k]), begin) << k;
        EXPECT_LT(Address(load_order[k]), end) << k;
        if (k > 0) {
            EXPECT_LT(Address(load_order[k - 1]), Address(load_order[k])) << k;
        }
    }
}

TEST(Stores, StartEmpty)
{
    EXPECT_EQ(theNetList.Count(), 0);
    for (int32_t kind = 1; kind <= kCmpntKinds; ++kind) EXPECT_EQ(theHzCmpnts.KindCount(kind), 0);
    EXPECT_EQ(theHzCmpnts.DrawState(), 0);
}

}  // namespace
