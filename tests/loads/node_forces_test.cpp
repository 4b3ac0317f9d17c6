// Node forces per load case on a small plan, against hand sums.
//
// The plan: node 1 (0, 0), node 2 (6000, 0), node 3 (6000, 4000); grid line 1
// from node 1 to node 2 (6 m), grid line 2 from node 2 to node 3 of kind 0,
// grid line 3 from node 3 to node 1 (7.211 m).  At node 1 each source has the
// dead load p = (10, 2, 3, 4, 5) and the live load (5, 0, 0, 0, 0); grid line
// 1 carries the dead line load (10, 6, 0).  The formula 1.20*恒+1.40*活 gives
// node 1 the design load (1.2 x 10 + 1.4 x 5, 2.4, 3.6, 4.8, 6) = (19, 2.4,
// 3.6, 4.8, 6), stored as (p1, p3, -p2, p4, p5) = (19, 3.6, -2.4, 4.8, 6), and
// grid line 1 the line load q = (12, 7.2).
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "import_fixture.h"
#include "load_file_writer.h"
#include "loads/forcallc_loads.h"
#include "loads/import/load_source_menu.h"
#include "loads/import/node_forces.h"
#include "shared/model_ccolwallinepoint.h"
#include "shared/model_cjan.h"
#include "shared/model_cjspara.h"

namespace {

// Each source with the number that chooses it without the menu (0: only on
// the menu).
struct Source {
    int32_t source;
    const char* word;
    int32_t isel;
};
constexpr Source kSources[] = {{1, "附加", 1}, {2, "RV", 0},    {3, "砖混", 5}, {4, "HOV", 2},
                               {5, "YK", 0},   {6, "DUNRA", 3}, {8, "LOBIS", 4}};
constexpr Source kHov = kSources[3];

class NodeForces : public LoadImportTest {
protected:
    void SetUp() override
    {
        LoadImportTest::SetUp();
        Node(1, 0, 0);
        Node(2, 6000, 0);
        Node(3, 6000, 4000);
        Line(1, 2);
        Line(2, 3, 0);
        Line(3, 1);
    }

    static void LoadsOf(int32_t source)
    {
        UPDATALOADSDATA(source, 1, 2, 3, 10, 4, 5, 1);
        UPDATALOADSDATA(source, 2, 0, 0, 5, 0, 0, 1);
        ADDLINELOADSDATA(source, 1, 10, 6, 0, 1);
    }

    // The loads and the basic formula of SOURCE, imported by its number or
    // through the menu (where it is the only source, the second item).
    void ImportSource(const Source& s)
    {
        LoadsOf(s.source);
        Formulas({std::string(s.word) + "基本组合:1.20*恒+1.40*活"});
        Import(s.isel);
    }

    void Import(int32_t isel)
    {
        if (isel == 0) Script({"menu 2"});
        char label[10];
        int32_t iret = 1;
        SELOAD_KF(0, isel, label, 10, iret);
    }

    static void ExpectNode(int n, int c, std::array<float, 5> v)
    {
        for (int k = 1; k <= 5; ++k)
            EXPECT_NEAR(Value(k, n, c), v[static_cast<std::size_t>(k - 1)], 1e-3) << "node " << n << " case " << c << " value " << k;
    }
};

TEST_F(NodeForces, EachSourceGivesItsDesignLoadsAndLineLoadsAtTheNodes)
{
    CGENPARA.IHZOPT = 4;  // a repeated choice on the menu is made again
    for (const Source& s : kSources) {
        SCOPED_TRACE(s.word);
        DELNODELOADDATA(0);
        DELLINELOADDATA(0);
        ImportSource(s);
        EXPECT_EQ(CJSPARA.ILOADSRC, s.source);
        ASSERT_EQ(CHZCASE.NCASEHZ, 1);
        // Grid line 1 adds L q1 / 2 -+ q2 / L = 36 -+ 1.2 at its ends.
        ExpectNode(1, 1, {19 + 34.8f, 3.6f, -2.4f, 4.8f, 6});
        ExpectNode(2, 1, {37.2f, 0, 0, 0, 0});
        ExpectNode(3, 1, {0, 0, 0, 0, 0});
        EXPECT_EQ(CHZCASE.NNODHZ, 3);
        EXPECT_EQ(CHZCASE.NODHZ[2][0], 3);
    }
}

TEST_F(NodeForces, LineLoadsKeptWithTheirLinesGiveMomentsAtTheEnds)
{
    CHZCASE.IHZLINE = 1;
    ImportSource(kHov);
    // Grid line 1 runs along x: RHZ = q1 = 12; each end takes cos 0 x q2 / 2.
    EXPECT_NEAR(CHZCASE.rhz(1, 1), 12, 1e-4);
    ExpectNode(1, 1, {19, 3.6f + 3.6f, -2.4f, 4.8f, 6});
    ExpectNode(2, 1, {0, 3.6f, 0, 0, 0});
    // Grid line 2 is of kind 0: no value.
    EXPECT_EQ(CHZCASE.rhz(2, 1), 0.0f);
}

TEST_F(NodeForces, AGridLineOfZeroLengthIsSkipped)
{
    Node(4, 0, 0);  // on node 1
    Line(1, 4);
    ADDLINELOADSDATA(4, 1, 10, 6, 0, 4);
    ImportSource(kHov);
    for (int k = 1; k <= 5; ++k) EXPECT_TRUE(std::isfinite(Value(k, 4, 1)));
    ExpectNode(4, 1, {0, 0, 0, 0, 0});
    ExpectNode(1, 1, {19 + 34.8f, 3.6f, -2.4f, 4.8f, 6});
}

TEST_F(NodeForces, TheCivilDefenceFileAddsItsValuesToTheDeadLoads)
{
    CGENPARA.IHZOPT = 4;
    CGENPARA.RFCOEF = 2;
    load_files::Rfhzzf file;
    file.nodes = {{1, 5}, {3, 1}};
    file.lines = {{1, 3}};
    put_file("RFHZZF.KF", file.bytes());
    ImportSource(kHov);
    ASSERT_EQ(CHZCASE.NCASEHZ, 2);
    // 1.2 x the dead load, and 2 x the file's value on value 1.
    ExpectNode(1, 2, {12 + 10, 3.6f, -2.4f, 4.8f, 6});
    ExpectNode(3, 2, {2, 0, 0, 0, 0});
    EXPECT_NEAR(CHZCASE.rhz(1, 2), 1.2f * 10 + 2 * 3, 1e-4);
    EXPECT_EQ(CaseText(2), utf8(u8"432 人防荷载(1.2恒+人防)"));
    EXPECT_EQ(FormulaText(2), CaseText(2));
}

TEST_F(NodeForces, QubsResultsGoToTheNodesAndToTheWallsOfTheGridLines)
{
    CGENPARA.IHZOPT = 4;
    CGENPARA.RFCOEF = 1;
    CHZNODE.NNODEB = 2;  // node 3 takes no civil-defence value
    CHZCASE.NWALLB = 2;
    put_file("HOVDA1.RV", "");
    PutQub(0);
    load_files::Datw datw;
    datw.nnodeb = 2, datw.k = 1, datw.nodes = {5, 6}, datw.walls = {7, 9};
    put_file("DATW.qub", datw.bytes());
    CCOLWALLINEPOINT.net_wall[0] = 2;  // grid line 1 holds wall 2
    CCOLWALLINEPOINT.net_wall[2] = 0;  // grid line 3 none
    ADDLINELOADSDATA(4, 1, 20, 0, 0, 3);
    CHZCASE.set_rhz(3, 2, 999);  // left by an earlier import
    ImportSource(kHov);
    ASSERT_EQ(CHZCASE.NCASEHZ, 2);
    ExpectNode(1, 2, {12 + 5, 3.6f, -2.4f, 4.8f, 6});
    ExpectNode(2, 2, {6, 0, 0, 0, 0});
    ExpectNode(3, 2, {0, 0, 0, 0, 0});
    EXPECT_NEAR(CHZCASE.rhz(1, 2), 12 + 9, 1e-4);
    // A line without a wall of the file takes the case's dead-load part.
    EXPECT_NEAR(CHZCASE.rhz(3, 2), 24, 1e-4);
}

TEST_F(NodeForces, AFailingQubEndsTheImportAfterTheFormulaCases)
{
    CGENPARA.IHZOPT = 4;
    CHZCASE.IAFSW = 1, CHZCASE.AFWATER = 10;
    put_file("HOVDA1.RV", "");
    PutQub(3);
    ImportSource(kHov);
    EXPECT_EQ(CHZCASE.NCASEHZ, 1);
    EXPECT_EQ(CHZCASE.NCASE, 1);
}

TEST_F(NodeForces, DunrasMemberForcesGiveTheCivilDefenceCase)
{
    CGENPARA.IHZOPT = 4;
    CGENPARA.IRFSRC = 1;
    load_files::Wfrc file;
    file.columns = {{6, 0, 0, load_files::forces(0, 0, -30, 0, 0)}};
    put_file("WFRC.DUN", file.bytes());
    ImportSource(kHov);
    ASSERT_EQ(CHZCASE.NCASEHZ, 2);
    ExpectNode(2, 2, {30, 0, 0, 0, 0});
    ExpectNode(1, 2, {0, 0, 0, 0, 0});
}

TEST_F(NodeForces, TheSlabModeAddsAZeroCivilDefenceCase)
{
    CGENPARA.IHZOPT = 4;
    CGENPARA.ISLAB = 1;
    CHZCASE.set_fhz(1, 1, 5, 99);  // left by an earlier import
    LoadsOf(1);
    Formulas({"附加基本组合:1.20*恒+1.40*活"});
    char label[10];
    int32_t iret = 1;
    SELOAD_KF(0, 0, label, 10, iret);
    EXPECT_EQ(std::string(label, 10), "     LOAD:");
    ASSERT_EQ(CHZCASE.NCASEHZ, 2);
    ExpectNode(1, 2, {0, 0, 0, 0, 0});
    EXPECT_EQ(CaseText(2), utf8(u8"132 人防荷载(1.2恒+人防)"));
}

TEST_F(NodeForces, AntiFlotationCasesHoldTheDeadLoads)
{
    CHZCASE.IAFSW = 1, CHZCASE.AFWATER = 10;
    CHZNODE.NNODEB = 2;
    UPDATALOADSDATA(1, 1, 0, 0, 1, 0, 0, 1);  // an additional dead load at node 1
    UPDATALOADSDATA(4, 1, 0, 0, 8, 0, 0, 3);  // node 3 lies above NNODEB
    ADDLINELOADSDATA(1, 1, 2, 0, 0, 1);
    ImportSource(kHov);
    ASSERT_EQ(CHZCASE.NCASEHZ, 3);
    for (const int c : {2, 3}) {
        // HOV's dead load and the additional one: (10 + 1, 3, -2, 4, 5).
        ExpectNode(1, c, {11, 3, -2, 4, 5});
        ExpectNode(3, c, {0, 0, 0, 0, 0});
        EXPECT_NEAR(CHZCASE.rhz(1, c), 12, 1e-4);
    }
    EXPECT_EQ(CaseText(2), utf8(u8"413 标准抗浮(1.0恒-水)"));
    EXPECT_EQ(CaseText(3), utf8(u8"423 基本抗浮(1.0恒-1.4水)"));
}

TEST_F(NodeForces, TheAdditionalSourceCountsItsDeadLoadsOnce)
{
    CHZCASE.IAFSW = 1, CHZCASE.AFWATER = 10;
    ImportSource(kSources[0]);
    ASSERT_EQ(CHZCASE.NCASEHZ, 3);
    ExpectNode(1, 2, {10, 3, -2, 4, 5});
    EXPECT_NEAR(CHZCASE.rhz(1, 2), 10, 1e-4);
}

TEST_F(NodeForces, LabelsFollowTheCasesAdded)
{
    // A civil-defence case is asked for, but there is no file to give it:
    // the anti-flotation cases come right after the formula case, and so do
    // their labels.
    CGENPARA.IHZOPT = 4;
    CHZCASE.IAFSW = 1, CHZCASE.AFWATER = 10;
    ImportSource(kHov);
    ASSERT_EQ(CHZCASE.NCASEHZ, 3);
    EXPECT_EQ(CaseText(2), utf8(u8"413 标准抗浮(1.0恒-水)"));
    EXPECT_EQ(CaseText(3), utf8(u8"423 基本抗浮(1.0恒-1.4水)"));
    ExpectNode(1, 2, {10, 3, -2, 4, 5});
}

TEST_F(NodeForces, ABadLoadNameIsReportedOnceInEachImport)
{
    CGENPARA.IHZOPT = 4;
    LoadsOf(4);
    Formulas({"HOV基本组合:1.20*恒+1.40*活+1.00*雪"});
    const std::string warning = utf8(u8"公式中荷载名称不规范!请修正!");
    Import(kHov.isel);
    EXPECT_EQ(Messages(), std::vector<std::string>{warning});
    Import(kHov.isel);
    EXPECT_EQ(Messages(), (std::vector<std::string>{warning, warning}));
}

TEST_F(NodeForces, WithoutNodesOrLinesOnlyTheCountsAreWritten)
{
    CHZNODE.NNODE = 0;
    CJAN.nrecords = 0;
    CHZCASE.NCASE = 0;
    CHZCASE.NNODHZ = 7;
    HZSAV_KF();
    EXPECT_EQ(CHZCASE.NNODHZ, 0);
    EXPECT_EQ(CHZCASE.NCASEHZ, 0);
}

}  // namespace
