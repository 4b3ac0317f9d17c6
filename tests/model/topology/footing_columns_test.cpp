// Isolated footings in plan: the outline of one step, the columns standing
// on a footing and the rectangle covering them, footing types compared.
#include <climits>
#include <cmath>
#include <tuple>
#include <vector>

#include "model/topology/column_groups.h"
#include "model/topology/footing_outline.h"
#include "model/topology/plan_fixture.h"
#include "shared/model_limits.h"

namespace {

constexpr float kPi = 3.1415927f;
constexpr float kTol = 0.05f;

struct Step {
    float x[5] = {}, y[5] = {};
    float xc = -1, yc = -1, ang = -1;
    int32_t flag = -1;
};

Step Outline(int32_t node, int32_t step)
{
    Step s;
    JOINTTODJPOLY(node, s.x, s.y, s.xc, s.yc, s.ang, s.flag, step);
    return s;
}

class FootingOutline : public PlanFixture {
protected:
    // Node 1 at (1000, 2000) carries type 1 of kind code KIND: steps
    // 2000 x 1600 and 1200 x 1000, the top offset (100, 0).
    void TwoSteps(int32_t kind)
    {
        Node(1, 1000, 2000);
        FootingType(1, kind, {{2000, 1600}, {1200, 1000}}, 100, 0);
        Footing(1, 1);
    }
};

// Stepped kinds (code 2) move the top by (S - 1)/n of the top offset, cones
// (code 1) put every step above the first at the full offset.
TEST_F(FootingOutline, StepCentresByKind)
{
    struct Case {
        int32_t kind, step;
        float xc;
        float a, b;
    };
    for (const Case& c : {Case{2, 1, 1000, 2000, 1600}, Case{2, 2, 1050, 1200, 1000}, Case{2, 3, 1050, 1200, 1000},
                          Case{1, 2, 1100, 1200, 1000}, Case{1, 1, 1000, 2000, 1600}, Case{2, 0, 1000, 2000, 1600}}) {
        Clear();
        TwoSteps(c.kind);
        const Step s = Outline(1, c.step);
        EXPECT_EQ(s.flag, 1);
        EXPECT_NEAR(s.xc, c.xc, kTol) << c.kind << " " << c.step;
        EXPECT_NEAR(s.yc, 2000, kTol);
        EXPECT_EQ(s.ang, 0.0f);
        // Corners counter-clockwise from (-a/2, -b/2), closed by a fifth.
        EXPECT_NEAR(s.x[0], c.xc - c.a / 2, kTol);
        EXPECT_NEAR(s.y[0], 2000 - c.b / 2, kTol);
        EXPECT_NEAR(s.x[2], c.xc + c.a / 2, kTol);
        EXPECT_NEAR(s.y[2], 2000 + c.b / 2, kTol);
        EXPECT_EQ(s.x[4], s.x[0]);
    }
}

// A column at the node turned 90 degrees, 100 off along its own x: the
// footing's centre starts from the column's and turns with it.
TEST_F(FootingOutline, FootingTurnsWithTheColumnAtItsNode)
{
    TwoSteps(2);
    Section(1, 400, 400);
    Column(1, 1, 1, 90, 100, 0);
    CCOLWALLINEPOINT.node_column[1] = 1;
    CDJLAYOUT.node[1].angle = 30;
    const Step s = Outline(1, 2);
    EXPECT_EQ(s.flag, 1);
    EXPECT_NEAR(s.ang, 120 * kPi / 180, 1e-5);
    // Column centre (1000, 2100); the top's share (50, 0) turned by 120 degrees.
    EXPECT_NEAR(s.xc, 1000 + 50 * std::cos(s.ang), kTol);
    EXPECT_NEAR(s.yc, 2100 + 50 * std::sin(s.ang), kTol);
}

TEST_F(FootingOutline, NodeWithoutAFooting)
{
    Node(2, 500, 700);
    const Step s = Outline(2, 1);
    EXPECT_EQ(s.flag, 0);
    EXPECT_EQ(std::tie(s.xc, s.yc, s.ang), std::tuple(500.0f, 700.0f, 0.0f));
    EXPECT_EQ(s.x[0], 0.0f);  // no outline
}

// Node 2 is linked under node 1's footing; nodes 3 and 4 link to each other;
// node 5 runs into their loop; node 6 links outside the table; node 8000, the
// last of the footing table, carries a footing of its own.
TEST_F(FootingOutline, LinkChainsEndCleanly)
{
    TwoSteps(2);
    Node(2, 5000, 5000);
    Footing(2, -1);
    const Step linked = Outline(2, 1);
    EXPECT_EQ(linked.flag, 1);
    EXPECT_EQ(std::tie(linked.xc, linked.yc), std::tuple(1000.0f, 2000.0f));

    Footing(3, -4);
    Footing(4, -3);
    Footing(5, -3);
    Footing(6, -9000);
    Footing(7, INT_MIN);
    Footing(9, -9);
    for (const int32_t node : {3, 4, 5, 6, 7, 9}) {
        const Step s = Outline(node, 1);
        EXPECT_EQ(s.flag, 0) << node;
        EXPECT_EQ(s.ang, 0.0f) << node;
        EXPECT_EQ(s.x[0], 0.0f) << node;
    }
    Node(model_limits::kNodes, 3000, 3000);
    Footing(model_limits::kNodes, 1);
    EXPECT_EQ(Outline(model_limits::kNodes, 1).flag, 1);
    EXPECT_EQ(Outline(model_limits::kNodes + 1, 1).flag, 0);
    EXPECT_EQ(Outline(-1, 1).flag, 0);
}

TEST_F(FootingOutline, FootingUnderAPoint)
{
    TwoSteps(2);
    Node(2, 9000, 9000);
    Footing(3, -4);  // a loop: skipped
    Footing(4, -3);
    Node(4, 9000, 9000);
    int32_t node = -1;
    GETDJBYCURSOR(1500, 2500, node);
    EXPECT_EQ(node, 1);
    GETDJBYCURSOR(2500, 2500, node);  // beyond step 1 (x up to 2000)
    EXPECT_EQ(node, 0);
}

class ColumnGroups : public PlanFixture {
protected:
    struct Cover {
        float xc = 0, yc = 0, w = 0, h = 0, ang = 0;
    };
    static Cover Many(int32_t node, std::vector<int32_t>& cols, int32_t np, float ang = 0)
    {
        Cover c;
        c.ang = ang;
        MANYCOLDATA(node, static_cast<int32_t>(cols.size()), cols.data(), np, c.xc, c.yc, c.w, c.h, c.ang);
        return c;
    }
};

// Two 400 x 400 columns at (0, 0) and (3000, 0): with equal angles the group
// keeps their angle, with 0 and 45 degrees it takes the line between them.
TEST_F(ColumnGroups, TwoColumns)
{
    Section(1, 400, 400);
    Node(1, 0, 0);
    Node(2, 3000, 0);
    Column(1, 1, 1);
    Column(2, 2, 1);
    std::vector<int32_t> cols{2, 1};
    const Cover c = Many(1, cols, 0);
    EXPECT_NEAR(c.ang, 0, 1e-6);
    EXPECT_NEAR(c.w, 3400, kTol);
    EXPECT_NEAR(c.h, 400, kTol);
    EXPECT_NEAR(c.xc, 1500, kTol);
    EXPECT_NEAR(c.yc, 0, kTol);
    EXPECT_EQ(cols, (std::vector<int32_t>{1, 2}));  // sorted along the group

    Clear();
    Section(1, 400, 400);
    Node(1, 0, 0);
    Node(2, 3000, 3000);
    Column(1, 1, 1, 0);
    Column(2, 2, 1, 45);
    cols = {1, 2};
    EXPECT_NEAR(Many(1, cols, 0).ang, kPi / 4, 1e-5);
}

// Three columns in a line at 60 degrees with unequal angles: the angle from
// the nodes' spread is 1/2 atan2(-Sxy, (Sxx - Syy)/2) = -60 degrees; with
// equal angles of 30 degrees the columns' own angle.
TEST_F(ColumnGroups, ThreeColumns)
{
    Section(1, 400, 400);
    for (int32_t k = 0; k < 3; ++k) {
        Node(k + 1, 1000.0f * static_cast<float>(k), 1732.0508f * static_cast<float>(k));
        Column(k + 1, k + 1, 1, static_cast<int16_t>(k == 2 ? 10 : 0));
    }
    std::vector<int32_t> cols{1, 2, 3};
    const Cover c = Many(1, cols, 0);
    EXPECT_NEAR(c.ang, -kPi / 3, 1e-4);
    // In that frame u = x cos a + y sin a = x/2 - 0.866 y falls by 1000 from
    // each node to the next, so they sort from the last node to the first.
    EXPECT_EQ(cols, (std::vector<int32_t>{3, 2, 1}));

    for (int32_t k = 1; k <= 3; ++k) CRVGJBZ.column(k)->angle = 30;
    EXPECT_NEAR(Many(1, cols, 0).ang, kPi / 6, 1e-5);
}

// A round column of diameter 600 (radius 300) with the footing's angle 0: W = H = 600.
TEST_F(ColumnGroups, RoundColumnUnderAFooting)
{
    Section(1, 600, 0);
    Node(1, 1000, 1000);
    Column(1, 1, 1);
    std::vector<int32_t> cols{1};
    const Cover c = Many(1, cols, 1, 0);
    EXPECT_NEAR(c.w, 600, 0.1);
    EXPECT_NEAR(c.h, 600, 0.1);
    EXPECT_NEAR(c.xc, 1000, kTol);
    EXPECT_NEAR(c.yc, 1000, kTol);
}

// One column on its own: its section's sizes, its angle and its place (the
// host puts the column at its node moved by its offsets).
TEST_F(ColumnGroups, OneColumnAndNone)
{
    Section(1, 400, 600);
    Node(1, 1000, 1000);
    Column(1, 1, 1, 90, 100, 0);
    std::vector<int32_t> cols{1};
    const Cover c = Many(1, cols, 0);
    EXPECT_NEAR(c.ang, kPi / 2, 1e-5);
    EXPECT_EQ(std::tie(c.w, c.h), std::tuple(400.0f, 600.0f));
    EXPECT_NEAR(c.xc, 1100, kTol);
    EXPECT_NEAR(c.yc, 1000, kTol);

    Section(2, 500, 0);  // round: its diameter either way
    Column(1, 1, 2);
    const Cover round = Many(1, cols, 0);
    EXPECT_EQ(std::tie(round.w, round.h), std::tuple(500.0f, 500.0f));

    cols.clear();
    const Cover none = Many(1, cols, 0, 1.0f);
    EXPECT_EQ(std::tie(none.xc, none.yc, none.w, none.h, none.ang), std::tuple(1000.0f, 1000.0f, 0.0f, 0.0f, 0.0f));
}

// Node 1 carries a footing; node 2 is linked under it; node 3 stands apart.
TEST_F(ColumnGroups, ColumnsOfAFootingAndOfAType)
{
    Section(1, 400, 400);
    Node(1, 0, 0);
    Node(2, 2000, 0);
    Node(3, 9000, 0);
    FootingType(1, 2, {{4000, 1000}});
    FootingType(2, 2, {{4000, 1000}});
    Footing(1, 1);
    Footing(2, -1);
    Footing(3, 2);
    Column(1, 2, 1);
    Column(2, 3, 1);
    Column(3, 1, 1);
    std::vector<int32_t> cols(model_limits::kColumns);
    int32_t ncol = 0;
    float xc, yc, w, h, ang;
    COLUMNLIST(1, cols.data(), ncol, xc, yc, w, h, ang);
    ASSERT_EQ(ncol, 2);
    EXPECT_EQ(std::tie(cols[0], cols[1]), std::tuple(3, 1));
    EXPECT_NEAR(w, 2400, kTol);
    EXPECT_NEAR(xc, 1000, kTol);

    EXPECT_EQ(NO_COLONNODE(1), 3);
    EXPECT_EQ(NO_COLONNODE(7), 0);

    int32_t node = 0;
    DJKINDTOCOLLIST(2, node, ncol, cols.data());
    EXPECT_EQ(std::tie(node, ncol, cols[0]), std::tuple(3, 1, 2));
    DJKINDTOCOLLIST(5, node, ncol, cols.data());
    EXPECT_EQ(std::tie(node, ncol), std::tuple(4, 0));
}

TEST_F(ColumnGroups, FootingTypesInterchangeable)
{
    Section(1, 400, 400);
    Section(2, 500, 500);
    Node(1, 0, 0);
    Node(2, 5000, 0);
    FootingType(1, 2, {{2000, 2000}, {1000, 1000}});
    FootingType(2, 2, {{2000, 2000}, {1000, 1000}});
    FootingType(3, 2, {{2000, 2000}, {1000, 1200}});
    FootingType(4, 2, {{2000, 2000}, {1000, 1000}});
    Footing(1, 1);
    Footing(2, 2);
    Column(1, 1, 1);
    Column(2, 2, 1);
    int32_t res = -1;
    EQUALITYDJ(1, 2, res);
    EXPECT_EQ(res, 1);
    EQUALITYDJ(1, 3, res);  // another step size
    EXPECT_EQ(res, 0);
    EQUALITYDJ(1, 4, res);  // type 4 stands on no node: no columns
    EXPECT_EQ(res, 0);
    CS_KCL_STEL.value[1] = 7;  // column 2's value differs
    EQUALITYDJ(1, 2, res);
    EXPECT_EQ(res, 0);
    CS_KCL_STEL.value[1] = 0;
    Column(2, 2, 2);  // another section
    EQUALITYDJ(1, 2, res);
    EXPECT_EQ(res, 0);
    EQUALITYDJ(1, 600, res);  // beyond the type table
    EXPECT_EQ(res, 0);
}

}  // namespace
