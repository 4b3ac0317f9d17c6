// The node and wall tables of CCOLWALLINEPOINT, the removal of footing types,
// strip-footing sections and pile-cap types nothing refers to, and picking.
#include <cstring>
#include <string>
#include <tuple>
#include <vector>

#include "model/topology/del_unreferenced.h"
#include "model/topology/pickers.h"
#include "model/topology/plan_fixture.h"
#include "model/topology/wall_column_tables.h"
#include "plothost/script.h"
#include "shared/model_limits.h"

namespace {

void Name(char* field, const char* text)
{
    std::memset(field, ' ', model_limits::kNameLen);
    std::memcpy(field, text, std::strlen(text));
}

std::string Trimmed(const char* field, std::size_t n)
{
    std::string s(field, n);
    return s.substr(0, s.find_last_not_of(" \0", std::string::npos, 2) + 1);
}

class WallColumnTables : public PlanFixture {
protected:
    void Count(int32_t nwall, int32_t nfwall)
    {
        COUNTWGWA(CRVGJBZ.count, &CRVGJBZ.columns[0].node, nwall, nfwall, CRVGJ.records.data());
    }
};

// Grid line 1 runs through nodes a = 1, c = 2, b = 3, d = 4 in that order,
// with records a-c, c-b and b-d.
TEST_F(WallColumnTables, WallsCoverTheRecordsBetweenTheirNodes)
{
    for (int32_t n = 1; n <= 4; ++n) Node(n, 1000.0f * static_cast<float>(n), 0);
    Line(1, {1, 2, 3, 4});
    const int32_t ac = Net(1, 2, 1), cb = Net(2, 3, 1), bd = Net(3, 4, 1);
    SETWALSECDATA(1, 240.0f);
    SETFWALSECDATA(1, 300.0f);
    Place(kKindWall, 1, 3, 1, 1);
    Place(kKindFWall, 3, 4, 1, 1);
    CCOLWALLINEPOINT.net_wall[bd] = 5;  // cleared first
    Count(1, 1);
    EXPECT_EQ(CCOLWALLINEPOINT.net_wall[ac], 1);
    EXPECT_EQ(CCOLWALLINEPOINT.net_wall[cb], 1);
    EXPECT_EQ(CCOLWALLINEPOINT.net_wall[bd], -1);
    Count(1, 0);  // without the full wall
    EXPECT_EQ(CCOLWALLINEPOINT.net_wall[bd], 0);
}

// Column 1 (1000 x 1000) at node 1 covers node 2, 400 away; column 2 stands
// at node 3 as does column 3, which wins; column 4 stands at node 8000,
// beyond the node table (nodes 0..7999), whose entry would lie on the wall
// of record 0.
TEST_F(WallColumnTables, ColumnsAtAndOverNodes)
{
    Node(1, 0, 0);
    Node(2, 400, 0);
    Node(3, 5000, 0);
    Node(4, 9000, 0);
    Node(model_limits::kNodes, 20000, 0);
    Section(1, 1000, 1000);
    Section(2, 400, 400);
    Column(1, 1, 1);
    Column(2, 3, 2);
    Column(3, 3, 2);
    Column(4, model_limits::kNodes, 2);
    CCOLWALLINEPOINT.node_column[4] = 9;  // cleared first
    Count(0, 0);
    EXPECT_EQ(CCOLWALLINEPOINT.node_column[1], 1);
    EXPECT_EQ(CCOLWALLINEPOINT.node_column[2], 1);
    EXPECT_EQ(CCOLWALLINEPOINT.node_column[3], 3);
    EXPECT_EQ(CCOLWALLINEPOINT.node_column[4], 0);
    EXPECT_EQ(CCOLWALLINEPOINT.net_wall[0], 0);
}

class Unreferenced : public PlanFixture {};

// Types 1, 2, 3 where no node uses 2: nodes with 3 get 2 (a link stays a
// link), the count becomes 2, type 3 moves to 2 whole with its name and value
// and its old place is cleared.
TEST_F(Unreferenced, FootingTypes)
{
    for (int32_t k = 1; k <= 3; ++k) {
        FootingType(k, k, {{1000 * k, 900 * k}, {500 * k, 400 * k}}, 10 * k, 20 * k);
        CDJLAYOUT.type[k].base = -1.5f * static_cast<float>(k);
        CDJLAYOUT.type[k].word19 = 19 * k;
        CDJLAYOUT.type_value[k - 1] = 100 * k;
        Name(CDJLAYOUT.type_name[k - 1], ("J-" + std::to_string(k)).c_str());
    }
    const ::FootingType moved = CDJLAYOUT.type[3];
    Footing(1, 1);
    Footing(2, 3);
    Footing(3, -2);
    Footing(model_limits::kNodes, 3);
    DELUNREFERENCED(1);
    EXPECT_EQ(CDJLAYOUT.ntypes, 2);
    EXPECT_EQ(std::tie(CDJLAYOUT.node[1].type, CDJLAYOUT.node[2].type, CDJLAYOUT.node[3].type),
              std::tuple(1, 2, -2));
    EXPECT_EQ(CDJLAYOUT.node[model_limits::kNodes].type, 2);
    EXPECT_EQ(std::memcmp(&CDJLAYOUT.type[2], &moved, sizeof moved), 0);
    EXPECT_EQ(Trimmed(CDJLAYOUT.type_name[1], model_limits::kNameLen), "J-3");
    EXPECT_EQ(CDJLAYOUT.type_value[1], 300);
    const ::FootingType cleared{};
    EXPECT_EQ(std::memcmp(&CDJLAYOUT.type[3], &cleared, sizeof cleared), 0);
    EXPECT_EQ(Trimmed(CDJLAYOUT.type_name[2], model_limits::kNameLen), "");
    EXPECT_EQ(CDJLAYOUT.type_value[2], 0);

    // A type count outside the table moves nothing.
    CDJLAYOUT.ntypes = 9999;
    Footing(2, 0);
    DELUNREFERENCED(1);
    EXPECT_EQ(CDJLAYOUT.ntypes, 9999);
    EXPECT_EQ(CDJLAYOUT.type[2].kind, 3);
}

// Sections 1, 2, 3 (widths 1000, 2000, 3000) where no strip footing uses 2:
// the footing on 3 takes 2, references and polygon sections keep their ids,
// section 2 becomes a copy of 3 and the names follow.
TEST_F(Unreferenced, StripFootingSections)
{
    for (int32_t k = 1; k <= 3; ++k) {
        TjSection(k, 1000 * k, 10 * k);
        Name(CDJLAYOUT.tj_name[k - 1], ("TJ-" + std::to_string(k)).c_str());
    }
    CDJLAYOUT.ntjsec = 3;
    Place(kKindTj, 1, 2, 1, 1);
    Place(kKindTj, 2, 3, 1, 3, 40);
    Place(kKindTj, 3, 4, 1, -1);
    Place(kKindTj, 4, 5, 1, 10001);
    DELUNREFERENCED(2);
    EXPECT_EQ(CDJLAYOUT.ntjsec, 2);
    const std::vector<int32_t> want{1, 2, -1, 10001};
    for (int32_t n = 1; n <= 4; ++n) EXPECT_EQ(theHzCmpnts.GetEntity(kKindTj, n)->section, want[n - 1]) << n;
    EXPECT_EQ(theHzCmpnts.GetEntity(kKindTj, 2)->ecc, 40);
    EXPECT_EQ(IGETTJSECB(2), 3000);
    EXPECT_EQ(IGETTJSECEC(2), 30);
    EXPECT_EQ(Trimmed(CDJLAYOUT.tj_name[1], model_limits::kNameLen), "TJ-3");
    EXPECT_EQ(Trimmed(CDJLAYOUT.tj_name[2], model_limits::kNameLen), "");

    // A section count beyond the parametric ids (1..999) moves nothing.
    CDJLAYOUT.ntjsec = 5000;
    DELUNREFERENCED(2);
    EXPECT_EQ(CDJLAYOUT.ntjsec, 5000);
    EXPECT_EQ(theHzCmpnts.GetEntity(kKindTj, 2)->section, 2);
}

// Cap types 1, 2, 3 where no placed cap uses 2: the cap on 3 takes 2, a cap
// that stands for another (-1) keeps its link, type 3 moves to 2 whole with
// its name and bar texts, and its old place is cleared.
TEST_F(Unreferenced, PileCapTypes)
{
    for (int32_t t = 1; t <= 3; ++t) {
        KfCapType& type = *CDAIS.type(t);
        type.shape = 2;
        type.subtype = 10 + t;
        type.step_count = t;
        type.bottom_level_m = -2.0f * static_cast<float>(t);
        type.pile_count = 1;
        type.step_height = {100 * t, 200 * t, 0};
        type.piles[0] = {t, 1.0f * static_cast<float>(t), 2.0f, 0.5f};
        type.corner_x[0][0] = 500.0f * static_cast<float>(t);
        type.step_offset_x = 7 * t;
        Name(CDAIS.name(t)->data(), ("CT-" + std::to_string(t)).c_str());
        std::memcpy(CDAIS.bars(t)->along_x.data(), "B-X", 3);
        CDAIS.bars(t)->along_y[0] = static_cast<char>('0' + t);
    }
    CDAIS.count = 3;
    const KfCapType moved = *CDAIS.type(3);
    const KfBarTexts moved_bars = *CDAIS.bars(3);
    CIDAIS.count = 3;
    CIDAIS.cap(1)->type = 1;
    CIDAIS.cap(2)->type = 3;
    CIDAIS.cap(3)->type = -1;
    DELUNREFERENCED(3);
    EXPECT_EQ(CDAIS.count, 2);
    EXPECT_EQ(std::tie(CIDAIS.cap(1)->type, CIDAIS.cap(2)->type, CIDAIS.cap(3)->type), std::tuple(1, 2, -1));
    EXPECT_EQ(std::memcmp(CDAIS.type(2), &moved, sizeof moved), 0);
    EXPECT_EQ(std::memcmp(CDAIS.bars(2), &moved_bars, sizeof moved_bars), 0);
    EXPECT_EQ(Trimmed(CDAIS.name(2)->data(), kf::kNameLength), "CT-3");
    const KfCapType cleared{};
    EXPECT_EQ(std::memcmp(CDAIS.type(3), &cleared, sizeof cleared), 0);
    EXPECT_EQ(Trimmed(CDAIS.name(3)->data(), kf::kNameLength), "");
}

TEST_F(Unreferenced, AllThreeInOneCall)
{
    FootingType(1, 2, {{1000, 1000}});
    FootingType(2, 2, {{2000, 2000}});
    Footing(1, 2);
    TjSection(1, 1000);
    TjSection(2, 2000);
    CDJLAYOUT.ntjsec = 2;
    Place(kKindTj, 1, 2, 1, 2);
    CDAIS.count = 2;
    CIDAIS.count = 1;
    CIDAIS.cap(1)->type = 2;
    DELUNREFERENCED(0);
    EXPECT_EQ(std::tie(CDJLAYOUT.ntypes, CDJLAYOUT.ntjsec, CDAIS.count), std::tuple(1, 1, 1));
    EXPECT_EQ(std::tie(CDJLAYOUT.node[1].type, CIDAIS.cap(1)->type), std::tuple(1, 1));
    EXPECT_EQ(theHzCmpnts.GetEntity(kKindTj, 1)->section, 1);
    DELUNREFERENCED(4);  // no such pass
    EXPECT_EQ(CDJLAYOUT.ntypes, 1);
}

class Pickers : public PlanFixture {};

TEST_F(Pickers, PointOnALineOrAnArc)
{
    Node(1, 0, 0);
    Node(2, 6000, 0);
    Node(3, 5000, 0);
    Node(4, 0, 5000);
    EXPECT_EQ(IFLAGP_IN_GRID(3000, 50, 1, 2, 0, 100), 1);
    EXPECT_EQ(IFLAGP_IN_GRID(3000, 150, 1, 2, 0, 100), 0);
    // The host's foot point does not move the node.
    EXPECT_EQ(std::tie(CXY_RV_FDT.node(1)->x, CXY_RV_FDT.node(1)->y), std::tuple(0.0f, 0.0f));
    // The quarter arc about node 1 from node 3 to node 4.
    const float d = 5030 * 0.70710678f;
    EXPECT_EQ(IFLAGP_IN_GRID(d, d, 3, 4, 1, 100), 1);
    EXPECT_EQ(IFLAGP_IN_GRID(-d, d, 3, 4, 1, 100), 0);   // on the circle, off the arc
    EXPECT_EQ(IFLAGP_IN_GRID(d * 1.1f, d * 1.1f, 3, 4, 1, 100), 0);
    EXPECT_EQ(IFLAGP_IN_GRID(0, 0, 3, 4, 1, 100), 1);  // the arc's own centre
}

// The host's cursor answer carries the pick tolerance as its second value.
TEST_F(Pickers, ComponentUnderThePoint)
{
    Node(1, 0, 0);
    Node(2, 6000, 0);
    Node(3, 6000, 4000);
    Line(1, {1, 2});
    Line(2, {2, 3});
    SETWALSECDATA(1, 240.0f);
    Place(kKindWall, 1, 2, 1, 1);
    Place(kKindWall, 2, 3, 2, 1);
    int32_t num = -1;
    host_.script().push("point 0 100");
    GETHZCOMPONETBYCURSOR(kKindWall, 6050, 2000, num, 2);
    EXPECT_EQ(num, 2);
    host_.script().push("point 0 100");
    GETHZCOMPONETBYCURSOR(kKindWall, 3000, 500, num, 2);
    EXPECT_EQ(num, 0);
    // Numbers beyond the kind's count are no components, even near node 0.
    host_.script().push("point 0 100");
    GETHZCOMPONETBYCURSOR(kKindWall, 0, 0, num, 5);
    EXPECT_EQ(num, 1);
    host_.script().push("point 0 100");
    GETHZCOMPONETBYCURSOR(kKindFWall, 0, 0, num, 5);
    EXPECT_EQ(num, 0);
}

}  // namespace
