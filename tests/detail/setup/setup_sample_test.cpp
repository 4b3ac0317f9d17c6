// The set-up on the sample project: its tables worked out by hand, with and
// without the calculation results of JS1.NV and the configuration file.
#include <gtest/gtest.h>

#include <vector>

#include "detail/setup/setup_fixture.h"
#include "rt/text_field.h"

namespace {

std::vector<float> RowOf(int row, int first, int last)
{
    std::vector<float> v;
    for (int k = first; k <= last; ++k) v.push_back(CKFDAT.CTP.get(row, k));
    return v;
}

std::vector<int> ColumnsOn(int cap)
{
    std::vector<int> columns;
    for (int s = 1; s <= CCTCOL.NCTCOL.get(cap); ++s) columns.push_back(CCTCOL.column(cap, s)->column);
    return columns;
}

// The fields of the column record in slot SLOT of cap row CAP.
struct ColumnRecord {
    int column, section, b, h, x, y, angle;
};
void ExpectColumn(int cap, int slot, const ColumnRecord& want)
{
    const CtColumn& c = *CCTCOL.column(cap, slot);
    EXPECT_EQ(c.column, want.column);
    EXPECT_EQ(c.section, want.section);
    EXPECT_EQ(c.b, want.b);
    EXPECT_EQ(c.h, want.h);
    EXPECT_EQ(c.x, want.x);
    EXPECT_EQ(c.y, want.y);
    EXPECT_EQ(c.angle, want.angle);
}

class SampleSetup : public SetupTest {
protected:
    void SetUp() override
    {
        SetupTest::SetUp();
        LoadSample();
    }
};

// Two host pile types: the first pass gives one row each from the first
// placed pile (no raft: top level 0), the second pass one row per further
// length and level, the caps' piles standing at their cap types' underside.
// The bored pile's length counts from the top of soil layer 2 (code 202).
TEST_F(SampleSetup, PileTypeRowsInTheirOrder)
{
    INITPILECTXT();
    struct Row {
        float code, size, length, level, host;
    };
    const std::vector<Row> expected{
        {202, 600, 18000, 0.0f, 1},  {1, 400, 12000, 0.0f, 2},  {202, 600, 15000, -2.0f, 1}, {202, 600, 15000, -2.2f, 1},
        {202, 600, 16000, -2.0f, 1}, {202, 600, 20000, -2.2f, 1}, {1, 400, 14000, -1.8f, 2},  {1, 400, 16000, -2.4f, 2},
    };
    ASSERT_EQ(CKFDAT.NPT, static_cast<int32_t>(expected.size()));
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const int row = static_cast<int>(i) + 1;
        SCOPED_TRACE(row);
        EXPECT_EQ(Ptp(row, 1), expected[i].code);
        EXPECT_EQ(Ptp(row, 2), expected[i].size);
        EXPECT_EQ(Ptp(row, 3), expected[i].length);
        EXPECT_FLOAT_EQ(Ptp(row, 39), expected[i].level);
        EXPECT_EQ(Ptp(row, 40), expected[i].host);
    }
    // A round pile's defaults: one bar group and one stirrup zone of a third
    // of the length each; a square pile's: bar 16, stirrup 6.2, two nodes.
    const std::vector<float> round{150, 20, 30, 1, 1, 6.22f, 6000, 10.2f, 6000, 0, 0, 0, 0, 0};
    const std::vector<float> square{16, 0, 6.2f, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    for (int k = 4; k <= 17; ++k) {
        EXPECT_FLOAT_EQ(Ptp(1, k), round[static_cast<std::size_t>(k - 4)]) << k;
        EXPECT_FLOAT_EQ(Ptp(2, k), square[static_cast<std::size_t>(k - 4)]) << k;
    }
}

// Rectangular caps list their grid gaps from the edges, then the column size
// and rotation, the piles and the bottom-bar pair; the columns standing on
// each placed cap give its column offset and size.
TEST_F(SampleSetup, RectangularCapRowsColumnByColumn)
{
    INITPILECTXT();
    ASSERT_EQ(CKFDAT.NCT, 8);
    // ZCT-1: one 1000 x 1000 step 800 high, one pile of host type 1 (row 1)
    // at the centre, the 500 x 500 column KZ1 on it.
    EXPECT_EQ(RowOf(1, 1, 31), (std::vector<float>{2, 1, 1300, -2.0f, 400, 0, 0, 0, 2012.15f, 2012.15f,  //
                                                   1000, 1000, 800, 0, 0, 1, 1, 1, 2, 2,                 //
                                                   500, 500, 500, 500, 500, 500, 0, 0, 0, 0, 100}));
    // ZCT-2: two steps, four piles at +-900 in a 3000 x 3000 base.
    EXPECT_EQ(RowOf(2, 1, 42),
              (std::vector<float>{2, 2, 1700, -2.2f, 400, 0, 0, 0, 2016.15f, 2016.15f,  //
                                  3000, 1800, 3000, 1800, 700, 500, 0, 0, 1, 4, 1, 3, 3,  //
                                  600, 1800, 600, 600, 1800, 600, 500, 500, 0,           //
                                  -900, -900, 900, -900, 900, 900, -900, 900, 0, 100}));
    // ZCT-3: tapered steps give shape 1; its piles are of host type 2, row 2;
    // the 600 x 400 column KZ3 stands on it.
    EXPECT_EQ(RowOf(3, 1, 37),
              (std::vector<float>{1, 2, 1400, -1.8f, 400, 0, 0, 0, 1012.2f, 1012.2f,  //
                                  2400, 1200, 1000, 600, 500, 400, 0, 0, 1, 2, 2, 3, 2,  //
                                  500, 1400, 500, 500, 500, 600, 400, 0,                //
                                  -700, 0, 700, 0, 0, 100}));
    EXPECT_EQ(ColumnsOn(1), std::vector<int>{1});
    EXPECT_EQ(ColumnsOn(2), std::vector<int>{2});
    EXPECT_EQ(ColumnsOn(3), std::vector<int>{3});
}

// Round and polygonal caps list their outlines vertex by vertex; the turned
// hexagon ZCT-6 finds its turned column in its own axes.
TEST_F(SampleSetup, OutlineCapRowsColumnByColumn)
{
    INITPILECTXT();
    // ZCT-4: round, diameter 3000, three piles; the column size follows the
    // piles' pile-type row.
    EXPECT_EQ(RowOf(4, 1, 28), (std::vector<float>{0, -1, 1500, -2.0f, 400, 0, 0, 0, 3014.15f, 3014.15f,  //
                                                   3000, 0, 1000, 0, 0, 1, 3, 1, 500, 500,               //
                                                   0, -1040, -900.67f, 520, 900.67f, 520, 0, 100}));
    // ZCT-5: the triangle lists its three corners; its bars are rewritten as
    // six bars along one side and a spacing of 1000 / 5 along the other.
    EXPECT_EQ(RowOf(5, 1, 34), (std::vector<float>{3, -1, 1500, -2.0f, 400, 0, 0, 0, 6.05f, 2018.15f,  //
                                                   0, 0, 1000, 0, 0, 1, 3, 1, 500, 500,               //
                                                   -1732.05f, -1000, 1732.05f, -1000, 0, 2000,         //
                                                   0, 1040, -900.67f, -520, 900.67f, -520, 0, 100}));
    // ZCT-6 stands turned by 30 degrees; KZ6 is offset (100, -100) from the
    // node: (36.6, -136.6) in the cap's axes, truncated.
    EXPECT_EQ(Ctp(6, 1), 6.0f);
    EXPECT_EQ(Ctp(6, 2), -1.0f);
    EXPECT_EQ(Ctp(6, 14), 36.0f);
    EXPECT_EQ(Ctp(6, 15), -136.0f);
    EXPECT_EQ(Ctp(6, 17), 7.0f);
    EXPECT_EQ(Ctp(6, 18), 2.0f);
    EXPECT_EQ(Ctp(6, 21), 1800.0f);
    EXPECT_EQ(Ctp(6, 48), 100.0f);
    ExpectColumn(6, 1, {6, 1, 500, 500, 36, -136, 0});
    EXPECT_EQ(ColumnsOn(4), std::vector<int>{4});
    EXPECT_EQ(ColumnsOn(5), std::vector<int>{5});
}

// The socket cap ZCT-7 is a rectangular cap of code -2 in the sized form;
// the hexagon ZCT-8, whose sides alternate 2400 and 600 and whose three piles
// form an equilateral triangle, becomes a truncated triangle in the sized
// form: its two sides as step sizes, one ring of three piles.
TEST_F(SampleSetup, SocketAndTruncatedTriangleRows)
{
    INITPILECTXT();
    // ZCT-7: 2600 square under 1600 x 1400, four 400 square piles at +-800,
    // the 600 x 400 precast column KZ9 at the centre.
    EXPECT_EQ(RowOf(7, 1, 42),
              (std::vector<float>{-2, 2, 1900, -2.4f, 400, 0, 0, 0, 3014.15f, 3014.15f,  //
                                  2600, 1600, 2600, 1400, 800, 600, 0, 0, 1, 4, 2, 3, 3,   //
                                  500, 1600, 500, 500, 1600, 500, 600, 400, 0,            //
                                  -800, -800, 800, -800, 800, 800, -800, 800, 0, 100}));
    EXPECT_EQ(ColumnsOn(7), std::vector<int>{9});
    // ZCT-8: five bars of 18 (grade 2) along each side, 600 / 4 apart; the
    // ring radius is the pile spacing 1801.34 over the root of 3.
    EXPECT_EQ(RowOf(8, 1, 11), (std::vector<float>{3, 1, 1600, -2.0f, 400, 0, 0, 0, 5.05f, 2018.15f, 2400}));
    EXPECT_NEAR(Ctp(8, 12), 600.0f, 0.01f);
    EXPECT_EQ(RowOf(8, 13, 21), (std::vector<float>{1100, 0, 0, 1, 3, 1, 1, 1, 3}));
    EXPECT_NEAR(Ctp(8, 22), 1040.0f, 0.01f);
    EXPECT_EQ(RowOf(8, 23, 33), (std::vector<float>{500, 500, 0, 0, 1040, -900.67f, -520, 900.67f, -520, 0, 100}));
    EXPECT_EQ(ColumnsOn(8), std::vector<int>{10});
    ExpectColumn(7, 1, {9, 2, 600, 400, 0, 0, 0});
}

// JS1.NV lists two caps in its own order: the rows follow it, take its bar
// codes and its non-zero step heights, and the bottom-bar height of its
// first record.
TEST_F(SampleSetup, CalculationResultsReorderAndOverrideTheRows)
{
    PutJs1({{{2}, {45.0f}},
            {{2}, {1.5f, 2020.1f, 2018.12f}},
            {{}, {0.0f, 650.0f, 0, 0, 0}},
            {{1}, {2.5f, 1014.2f, 1014.25f}},
            {{}, {900.0f, 0, 0, 0, 0}}},
           "js1.nv");
    INITPILECTXT();
    EXPECT_EQ(CKFDAT.NJS1, 2);
    EXPECT_EQ(CKFDAT.NCT, 2);
    EXPECT_EQ(CKFDAT.BARCOVER, 45.0f);
    EXPECT_EQ(CKFDAT.CTNO.get(1), 2);
    EXPECT_EQ(CKFDAT.CTNO.get(2), 1);
    EXPECT_EQ(CKFDAT.JS1VAL.get(2), 2.5f);
    // Row 1 is ZCT-2: step 1 keeps its 700, step 2 becomes 650.
    EXPECT_EQ(RowOf(1, 1, 3), (std::vector<float>{2, 2, 1850}));
    EXPECT_EQ(RowOf(1, 9, 10), (std::vector<float>{2020.1f, 2018.12f}));
    EXPECT_EQ(RowOf(1, 15, 16), (std::vector<float>{700, 650}));
    EXPECT_EQ(RowOf(1, 41, 42), (std::vector<float>{45, 100}));
    EXPECT_EQ(ColumnsOn(1), std::vector<int>{2});
    // Row 2 is ZCT-1.
    EXPECT_EQ(RowOf(2, 1, 3), (std::vector<float>{2, 1, 1400}));
    EXPECT_EQ(RowOf(2, 9, 13), (std::vector<float>{1014.2f, 1014.25f, 1000, 1000, 900}));
    EXPECT_EQ(RowOf(2, 30, 31), (std::vector<float>{45, 100}));
    EXPECT_EQ(ColumnsOn(2), std::vector<int>{1});
}

TEST_F(SampleSetup, CalculationResultsNeedBothFiles)
{
    PutJs1({{{1}, {45.0f}}, {{6}, {0, 1, 1}}, {{}, {0, 0, 0, 0, 0}}});
    std::filesystem::remove(dir_ / "GBJG.txt");
    INITPILECTXT();
    EXPECT_EQ(CKFDAT.NJS1, 0);
    EXPECT_EQ(CKFDAT.NCT, 8);
    EXPECT_EQ(CKFDAT.BARCOVER, 0.0f);
    EXPECT_EQ(Ctp(1, 9), 2012.15f);
}

// The soil names come with the configuration file; without it they stay
// empty and the tables are the same.
TEST_F(SampleSetup, SoilNamesWithTheConfigurationFile)
{
    INITPILECTXT();
    const std::vector<float> without = RowOf(2, 1, 140);
    EXPECT_EQ(rt::field_text(SOILNAMES.NAME[0]), "");

    PutFile("CFGPATH", "KF\n/opt/kf \nWORK\n/tmp\n");
    INITPILECTXT();
    EXPECT_EQ(RowOf(2, 1, 140), without);
    EXPECT_EQ(rt::field_text(SOILNAMES.NAME[0]), "填土");
    EXPECT_EQ(rt::field_text(SOILNAMES.NAME[19]), "--退出--");
    EXPECT_EQ(rt::field_text(SOILNAMES.NAME[25]), "孔隙比 e");
    EXPECT_EQ(rt::field_text(SOILNAMES.NAME[34]), "标贯击数");
    EXPECT_EQ(rt::field_text(SOILNAMES.NAME[38]), "单轴抗压");
    EXPECT_EQ(std::string(SOILNAMES.NAME[0], 9), "填土     ");
    EXPECT_FALSE(rt::unit_is_open(1));
}

TEST_F(SampleSetup, MarkerFileStaysOpenAndSettingsTakeThePaperScale)
{
    INITPILECTXT();
    EXPECT_TRUE(std::filesystem::exists(dir_ / "NV1.CHK"));
    EXPECT_TRUE(rt::unit_is_open(77));
    EXPECT_EQ(CDETAILPARA.SCALEPT, 30.0f);
    EXPECT_EQ(CDETAILPARA.SCALECT, 30.0f);
    EXPECT_EQ(recorder_.names().at(0), "SETMODULE");
    EXPECT_EQ(recorder_.of("SETMODULE")[0].i(0), 1);
    EXPECT_TRUE(Messages().empty());
}

} // namespace
