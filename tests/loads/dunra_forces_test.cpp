// The member forces of a small WFRC.DUN mapped to the foundation nodes, and
// the check listing written for it.  Expected values are worked out by hand
// from the rules: N = -F9; a column at angle a gives my = -(sin a F10 +
// cos a F11), mx = sin a F11 - cos a F10, shears sin a F8 - cos a F7 and
// -(sin a F7 + cos a F8), and N times its offset from the node; each end of
// a wall-column half of N, -cos a F10, -sin a F10, -cos a F7, -sin a F7.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "import_fixture.h"
#include "load_file_writer.h"
#include "loads/import/dunra_forces.h"
#include "shared/model_cjan.h"

namespace {

using load_files::forces;

class DunraForces : public LoadImportTest {
protected:
    void SetUp() override
    {
        LoadImportTest::SetUp();
        Node(1, 0, 0);
        Node(2, 6000, 0);
        Node(3, 6000, 4000);
    }

    void Import(const load_files::Wfrc& file)
    {
        put_file("WFRC.DUN", file.bytes());
        HJF_LOAD(1);
    }

    std::vector<std::string> Listing() const
    {
        std::vector<std::string> lines;
        std::ifstream in(path("aaa.out"));
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }

    void ExpectNode(int n, std::array<float, 5> v) const
    {
        for (int k = 1; k <= 5; ++k) EXPECT_NEAR(Value(k, n, 1), v[static_cast<std::size_t>(k - 1)], 1e-3) << "node " << n << " value " << k;
    }
};

TEST_F(DunraForces, MembersAreMappedToTheirNodesAndEveryShareKept)
{
    load_files::Wfrc file;
    // A column 300 mm beside node 2, one far from every node, one on node 1
    // turned by 90 degrees.
    file.columns = {{6.3f, 0, 0, forces(5, 8, -100, 20, 10)},
                    {20, 20, 0, forces(1, 1, -1000, 0, 0)},
                    {0, 0, 90, forces(1, 2, -50, 4, 6)}};
    // Two wall-columns meeting at node 2.
    file.walls = {{0, 0, 6, 0, forces(10, 0, -200, 30, 0)}, {6, 0, 6, 4, forces(4, 0, -80, 12, 0)}};
    Import(file);
    // Node 1: the turned column (50, -4, -6, 2, -1) and the first wall's end
    // (100, 0, 15, -5, 0).
    ExpectNode(1, {150, -4, 9, -3, -1});
    // Node 2: the column beside it (100, 100 x 0.3 - 10, 0 + 20, -5, -8) and
    // both walls' ends (100, 0, 15, -5, 0) and (40, -6, 0, 0, -2).
    ExpectNode(2, {240, 14, 35, -10, -10});
    ExpectNode(3, {40, -6, 0, 0, -2});
    EXPECT_EQ(CJAN.nstoreys, 2);
    EXPECT_TRUE(Messages().empty());
}

TEST_F(DunraForces, TheListingShowsWhatWasRead)
{
    load_files::Wfrc file;
    load_files::Column c{6.3f, 0, 0, forces(5, 8, -100, 20, 10)};
    c.upper = 11, c.lower = 1, c.length = 3.0f;
    load_files::Wall w{0, 0, 6, 0, forces(10, 0, -200, 30, 0)};
    w.upper = 21, w.lower = 2, w.length = 6.0f;
    file.columns = {c};
    file.walls = {w};
    Import(file);
    const std::string dashes = " " + std::string(75, '-');
    const std::vector<std::string> expected{
        "",
        " 柱内力输出：",
        " iCase           : 工况号",
        " Shear-X，Shear-Y: X，Y 方向的底部剪力",
        " Axial           : 轴力",
        " Mx-Btm，My-Btm  : X，Y 方向的底部弯矩",
        " Mx-Top，My-Top  : X，Y 方向的顶部弯矩",
        " N-C             : 柱单元号",
        " Node-i，Node-j  : 上，下节点号",
        " DL，Angle       : 柱长度，布置角度",
        "",
        " (iCase)  Shear-X   Shear-Y     Axial    Mx-Btm    My-Btm    Mx-Top    My-Top",
        dashes,
        " N-C =   1  Node-i=    11,  Node-j=     1,  DL= 3.000(m),   Angle=   0.000",
        dashes,
        " N-Wc =   1  (Node-i=    21,  Node-j=     2)   DL=   6.000(m)   Angle=   0.000",
        " ( 0)      10.0       0.0    -200.0      30.0       0.0       0.0       0.0",
        dashes,
    };
    // The listing is GBK, as the literals of the tests are.
    EXPECT_EQ(Listing(), expected);
}

TEST_F(DunraForces, WithoutColumnsTheListingHasNoHeading)
{
    load_files::Wfrc file;
    file.walls = {{0, 0, 6, 0, forces(10, 0, -200, 30, 0)}};
    Import(file);
    const std::vector<std::string> lines = Listing();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].rfind(" N-Wc =   1", 0), 0u);
}

TEST_F(DunraForces, OfTwoNodesAtOneDistanceTheHigherIsTaken)
{
    Node(4, 6600, 0);
    int32_t node = 0;
    float dx = 0, dy = 0;
    JXY_JD(6.3f, 0, 6.3f, 0, node, dx, dy);
    EXPECT_EQ(node, 4);
    EXPECT_FLOAT_EQ(dx, -300);
    EXPECT_FLOAT_EQ(dy, 0);
    // Nothing within 500 mm of the point.
    JXY_JD(3.0f, 3.0f, 3.0f, 3.0f, node, dx, dy);
    EXPECT_EQ(node, 0);
}

TEST_F(DunraForces, AColumnSpanningSeveralGroupsMovesTheNextOn)
{
    load_files::Wfrc file;
    file.nlc = 2;
    file.force_offset = 2;
    load_files::Column wide{0, 0, 0, forces(0, 0, -10, 0, 0)};
    wide.groups = 3;
    file.columns = {wide, {6, 4, 0, forces(0, 0, -7, 0, 0)}};
    Import(file);
    EXPECT_NEAR(Value(1, 1, 1), 10, 1e-4);
    EXPECT_NEAR(Value(1, 3, 1), 7, 1e-4);
}

}  // namespace
