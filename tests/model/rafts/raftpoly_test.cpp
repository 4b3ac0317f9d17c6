// Raft outlines from their grid-line edges, and what makes them empty.
#include <cmath>

#include "model/rafts/raft_coord.h"
#include "model/rafts/raft_fixture.h"

namespace {

using RaftPolyTest = RaftFixture;

TEST_F(RaftPolyTest, RectangleWithEqualOffsetsLiesOutsideTheGridCorners)
{
    Rectangle(500);
    const OutlinePoints o = Outline(1);
    ExpectPoints(o, {{-500, 6500}, {8500, 6500}, {8500, -500}, {-500, -500}}, "offset 500");
    for (int32_t k = 0; k < o.np; ++k) EXPECT_EQ(o.s[k], 0.0f);
    EXPECT_EQ(o.t[0], 2);
    EXPECT_EQ(o.t[3], 1);
    EXPECT_EQ(recorder_.of("JOINTCORNER").size(), 4u);
    // The last edge's grid-line record is CJAN's current one.
    EXPECT_EQ(CJAN.current[0], 4);
    EXPECT_EQ(CJAN.current[1], 1);
    EXPECT_EQ(CJAN.current[2], 4);
}

TEST_F(RaftPolyTest, ModeTwoUsesTheSecondEdgeValues)
{
    Rectangle(500);
    for (int32_t k = 0; k < 4; ++k) CIRAFT.raft[0].offset[k][1] = 0;
    ExpectPoints(Outline(1, 2), {{0, 6000}, {8000, 6000}, {8000, 0}, {0, 0}}, "mode 2");
    ExpectPoints(Outline(1, 7), {{0, 6000}, {8000, 6000}, {8000, 0}, {0, 0}}, "mode 7 reads as mode 2");
}

// The left side split into two edges on the same grid line.
TEST_F(RaftPolyTest, EdgesOnOneGridLineJoinOnlyWithEqualOffsets)
{
    struct Case { int32_t first, second; std::vector<Pt> expected; };
    const Case cases[] = {
        {500, 500, {{-500, 6500}, {8500, 6500}, {8500, -500}, {-500, -500}}},
        {500, 600, {{-600, 3000}, {-600, 6500}, {8500, 6500}, {8500, -500}, {-500, -500}}},
    };
    for (const Case& c : cases) {
        Clear();
        SplitLeftSide(c.first, c.second);
        ExpectPoints(Outline(1), c.expected, c.second == c.first ? "equal" : "stepped");
    }
}

// Edge values as far apart as the record can hold them are compared without
// overflowing.
TEST_F(RaftPolyTest, ExtremeEdgeValuesAreComparedSafely)
{
    struct Case { int32_t first, second, np; };
    const Case cases[] = {{INT32_MIN, INT32_MAX, 5}, {INT32_MAX, INT32_MIN, 5}, {INT32_MIN, INT32_MIN, 4}};
    for (const Case& c : cases) {
        Clear();
        SplitLeftSide(c.first, c.second);
        EXPECT_EQ(Outline(1).np, c.np) << c.first << " then " << c.second;
    }
}

TEST_F(RaftPolyTest, ArchedEdgeCarriesItsOffsetRadius)
{
    Rectangle(500);
    Node(9, 4000, 3000);  // centre of the top edge, radius 5000
    Arc(2, 9);
    const OutlinePoints o = Outline(1);
    const float y = 3000.0f + std::sqrt(5500.0f * 5500.0f - 4500.0f * 4500.0f);
    ExpectPoints(o, {{-500, y}, {8500, y}, {8500, -500}, {-500, -500}}, "arched top");
    EXPECT_NEAR(o.s[0], 5500.0f, 0.01);  // the arc from vertex 1 to vertex 2
    EXPECT_EQ(o.s[1], 0.0f);
}

// A half circle on top of a rectangle: the straight sides touch the arc, so
// with offsets that differ by 5 mm or more each joint is the moved end of the
// edge that starts there; with equal offsets the offset edges meet.
TEST_F(RaftPolyTest, TangentJointsOfArcsAndLines)
{
    struct Case { int32_t side, arc; std::vector<Pt> expected; float radius; };
    const Case cases[] = {
        {500, 800, {{-800, 6000}, {8500, 6000}, {8500, -500}, {-500, -500}}, 4800},
        {500, 500, {{-500, 6000}, {8500, 6000}, {8500, -500}, {-500, -500}}, 4500},
    };
    for (const Case& c : cases) {
        Clear();
        next_arc_ = 1;
        Rectangle(c.side);
        Node(9, 4000, 6000);
        Arc(2, 9);
        CIRAFT.raft[0].offset[1][0] = c.arc;
        const OutlinePoints o = Outline(1);
        ExpectPoints(o, c.expected, c.arc == c.side ? "equal offsets" : "stepped offsets");
        EXPECT_NEAR(o.s[0], c.radius, 0.01);
    }
}

TEST_F(RaftPolyTest, BeamOffsetsWhenAsked)
{
    Rectangle(500);
    theHzSecLib.FBeams().Set(3, {400, 800, 400, 0, 0, -1.0f, 0});
    int32_t number = 0, count = 0;
    theHzCmpnts.AddEntity(3, 1, 2, 1, 100, 3, number, count);  // on the left edge
    CIFBEAM.count = 1;
    int32_t a1, a2, nb;
    float x1, y1, x2, y2, d;
    GETRAFTCOORD(1, 1, 1, a1, a2, x1, y1, x2, y2, nb, d, -1);
    EXPECT_FLOAT_EQ(d, 300.0f);  // eccentricity + half width
    GETRAFTCOORD(1, 1, 2, a1, a2, x1, y1, x2, y2, nb, d, -250);
    EXPECT_FLOAT_EQ(d, 250.0f);  // no beam: |SGN| with the edge's sign
    CIRAFT.raft[0].offset[1][0] = -500;
    GETRAFTCOORD(1, 1, 2, a1, a2, x1, y1, x2, y2, nb, d, -250);
    EXPECT_FLOAT_EQ(d, -250.0f);
    GETRAFTCOORD(1, 1, 1, a1, a2, x1, y1, x2, y2, nb, d, 1);
    EXPECT_FLOAT_EQ(d, 500.0f);
    EXPECT_EQ(a1, 1);
    EXPECT_EQ(a2, 2);
    EXPECT_EQ(nb, 0);
}

TEST_F(RaftPolyTest, OffsetEndPoints)
{
    struct Case { int32_t k; Pt p1, p2; int32_t node; float d; Pt expected; };
    Node(9, 0, 0);
    const Case cases[] = {
        {1, {0, 0}, {10, 0}, 0, 100, {0, 100}},    // end 1 moved to the left
        {2, {0, 0}, {10, 0}, 0, 100, {10, 100}},
        {12, {0, 0}, {10, 0}, 0, -50, {10, -50}},  // K mod 10 picks the end
        {21, {10, 0}, {0, 10}, 9, 5, {15, 0}},     // away from the centre node 9
        {2, {10, 0}, {0, 10}, 9, 5, {0, 15}},
        {1, {10, 0}, {0, 10}, 99, 5, {10, 0}},     // no such node: the end stays
    };
    for (const Case& c : cases) {
        float x = 0, y = 0;
        QXPYN(c.k, c.p1.x, c.p1.y, c.p2.x, c.p2.y, c.node, c.d, x, y);
        EXPECT_NEAR(x, c.expected.x, 1e-3) << c.k << " node " << c.node;
        EXPECT_NEAR(y, c.expected.y, 1e-3) << c.k << " node " << c.node;
    }
}

// Vertices within 5 mm of the next one with the same tag are merged.
class MergingHost : public PlotHost {
public:
    void REBUILDOUTLINE(const int32_t& n, const float* x, const float* y, const float* s, const int32_t* tag,
                        int32_t& m, float* xr, float* yr, int32_t* tagr) override
    {
        PlotHost::REBUILDOUTLINE(n, x, y, s, tag, m, xr, yr, tagr);
        xr[1] = xr[2] - 3.0f;  // vertex 2 moved 3 mm from vertex 3, same node
        yr[1] = yr[2];
        tagr[1] = tagr[2];
    }
};

TEST_F(RaftPolyTest, CloseVerticesWithOneTagMerge)
{
    MergingHost host;
    ScopedHost scope(&host);
    Rectangle(500);
    ExpectPoints(Outline(1), {{-500, 6500}, {8500, -500}, {-500, -500}}, "merged");
    // Without the rebuild the four corners stay.
    EXPECT_EQ(Outline(1, 1, 0).np, 4);
}

TEST_F(RaftPolyTest, EmptyOrInconsistentRecordsGiveNoRaft)
{
    struct Case { const char* name; void (*spoil)(); };
    const Case cases[] = {
        {"no raft records", [] { Clear(); }},
        {"raft count past the table", [] { CIRAFT.count = 101; }},
        {"negative raft count", [] { CIRAFT.count = -3; }},
        {"no edges", [] { CIRAFT.raft[0].nedges = 0; }},
        {"edge count past the table", [] { CIRAFT.raft[0].nedges = 3001; }},
        {"grid-line record 0", [] { CIRAFT.raft[0].edge[2] = 0; }},
        {"grid-line record past the list", [] { CIRAFT.raft[0].edge[2] = 5; }},
        {"node past the node count", [] { CXY_RV_FDT.count = 3; }},
        {"node count past the table", [] { CXY_RV_FDT.count = 9000; }},
        {"arc centre not a node", [] {
             CJAN.index[1] = 1;
             CJAN.arc[0] = -1;
             CJAN.arc[1] = 77;
         }},
    };
    for (const Case& c : cases) {
        Clear();
        Rectangle(500);
        c.spoil();
        EXPECT_EQ(Outline(1).np, 0) << c.name;
    }
    Clear();
    Rectangle(500);
    for (const int32_t n : {0, -1, 2, 1000}) EXPECT_EQ(Outline(n).np, 0) << n;
}

TEST_F(RaftPolyTest, WithoutAHostTheCornersStayZero)
{
    ScopedHost none(nullptr);
    Rectangle(500);
    ExpectPoints(Outline(1), {{0, 0}, {0, 0}, {0, 0}, {0, 0}}, "no host");
}

TEST_F(RaftPolyTest, EntryRoutinesPickTheirModes)
{
    Rectangle(500);
    for (int32_t k = 0; k < 4; ++k) CIRAFT.raft[0].offset[k][1] = 0;
    OutlinePoints a, b, c;
    RAFTPOLY(1, a.np, a.x.data(), a.y.data(), a.s.data(), 1, 1);
    RAFTPOLY_B(1, b.np, b.x.data(), b.y.data(), b.s.data(), 1, 1);
    RAFTPOLY_TB(1, 2, c.np, c.x.data(), c.y.data(), c.s.data(), 1, 1);
    EXPECT_NEAR(a.x[0], -500.0f, 0.05);
    EXPECT_NEAR(b.x[0], 0.0f, 0.05);
    EXPECT_NEAR(c.x[0], 0.0f, 0.05);
}

}  // namespace
