// The base levels of columns, walls, full walls and column caps, worked by
// hand for each kind of foundation under them, and the record they land in.
#include <cstring>
#include <vector>

#include "model/caps/forcallc_caps.h"
#include "model/components/upper_level.h"
#include "model/levels/base_level_queries.h"
#include "model/levels/celvb.h"
#include "model/levels/count_elvb.h"
#include "model/registry/kept_arrays.h"
#include "model/topology/plan_fixture.h"
#include "model/topology/plan_records.h"
#include "shared/model_celvb.h"
#include "shared/model_ciraft.h"
#include "shared/model_craft.h"

namespace {

constexpr float kNotFound = 1.0e7f;

class BaseLevels : public PlanFixture {
protected:
    void SetUp() override
    {
        PlanFixture::SetUp();
        ClearLevels();
    }
    void TearDown() override
    {
        ClearLevels();
        PlanFixture::TearDown();
    }
    static void ClearLevels()
    {
        std::memset(&CELVB, 0, sizeof CELVB);
        std::memset(&CIRAFT, 0, sizeof CIRAFT);
        std::memset(&CRAFT, 0, sizeof CRAFT);
        std::memset(&CFULLWALL, 0, sizeof CFULLWALL);
        for (int32_t s = 1; s <= 9; ++s) {
            SETFBEAMDATA(s, 0, 0, 0, 0, 0, 0.0f, 0);
            SETLBEAMDATA(s, 0, 0, 0, 0, 0.0f);
            SETQBEAMDATA(s, 0, 0, 0, 0, 0.0f);
        }
        SetElvArray1(nullptr, 0);
        SetElvArray2(nullptr, 0);
        SETCAPVALUEPTR(nullptr, 0);
    }
    // Column j standing at node n (section 1, 500 x 500).
    static void ColumnAtNode(int32_t j, int32_t n)
    {
        Section(1, 500, 500);
        Column(j, n, 1);
        SetNodeColumn(n, j);
    }
    static void Walls(int32_t walls, int32_t fwalls = 0)
    {
        CRVGJBZ.wall_count = walls;
        CFULLWALL.placed = fwalls;
    }
    // Footing type k with its underside at level_m, placed at node n.
    static void FootingAt(int32_t n, int32_t k, float level_m)
    {
        FootingType(k, 2, {{2000, 2000}});
        CDJLAYOUT.type[k].base = level_m;
        Footing(n, k);
    }
    static float Base(int32_t j) { return GETCOLUMNBASEQ(j); }
    static float WallLevel(int32_t w) { return CELVB.level[CELVB.first_wall + w - 2]; }
    static float FWallLevel(int32_t f) { return CELVB.level[CELVB.first_fwall + f - 2]; }
    static float CapLevel(int32_t c) { return CELVB.level[CELVB.first_cap + c - 2]; }
};

TEST_F(BaseLevels, BeforeAnyRunAndWithNothingBelowEveryLevelIsZero)
{
    EXPECT_EQ(GETCOLUMNBASEQ(1), 0.0f);
    EXPECT_EQ(GETUPELV(), 0.0f);
    Node(1, 0, 0);
    Node(2, 6000, 0);
    ColumnAtNode(1, 1);
    Place(kKindWall, 1, 2, 1, 1);
    Place(kKindFWall, 1, 2, 1, 1);
    Walls(1, 1);
    CBELV(1);
    EXPECT_EQ(Base(1), 0.0f);
    EXPECT_EQ(WallLevel(1), 0.0f);
    EXPECT_EQ(FWallLevel(1), 0.0f);
}

TEST_F(BaseLevels, TheRecordIsLaidOutPartAfterPartAndModesInvalidateOrReset)
{
    for (int32_t n = 1; n <= 4; ++n) Node(n, 1000.0f * n, 0);
    ColumnAtNode(1, 1);
    ColumnAtNode(2, 2);
    ColumnAtNode(3, 3);
    Walls(2, 1);
    int32_t key = 4;
    ADDCOLCAP(key, 0, ADDCAPTYPE(1000, 1000, 0, 0), 9000.0f);
    CBELV(3);  // lays out only
    EXPECT_EQ(CELVB.first_column, 1);
    EXPECT_EQ(CELVB.first_wall, 4);
    EXPECT_EQ(CELVB.first_fwall, 6);
    EXPECT_EQ(CELVB.first_cap, 7);
    EXPECT_EQ(CELVB.end, 8);
    EXPECT_EQ(CELVB.level[0], 0.0f);
    CBELV(1);
    EXPECT_EQ(CapLevel(1), 9000.0f);
    // The class side reads the parts where they lie.
    EXPECT_EQ(KeptWallLevels().data(), &CELVB.level[3]);
    EXPECT_EQ(KeptFWallLevels().data(), &CELVB.level[5]);
    CBELV(0);
    EXPECT_EQ(CELVB.state, -1);
    EXPECT_EQ(CELVB.end, 0);
    EXPECT_EQ(CapLevel(1), 9000.0f);  // the levels stay
    CBELV(2);
    EXPECT_EQ(CELVB.state, 0);
    EXPECT_EQ(CELVB.end, 8);
}

TEST_F(BaseLevels, AColumnOnAnIsolatedFootingTakesItsLevelBeforeAStripFootingEndingThere)
{
    Node(1, 0, 0);
    Node(2, 6000, 0);
    Node(3, 0, 3000);
    ColumnAtNode(1, 1);
    ColumnAtNode(2, 3);
    FootingAt(1, 1, -1.8f);
    Footing(3, -1);  // node 3 lies under the footing of node 1
    Line(1, {1, 2});
    SETTJSECDATA(31, 0, 4, 1200, 500, 800, 0, -1.5f, 0, 0, 0, 0, 0, 0, 0, 0);
    Place(kKindTj, 1, 2, 1, 31);
    CBELV(1);
    EXPECT_EQ(Base(1), -1800.0f);
    EXPECT_EQ(Base(2), -1800.0f);  // through the link
}

TEST_F(BaseLevels, AStripFootingGivesColumnsItsBottomPlusHeightAndWallsAndNodesItsTop)
{
    // Bottom -1.5 m and height 500: columns at its ends -1000; the section's
    // top (the larger of its two heights, 800) -700 for the wall it carries
    // and for its nodes, which a column without a footing then reads.
    Node(1, 0, 0);
    Node(2, 6000, 0);
    Node(3, 3000, 0);
    ColumnAtNode(1, 1);
    ColumnAtNode(2, 2);
    Column(3, 3, 1);  // a column whose node carries no component end
    Line(1, {1, 3, 2});
    SETTJSECDATA(31, 0, 4, 1200, 500, 800, 0, -1.5f, 0, 0, 0, 0, 0, 0, 0, 0);
    Place(kKindTj, 1, 2, 1, 31);
    Place(kKindWall, 1, 2, 1, 1);
    Place(kKindWall, 1, 3, 1, 1);  // inside the footing's span: not spanning it
    Place(kKindFWall, 1, 2, 1, 1);
    Place(kKindFWall, 1, 3, 1, 1);
    Walls(2, 2);
    CBELV(1);
    EXPECT_EQ(Base(1), -1000.0f);
    EXPECT_EQ(Base(2), -1000.0f);
    EXPECT_EQ(Base(3), 0.0f);
    EXPECT_FLOAT_EQ(WallLevel(1), -700.0f);
    // Wall 2 spans only part of it and takes its nodes' levels: node 1 -700,
    // node 3 none.
    EXPECT_FLOAT_EQ(WallLevel(2), -700.0f);
    // The full wall spanning it takes its top; the other one its nodes'.
    EXPECT_FLOAT_EQ(FWallLevel(1), -700.0f);
    EXPECT_FLOAT_EQ(FWallLevel(2), -700.0f);
}

TEST_F(BaseLevels, WallsAndFullWallsOnBeamsTakeTheBeamsTops)
{
    // Foundation beam section 2: level -2.0 m and 800 high, its top -1200;
    // ground beam section 3 with its top at -0.5 m carries only walls.
    Node(1, 0, 0);
    Node(2, 6000, 0);
    Node(3, 0, 6000);
    Node(4, 6000, 6000);
    Line(1, {1, 2});
    Line(2, {3, 4});
    SETFBEAMDATA(2, 500, 800, 500, 0, 0, -2.0f, 0);
    SETLBEAMDATA(3, 300, 600, 0, 0, -0.5f);
    Place(kKindFBeam, 1, 2, 1, 2);
    Place(kKindLBeam, 3, 4, 2, 3);
    ColumnAtNode(1, 3);
    Place(kKindWall, 1, 2, 1, 1);
    Place(kKindWall, 3, 4, 2, 1);
    Place(kKindFWall, 3, 4, 2, 1);
    // A beam taking the section of beam 1, and the wall on it.
    Node(5, 0, 9000);
    Node(6, 6000, 9000);
    Line(3, {5, 6});
    Place(kKindFBeam, 5, 6, 3, -1);
    Place(kKindWall, 5, 6, 3, 1);
    Walls(3, 1);
    CBELV(1);
    EXPECT_FLOAT_EQ(WallLevel(1), -1200.0f);
    EXPECT_FLOAT_EQ(WallLevel(3), -1200.0f);
    EXPECT_FLOAT_EQ(WallLevel(2), -500.0f);
    EXPECT_FLOAT_EQ(FWallLevel(1), -500.0f);
    // The ground beam leaves columns and nodes alone.
    EXPECT_EQ(Base(1), 0.0f);
}

TEST_F(BaseLevels, AWallWithoutAComponentTakesTheMeanOfItsNodesLevels)
{
    for (int32_t n = 1; n <= 4; ++n) Node(n, 3000.0f * n, 0);
    FootingAt(1, 1, -1.2f);
    FootingAt(2, 2, -1.6f);
    Place(kKindWall, 1, 2, 1, 1);  // -1200 and -1600
    Place(kKindWall, 1, 3, 2, 1);  // -1200 and none
    Place(kKindWall, 3, 4, 3, 1);  // none
    Walls(3);
    CBELV(1);
    EXPECT_FLOAT_EQ(WallLevel(1), -1400.0f);
    EXPECT_FLOAT_EQ(WallLevel(2), -1200.0f);
    EXPECT_EQ(WallLevel(3), 0.0f);
}

TEST_F(BaseLevels, ColumnsOnAPileCapAndInsideItsLowestStep)
{
    // Cap type 1: one 3000 x 2000 step, its underside at -2.2 m, placed at
    // node 2; node 3 lies inside the step, node 4 outside.
    Node(2, 10000, 0);
    Node(3, 10800, 500);
    Node(4, 12000, 0);
    ColumnAtNode(1, 2);
    ColumnAtNode(2, 3);
    ColumnAtNode(3, 4);
    KfCapType& t = *CDAIS.type(1);
    CDAIS.count = 1;
    t.shape = 2;
    t.step_count = 1;
    t.bottom_level_m = -2.2f;
    const float u[4] = {-1500, 1500, 1500, -1500}, v[4] = {-1000, -1000, 1000, 1000};
    for (int k = 0; k < 4; ++k) {
        t.corner_x[0][static_cast<std::size_t>(k)] = u[k];
        t.corner_y[0][static_cast<std::size_t>(k)] = v[k];
    }
    *CIDAIS.cap(1) = {1, 2, 0, 0, 0};
    *CIDAIS.cap(2) = {-1, 2, 0, 0, 0};  // the same as cap 1
    CIDAIS.count = 2;
    CBELV(1);
    EXPECT_FLOAT_EQ(Base(1), -2200.0f);
    EXPECT_FLOAT_EQ(Base(2), -2200.0f);
    EXPECT_EQ(Base(3), 0.0f);
}

TEST_F(BaseLevels, NodesInASubRaftTakeItsLevelAndTheOuterRaftFillsTheRest)
{
    // Raft 1: 12000 x 8000 on section 1 (800 thick, bottom -2.0 m: level
    // -1200); raft 2 inside it, 4000 x 4000 on section 2 (500 thick, bottom
    // -1.0 m: -500).  Edges without offsets give their end nodes the level.
    Node(1, 0, 0);
    Node(2, 12000, 0);
    Node(3, 12000, 8000);
    Node(4, 0, 8000);
    Node(5, 2000, 2000);
    Node(6, 6000, 2000);
    Node(7, 6000, 6000);
    Node(8, 2000, 6000);
    Node(9, 4000, 4000);   // inside raft 2
    Node(10, 9000, 4000);  // inside raft 1 only
    Node(11, 20000, 0);    // outside both
    ColumnAtNode(1, 9);
    ColumnAtNode(2, 10);
    ColumnAtNode(3, 11);
    ColumnAtNode(4, 5);  // a corner of raft 2
    const int32_t outer[4] = {Net(1, 2, 1), Net(2, 3, 2), Net(3, 4, 3), Net(4, 1, 4)};
    const int32_t inner[4] = {Net(5, 6, 5), Net(6, 7, 6), Net(7, 8, 7), Net(8, 5, 8)};
    CRAFT.count = 2;
    CRAFT.section[0] = {800.0f, -2.0f, 0, 0.0f, 800.0f};
    CRAFT.section[1] = {500.0f, -1.0f, 0, 0.0f, 500.0f};
    RaftRecord& r1 = CIRAFT.raft[0];
    r1.section = 1;
    r1.nedges = 4;
    r1.link = 2;
    RaftRecord& r2 = CIRAFT.raft[1];
    r2.section = 2;
    r2.nedges = 4;
    r2.link = -1;
    for (int e = 0; e < 4; ++e) {
        r1.edge[e] = outer[e];
        r2.edge[e] = inner[e];
    }
    CIRAFT.count = 2;
    CBELV(1);
    EXPECT_FLOAT_EQ(Base(1), -500.0f);
    EXPECT_FLOAT_EQ(Base(2), -1200.0f);
    EXPECT_EQ(Base(3), 0.0f);
    EXPECT_FLOAT_EQ(Base(4), -500.0f);
}

TEST_F(BaseLevels, RaftsWhoseParentsFormACycleStillEndAndGiveTheirLevel)
{
    Node(1, 0, 0);
    Node(2, 4000, 0);
    Node(3, 4000, 4000);
    Node(4, 0, 4000);
    Node(5, 2000, 2000);
    ColumnAtNode(1, 5);
    const int32_t edges[4] = {Net(1, 2, 1), Net(2, 3, 2), Net(3, 4, 3), Net(4, 1, 4)};
    CRAFT.count = 1;
    CRAFT.section[0] = {600.0f, -1.6f, 0, 0.0f, 600.0f};
    for (int r = 0; r < 2; ++r) {
        RaftRecord& raft = CIRAFT.raft[r];
        raft.section = 1;
        raft.nedges = 4;
        raft.link = r == 0 ? -2 : -1;  // each the other's parent
        for (int e = 0; e < 4; ++e) raft.edge[e] = edges[e];
    }
    CIRAFT.raft[2].link = -150;  // a parent outside the table
    CIRAFT.count = 3;
    CBELV(1);
    EXPECT_FLOAT_EQ(Base(1), -1000.0f);
}

TEST_F(BaseLevels, AColumnOnAColumnCapStandsOnTheCapsTop)
{
    // Cap 0 with its own level -1500 and offset 1 of 600: the column at -900,
    // whatever footing lies below.  Cap 1 still to be found at a node whose
    // footing lies at -2.0 m takes -2000 and keeps it; cap 2 keeps 9000, cap 3
    // (10001) takes its node's level.
    for (int32_t n = 1; n <= 4; ++n) Node(n, 3000.0f * n, 0);
    for (int32_t j = 1; j <= 4; ++j) ColumnAtNode(j, j);
    FootingAt(1, 1, -1.8f);
    FootingAt(2, 2, -2.0f);
    FootingAt(4, 3, -2.4f);
    const int32_t type = ADDCAPTYPE(1200, 1200, 600, 300);
    int32_t key = 1;
    ADDCOLCAP(key, 1, type, -1500.0f);
    key = 2;
    ADDCOLCAP(key, 2, type, kNotFound);
    key = 3;
    ADDCOLCAP(key, 3, type, 9000.0f);
    key = 4;
    ADDCOLCAP(key, 4, type, 10001.0f);
    CBELV(1);
    EXPECT_FLOAT_EQ(Base(1), -900.0f);
    EXPECT_FLOAT_EQ(Base(2), -1400.0f);
    EXPECT_FLOAT_EQ(Base(3), 9600.0f);
    EXPECT_FLOAT_EQ(Base(4), -1800.0f);
    const std::vector<float> caps{-1500.0f, -2000.0f, 9000.0f, -2400.0f};
    for (int32_t c = 0; c < 4; ++c) {
        EXPECT_FLOAT_EQ(CapLevel(c + 1), caps[static_cast<std::size_t>(c)]) << c;
        int32_t k = 0, col = 0, t = 0;
        float value = 0.0f;
        GETCOLCAPDATA(c, k, col, t, value, 0);
        EXPECT_FLOAT_EQ(value, caps[static_cast<std::size_t>(c)]) << c;
    }
    // A second run treats the written -2000 as an explicit level.
    Footing(2, 0);
    CBELV(1);
    EXPECT_FLOAT_EQ(CapLevel(2), -2000.0f);
}

TEST_F(BaseLevels, OneKindOfComponentFillsOnlyWhatIsNotFoundAndWhatItsSwitchesAsk)
{
    Node(1, 0, 0);
    Node(2, 6000, 0);
    ColumnAtNode(1, 1);
    ColumnAtNode(2, 2);
    Line(1, {1, 2});
    SETQBEAMDATA(4, 240, 400, 0, 0, -0.8f);
    Place(kKindQBeam, 1, 2, 1, 4);
    Place(kKindWall, 1, 2, 1, 1);
    Walls(1);
    // Column 1 holds a level just below the mark's limit (found), column 2
    // one just above it (not found).
    std::vector<float> cols{9999997.0f, 9999999.0f}, walls{kNotFound}, fwalls{}, nodes(8000, kNotFound);
    COUNTBOTELVBYHZCMP(kKindQBeam, cols.data(), walls.data(), fwalls.data(), nodes.data(), 1, 0, 0, 0, kNotFound);
    EXPECT_EQ(cols[0], 9999997.0f);
    EXPECT_FLOAT_EQ(cols[1], -800.0f);
    EXPECT_EQ(walls[0], kNotFound);  // not asked for: still not found
    EXPECT_EQ(nodes[0], kNotFound);
    COUNTBOTELVBYHZCMP(kKindQBeam, cols.data(), walls.data(), fwalls.data(), nodes.data(), 0, 1, 0, 1, kNotFound);
    EXPECT_FLOAT_EQ(walls[0], -800.0f);
    EXPECT_FLOAT_EQ(nodes[0], -800.0f);
    EXPECT_FLOAT_EQ(nodes[1], -800.0f);
}

TEST_F(BaseLevels, NumbersOutsideTheirTablesWriteNothing)
{
    Node(1, 0, 0);
    Node(2, 6000, 0);
    ColumnAtNode(1, 1);
    SetNodeColumn(2, 7);      // a column number past the column table
    Footing(1, -9000);        // a link past the node table
    FootingAt(2, 1, -1.0f);
    int32_t key = 1;
    ADDCOLCAP(key, 99999, ADDCAPTYPE(1000, 1000, 100, 0), -1500.0f);  // a cap on no column
    key = 9000;
    ADDCOLCAP(key, 1, 0, kNotFound);  // a cap at a node past the table
    Walls(1);
    Place(kKindWall, 2, 9999, 1, 1);
    CELVB.level[5] = 123.0f;  // past the parts: untouched
    CBELV(1);
    // Column 1 stands on the cap at node 9000, whose level is not found: 0 + 100.
    EXPECT_FLOAT_EQ(Base(1), 100.0f);
    EXPECT_FLOAT_EQ(WallLevel(1), -1000.0f);
    EXPECT_FLOAT_EQ(CapLevel(1), -1500.0f);
    EXPECT_EQ(CapLevel(2), 0.0f);
    EXPECT_EQ(CELVB.end, 5);
    EXPECT_EQ(CELVB.level[5], 123.0f);
    EXPECT_EQ(GETCOLUMNBASEQ(2), 0.0f);
    EXPECT_EQ(GETCOLUMNBASEQ(0), 0.0f);
    EXPECT_EQ(GETCOLUMNBASEQ(-3), 0.0f);
}

TEST_F(BaseLevels, MoreMembersThanTheRecordHoldsAreRefusedWithAMessage)
{
    Node(1, 0, 0);
    ColumnAtNode(1, 1);
    CRVGJBZ.count = 11200;
    Walls(12801);  // 24001 slots
    CELVB.level[0] = 55.0f;
    CELVB.level[celvb::kSlots - 1] = 66.0f;
    CBELV(1);
    EXPECT_EQ(CELVB.level[0], 55.0f);
    EXPECT_EQ(CELVB.level[celvb::kSlots - 1], 66.0f);
    EXPECT_TRUE(KeptWallLevels().empty());
    const auto msgs = recorder_.of("MSG");
    ASSERT_EQ(msgs.size(), 1u);
    EXPECT_EQ(msgs[0].text(0), utf8(u8"柱、墙和柱帽超出底标高表的容量,未计算底标高 \\"));
    // Called directly it refuses as well.
    std::vector<float> cols(4, 1.0f);
    COUNTELVB(cols.data(), nullptr, nullptr, nullptr, CELVB.upper);
    EXPECT_EQ(cols[0], 1.0f);
    // One slot fewer fits.
    recorder_.clear();
    Walls(12800);
    CBELV(1);
    EXPECT_TRUE(recorder_.of("MSG").empty());
    EXPECT_EQ(CELVB.level[celvb::kSlots - 1], 0.0f);
}

}  // namespace
