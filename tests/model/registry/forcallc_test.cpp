// The pointer-keeping entries and the ring-beam entry of the routine-callable
// layer.
#include <gtest/gtest.h>

#include <array>
#include <cstring>

#include "model/registry/forcallc_registry.h"
#include "model/registry/hz_cmpnt.h"
#include "model/registry/kept_arrays.h"
#include "model/registry/wall_add.h"
#include "plothost/host_cell.h"
#include "plothost/plothost.h"
#include "shared/ckfdat.h"

namespace {

// Positions along a grid line from a table the test hands over.
class PositionHost : public PlotHost {
public:
    // Falls as the node number rises, so an order by position can be told from an order by node
    // number. The two pointers are noted to show which arrays the registry passes on.
    int32_t NODEPOS(const int32_t& node, const int32_t& /*line*/, const int16_t* arcs, const int32_t* index) override
    {
        seen_arcs = arcs;
        seen_index = index;
        return 100 - node;  // node 1 lies farthest along
    }
    const int16_t* seen_arcs = nullptr;
    const int32_t* seen_index = nullptr;
};

class ForcallcTest : public ::testing::Test {
protected:
    // The registry, the kept pointers and the draw state are global. The pointers are dropped
    // because the arrays belong to a test body and are gone by now, and a later test expects them
    // to be absent.
    void TearDown() override
    {
        theHzCmpnts.RemoveAll();
        TRANSJANDATA(nullptr, nullptr, nullptr);
        SET3DSTATE(0);
    }
};

TEST_F(ForcallcTest, RingBeamsOrderByTheHandedOverGridLineData)
{
    PositionHost host;
    ScopedHost scope(&host);
    const std::array<int16_t, 4> arcs{};
    const std::array<int32_t, 4> index{};
    const std::array<float, 8> xy{};
    TRANSJANDATA(arcs.data(), index.data(), xy.data());
    EXPECT_EQ(KeptJanArrays().nodexy, xy.data());
    // Records hold section, node 1, node 2, grid line and eccentricity. Node 2 lies at 100 - 2 =
    // 98 and node 1 at 99, so the second beam is numbered 2.
    const std::array<int32_t, 5> first{1, 2, 3, 1, 0};
    const std::array<int32_t, 5> second{1, 1, 4, 1, 0};
    EXPECT_EQ(AddQBeamData(first.data()), 1);
    EXPECT_EQ(AddQBeamData(second.data()), 2);  // node 1 lies after node 2
    EXPECT_EQ(host.seen_arcs, arcs.data());
    EXPECT_EQ(host.seen_index, index.data());
    std::array<int32_t, 5> rec{};
    GETENTITYDATA(6, 2, rec.data());
    EXPECT_EQ(rec, second);
}

TEST_F(ForcallcTest, DrawStateAndWallWord)
{
    SET3DSTATE(3);
    EXPECT_EQ(theHzCmpnts.DrawState(), 3);
    const float word = 1.5f;
    // Copies the bytes of the float into the word, and GETWALLADD must give back the same value.
    // The word is zeroed at the end because TearDown does not touch CKFDAT.
    std::memcpy(&CKFDAT.MODELWORDS[19], &word, sizeof word);
    float value = 0.0f;
    GETWALLADD(value);
    EXPECT_EQ(value, 1.5f);
    std::memset(&CKFDAT.MODELWORDS[19], 0, sizeof word);
}

TEST_F(ForcallcTest, KeptArraysStartAbsentAndKeepWhatIsHandedOver)
{
    EXPECT_EQ(KeptJanArrays().arcs, nullptr);
    const std::array<float, 3> levels{};
    // The second array starts one element later, so a mix-up of the two kept pointers would show.
    SetElvArray1(levels.data(), 1);
    SetElvArray2(levels.data() + 1, 1);
    EXPECT_EQ(KeptWallLevels().data(), levels.data());
    EXPECT_EQ(KeptFWallLevels().data(), levels.data() + 1);
    SetElvArray1(nullptr, 0);
    SetElvArray2(nullptr, 0);
    const std::array<int32_t, 4> cols{};
    // The counts differ, so swapped arguments would show: m comes back as ntj_columns and k as
    // npiers.
    const int32_t n = 2, m = 3, k = 4;
    TRANSICOMDATA(cols.data(), nullptr, n, nullptr, cols.data() + 1, cols.data() + 2, m, k);
    EXPECT_EQ(KeptIcomArrays().columns, cols.data());
    EXPECT_EQ(*KeptIcomArrays().ntj_columns, 3);
    EXPECT_EQ(*KeptIcomArrays().npiers, 4);
}

}  // namespace
