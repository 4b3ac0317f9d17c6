// The rows of the set-up on small host records: pile-top levels from rafts,
// pile types found through caps, the columns standing on a cap, the shapes
// the host's cap types become, and the records that are refused.
#include <gtest/gtest.h>

#include <climits>
#include <numbers>
#include <cmath>
#include <string>
#include <vector>

#include "detail/setup/setup_fixture.h"
#include "rt/text_field.h"

namespace {

class SetupRows : public SetupTest {
protected:
    // A second raft, 8000 x 6000 from (10000, 0) on nodes 11 to 14, on
    // section 2 with its bottom at -3.0 m.
    static void SecondRaft()
    {
        const float x0 = 10000.0f;
        Node(11, x0, 0);
        Node(12, x0, 6000);
        Node(13, x0 + 8000, 6000);
        Node(14, x0 + 8000, 0);
        Raft(2, 2, {Net(11, 12, 11), Net(12, 13, 12), Net(13, 14, 13), Net(14, 11, 14)}, {500, 500, 500, 500});
        CRAFT.count = 2;
        CRAFT.section[1] = {600.0f, -3.0f, 0, 0.0f, 600.0f};
    }
};

TEST_F(SetupRows, PileTopLevelIsTheBottomOfTheRaftOverThePile)
{
    RaftOnSection();
    SecondRaft();
    PileType(1, 2, 600);
    // Under two rafts of different bottoms: two rows.
    Pile(1, 1, 4000, 3000, 12.0f);
    Pile(2, 1, 14000, 3000, 12.0f);
    // Outside every raft: top level 0.
    Pile(3, 1, 30000, 3000, 12.0f);
    INITPILECTXT();
    ASSERT_EQ(CKFDAT.NPT, 3);
    EXPECT_FLOAT_EQ(Ptp(1, 39), -2.0f);
    EXPECT_FLOAT_EQ(Ptp(2, 39), -3.0f);
    EXPECT_FLOAT_EQ(Ptp(3, 39), 0.0f);

    // The same two piles under one raft: one row.
    Pile(2, 1, 6000, 3000, 12.0f);
    CPILE.count = 2;
    INITPILECTXT();
    EXPECT_EQ(CKFDAT.NPT, 1);
}

// A pile type no placed pile uses gets its row through a placed cap whose
// type names it, with the cap's pile length and the cap type's underside; a
// placed cap of type -3 stands for another cap and is no instance of type 3.
TEST_F(SetupRows, PileTypesFoundThroughPlacedCaps)
{
    Node(1, 0, 0);
    PileType(1, 2, 600);
    PileType(2, 2, 800);
    PileType(3, 2, 1000);
    Pile(1, 1, 9000, 0, 10.0f);
    RectCap(1, 2000, 1000, 2, {{0, -500, 0, 0}, {0, 500, 0, 0}});
    RectCap(2, 2000, 1000, 3, {{0, 0, 0, 0}}).bottom_level_m = -1.5f;
    PlacedCap(1, 1, 1, 21.0f);
    PlacedCap(2, -1, 1, 25.0f);   // stands for placed cap 1: not taken
    PlacedCap(3, -2, 1, 30.0f);   // stands for type 2's cap: not taken either
    INITPILECTXT();
    ASSERT_EQ(CKFDAT.NPT, 2);
    EXPECT_EQ(Ptp(1, 40), 1.0f);
    EXPECT_EQ(Ptp(2, 40), 2.0f);
    EXPECT_EQ(Ptp(2, 3), 21000.0f);
    EXPECT_FLOAT_EQ(Ptp(2, 39), -2.0f);
    // Pile type 3 has no row: the cap row refers to its piles by minus their size.
    EXPECT_EQ(Ctp(1, 18), 2.0f);
    EXPECT_EQ(Ctp(2, 18), -1000.0f);
}

// The cap's piles refer to the row of their host pile type, also when a
// lower-numbered host type has no row.
TEST_F(SetupRows, CapPilesReferToTheRowOfTheirPileType)
{
    Node(1, 0, 0);
    PileType(1, 2, 600);   // unused
    PileType(2, 2, 800);
    RectCap(1, 2000, 1000, 2, {{0, -500, 0, 0}, {0, 500, 0, 0}});
    PlacedCap(1, 1, 1, 15.0f);
    INITPILECTXT();
    ASSERT_EQ(CKFDAT.NPT, 1);
    EXPECT_EQ(Ptp(1, 40), 2.0f);
    EXPECT_EQ(Ctp(1, 18), 1.0f);
}

TEST_F(SetupRows, SquarePileIsCodeModuloHundredOne)
{
    struct Case {
        int32_t code;
        float col4;
    };
    for (const Case c : {Case{1, 16.0f}, Case{301, 16.0f}, Case{2, 150.0f}, Case{7, 150.0f}, Case{311, 150.0f}}) {
        PileType(1, c.code, 400);
        Pile(1, 1, 0, 0, 9.0f);
        INITPILECTXT();
        EXPECT_EQ(Ptp(1, 1), static_cast<float>(c.code));
        EXPECT_EQ(Ptp(1, 4), c.col4) << c.code;
    }
}

// Columns on a cap: the first ten in the model's order, their extent taken
// from the columns alone (a single column 1500 off the reference point is
// its own size wide), turned into the cap's axes.
TEST_F(SetupRows, ColumnsStandingOnTheCap)
{
    Node(1, 0, 0);
    PileType(1, 2, 600);
    RectCap(1, 6000, 2000, 1, {{0, 0, 0, 0}});
    PlacedCap(1, 1, 1, 15.0f);
    for (int32_t j = 1; j <= 11; ++j) {
        Node(j + 1, -2500.0f + 500.0f * static_cast<float>(j - 1), 0);
        Column(j, j + 1, 1, 300, 300);
    }
    Node(20, 0, 5000);
    Column(12, 20, 1, 300, 300);   // outside the cap
    INITPILECTXT();
    ASSERT_EQ(CCTCOL.NCTCOL.get(1), 10);
    for (int s = 1; s <= 10; ++s) EXPECT_EQ(CCTCOL.column(1, s)->column, s);
    EXPECT_FLOAT_EQ(CKFDAT.COLBOXW, 4800.0f);   // -2650 .. 2150
    EXPECT_FLOAT_EQ(CKFDAT.COLBOXX, -250.0f);

    // One column at x = 1500: 1300 .. 1700 (not 1000 .. 1700).
    CRVGJBZ.count = 0;
    Node(30, 1500, 0);
    Column(1, 30, 2, 400, 400);
    INITPILECTXT();
    ASSERT_EQ(CCTCOL.NCTCOL.get(1), 1);
    EXPECT_FLOAT_EQ(CKFDAT.COLBOXW, 400.0f);
    EXPECT_FLOAT_EQ(CKFDAT.COLBOXH, 400.0f);
    EXPECT_FLOAT_EQ(Ctp(1, 14), 1500.0f);   // the column offset
    EXPECT_FLOAT_EQ(Ctp(1, 15), 0.0f);
    // Sized form: the column size after the grid lists (2 + 2 values).
    EXPECT_FLOAT_EQ(Ctp(1, 25), 400.0f);
    EXPECT_FLOAT_EQ(Ctp(1, 26), 400.0f);
}

// A turned cap sees a turned column in its own axes; a column turned by 90
// degrees swaps its extents.
TEST_F(SetupRows, TurnedColumnOnATurnedCap)
{
    const float quarter = 1.5707963f;
    Node(1, 1000, 1000);
    PileType(1, 2, 600);
    RectCap(1, 3000, 3000, 1, {{0, 0, 0, 0}});
    PlacedCap(1, 1, 1, 15.0f, quarter);
    Node(2, 1000, 1600);   // 600 along y of the plan: +600 along the cap's x
    Column(1, 2, 1, 600, 200, 0);
    INITPILECTXT();
    const CtColumn& c = *CCTCOL.column(1, 1);
    EXPECT_NEAR(c.x, 600, 1);   // turned in single precision, then truncated
    EXPECT_EQ(c.y, 0);
    EXPECT_EQ(c.angle, -90);
    EXPECT_NEAR(CKFDAT.COLBOXW, 200.0f, 0.01f);
    EXPECT_NEAR(CKFDAT.COLBOXH, 600.0f, 0.01f);
}

// Each set-up starts every cap row without columns: a cap that is no longer
// placed keeps none from the set-up before.
TEST_F(SetupRows, CapRowsStartWithoutColumns)
{
    Node(1, 0, 0);
    PileType(1, 2, 600);
    RectCap(1, 2000, 2000, 1, {{0, 0, 0, 0}});
    PlacedCap(1, 1, 1, 15.0f);
    Column(1, 1, 1, 400, 400);
    INITPILECTXT();
    ASSERT_EQ(CCTCOL.NCTCOL.get(1), 1);
    CIDAIS.count = 0;
    INITPILECTXT();
    EXPECT_EQ(CCTCOL.NCTCOL.get(1), 0);
    EXPECT_EQ(Ctp(1, 14), 0.0f);
}

// A hexagon whose sides alternate and whose first three piles form an
// equilateral triangle becomes a triangular cap in the sized form.
TEST_F(SetupRows, HexagonWithATrianglePileLayoutIsTriangular)
{
    PileType(1, 2, 600);
    KfCapType& cap = *CDAIS.type(1);
    CDAIS.count = 1;
    cap.shape = 6;
    cap.subtype = 10;
    cap.step_count = 1;
    cap.step_height[0] = 1000;
    // Long sides 1500 and corner cuts 300, alternating.
    const double w = 1500, c = 300;
    double x = -w / 2, y = -1200, a = 0;
    for (int k = 0; k < 6; ++k) {
        cap.corner_x[0][static_cast<std::size_t>(k)] = static_cast<float>(x);
        cap.corner_y[0][static_cast<std::size_t>(k)] = static_cast<float>(y);
        const double len = k % 2 == 0 ? w : c;
        x += len * std::cos(a);
        y += len * std::sin(a);
        a += std::numbers::pi / 3;
    }
    cap.pile_count = 3;
    cap.piles[0] = {1, 0.0f, 0.0f, 0.0f};
    cap.piles[1] = {1, 1000.0f, 0.0f, 0.0f};
    cap.piles[2] = {1, 500.0f, 866.05f, 0.0f};   // sides 1000, 1000, 1000.05
    INITPILECTXT();
    EXPECT_EQ(Ctp(1, 1), 3.0f);
    EXPECT_EQ(Ctp(1, 2), 1.0f);
    EXPECT_NEAR(Ctp(1, 11), 1500.0f, 0.01f);
    EXPECT_NEAR(Ctp(1, 12), 300.0f, 0.01f);
    EXPECT_EQ(Ctp(1, 19), 1.0f);   // NX
    EXPECT_EQ(Ctp(1, 20), 1.0f);   // NY
    EXPECT_EQ(Ctp(1, 21), 3.0f);
    EXPECT_NEAR(Ctp(1, 22), 577.35f, 0.01f);
    EXPECT_NEAR(CKFDAT.CTSIZEX, 1500.0f, 0.01f);
    EXPECT_NEAR(CKFDAT.CTSIZEY, 300.0f, 0.01f);

    // Piles off the triangle: the hexagon keeps its outline form.
    cap.piles[2] = {1, 500.0f, 700.0f, 0.0f};
    INITPILECTXT();
    EXPECT_EQ(Ctp(1, 1), 6.0f);
    EXPECT_EQ(Ctp(1, 2), -1.0f);
}

// A placed round cap of two steps keeps its second step's diameter in
// column 12; a one-step cap gets the column rotation 0 there.
TEST_F(SetupRows, RoundCapKeepsItsSecondDiameter)
{
    Node(1, 0, 0);
    PileType(1, 2, 600);
    RoundCap(1, {3000, 1800}, {600, 400}, 1, {{1, 0.0f, 0.0f, 0.0f}});
    PlacedCap(1, 1, 1, 15.0f);
    Column(1, 1, 1, 500, 500);
    INITPILECTXT();
    EXPECT_EQ(Ctp(1, 11), 3000.0f);
    EXPECT_EQ(Ctp(1, 12), 1800.0f);
    EXPECT_EQ(Ctp(1, 22), 500.0f);   // column size at 16 + 3NS
    EXPECT_EQ(CCTCOL.NCTCOL.get(1), 1);
}

// Host cap types that cannot be a row are refused with a message: the row is
// left cleared and the other rows are built as ever.
TEST_F(SetupRows, UnfitCapTypesAreRefused)
{
    struct Case {
        const char* what;
        void (*spoil)(KfCapType&);
    };
    const Case cases[] = {
        {"steps over 3", [](KfCapType& c) { c.step_count = 4; }},
        {"negative steps", [](KfCapType& c) { c.step_count = -1; }},
        {"piles over 50", [](KfCapType& c) { c.pile_count = 51; }},
        {"negative piles", [](KfCapType& c) { c.pile_count = INT_MIN; }},
        {"corners over 16", [](KfCapType& c) { c.shape = -17; }},
        {"21 positions in x",
         [](KfCapType& c) {
             c.pile_count = 20;
             for (int p = 0; p < 20; ++p) c.piles[static_cast<std::size_t>(p)] = {1, -950.0f + 100.0f * p, 0, 0};
         }},
        {"more than 140 columns",
         [](KfCapType& c) {
             c.shape = 16;
             c.step_count = 3;
             c.pile_count = 10;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClearHostRecords();
        recorder_.clear();
        Node(1, 0, 0);
        PileType(1, 2, 600);
        RectCap(1, 2000, 2000, 1, {{0, 0, 0, 0}});
        c.spoil(RectCap(2, 2000, 2000, 1, {{0, 0, 0, 0}}));
        RectCap(3, 2000, 2000, 1, {{0, 0, 0, 0}});
        PlacedCap(1, 2, 1, 15.0f);
        Column(1, 1, 1, 400, 400);
        INITPILECTXT();
        EXPECT_EQ(CKFDAT.NCT, 3);
        for (int k = 1; k <= 140; ++k) ASSERT_EQ(Ctp(2, k), 0.0f) << k;
        EXPECT_EQ(CCTCOL.NCTCOL.get(2), 0);
        EXPECT_EQ(Ctp(1, 1), 2.0f);
        EXPECT_EQ(Ctp(3, 1), 2.0f);
        ASSERT_EQ(Messages().size(), 1u);
        EXPECT_NE(Messages()[0].find(utf8(u8"承台详图 2 (承台类型 2)")), std::string::npos) << Messages()[0];
    }
}

// Counts over the tables' capacity: 99 rows are kept and the rows left out
// are reported once per table.
TEST_F(SetupRows, RowsBeyondNinetyNineAreReportedOnce)
{
    for (int32_t t = 1; t <= 110; ++t) {
        PileType(t, 2, 600);
        Pile(t, t, 0, 0, 10.0f);
        Pile(200 + t, t, 0, 0, 11.0f);
        RectCap(t, 2000, 2000, 1, {{0, 0, 0, 0}});
    }
    INITPILECTXT();
    EXPECT_EQ(CKFDAT.NPT, 99);
    EXPECT_EQ(CKFDAT.NCT, 99);
    EXPECT_EQ(Ptp(99, 40), 99.0f);
    EXPECT_EQ(Messages(), (std::vector<std::string>{utf8(u8"桩类型多于99种, 其余未列入详图"),
                                                    utf8(u8"承台类型多于99种, 其余未列入详图")}));
}

TEST_F(SetupRows, HostCountsOutsideTheirRecordsReadAsNone)
{
    struct Case {
        int32_t pile_types, piles, cap_types, placed, columns, nodes;
    };
    for (const Case c : {Case{INT_MAX, INT_MAX, INT_MIN, INT_MAX, INT_MAX, INT_MAX},
                         Case{-5, -5, -5, -5, -5, -5}, Case{129, 10241, 129, 1025, 11201, 8001}}) {
        ClearHostRecords();
        Node(1, 0, 0);
        PileType(1, 2, 600);
        Pile(1, 1, 0, 0, 10.0f);
        RectCap(1, 2000, 2000, 1, {{0, 0, 0, 0}});
        PlacedCap(1, 1, 1, 15.0f);
        Column(1, 1, 1, 400, 400);
        CTYPEPILE.count = c.pile_types;
        CPILE.count = c.piles;
        CDAIS.count = c.cap_types;
        CIDAIS.count = c.placed;
        CRVGJBZ.count = c.columns;
        CXY_RV_FDT.count = c.nodes;
        INITPILECTXT();
        EXPECT_GE(CKFDAT.NPT, 0);
        EXPECT_LE(CKFDAT.NPT, 99);
        EXPECT_GE(CKFDAT.NCT, 0);
        EXPECT_LE(CKFDAT.NCT, 99);
    }
}

// A placed cap on a node the model does not have, and a column on a section
// outside the section table, give no column.
TEST_F(SetupRows, BadNodesAndSectionsGiveNoColumns)
{
    Node(1, 0, 0);
    PileType(1, 2, 600);
    RectCap(1, 2000, 2000, 1, {{0, 0, 0, 0}});
    RectCap(2, 2000, 2000, 1, {{0, 0, 0, 0}});
    PlacedCap(1, 1, 9000, 15.0f);
    PlacedCap(2, 2, 1, 15.0f);
    Column(1, 1, 1, 400, 400);
    CRVGJBZ.column(1)->section = 301;
    Column(2, 7000, 1, 400, 400);   // its node lies past the node count
    INITPILECTXT();
    EXPECT_EQ(CCTCOL.NCTCOL.get(1), 0);
    EXPECT_EQ(CCTCOL.NCTCOL.get(2), 0);
    EXPECT_EQ(Ctp(1, 1), 2.0f);
}

// The configuration folder's length is taken within its 80-character field.
class FolderLengthHost : public RecordingHost {
public:
    FolderLengthHost(HostOps* inner, int32_t len) : RecordingHost(inner), len_(len) {}
    void GETCFGDIR(int32_t& len, const char* key, int key_len, char* folder, int folder_len) override
    {
        RecordingHost::GETCFGDIR(len, key, key_len, folder, folder_len);
        len = len_;
    }

private:
    int32_t len_;
};

TEST_F(SetupRows, ConfigurationFolderLengthIsHeldToItsField)
{
    PutFile("CFGPATH", "KF\nx y\n");
    for (const int32_t len : {-3, 0, 81, INT_MAX}) {
        std::memset(&SOILNAMES, 0, sizeof SOILNAMES);
        FolderLengthHost host(&host_, len);
        ScopedHost installed(&host);
        INITPILECTXT();
        // A length of 0 or below names CFGPATH in the current folder.
        EXPECT_EQ(rt::field_text(SOILNAMES.NAME[0]).empty(), len > 0) << len;
    }
}

} // namespace
