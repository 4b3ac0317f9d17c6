// The raft drawer in plan and in 3-D: a raft's outline, a sunk sub-raft's
// second outline, the slab of a lone raft and of a raft of two thicknesses,
// sub-rafts cut out of their parent or sunk into a pit, and the limits of
// its loop and hole tables and point buffers.
#include <cmath>
#include <numbers>

#include "model/plan/raft_drawer.h"
#include "plan_draw_fixture.h"

namespace {

class RaftDrawer : public RaftDrawFixture {
protected:
    // Raft 1: the 8000 x 6000 rectangle widened by 500, section 1, 800 thick
    // with its bottom at 0; raft 2 its sub-raft (2000, 2000)-(4000, 4000) on
    // section 2, 400 thick, its bottom at SUB_BOTTOM (m).
    void ParentAndSub(float sub_bottom, float sub_thickness = 400.0f)
    {
        Rectangle(500);
        CRAFT.count = 2;
        CRAFT.section[0] = {800.0f, 0.0f, 0, 0.0f, 800.0f};
        CRAFT.section[1] = {sub_thickness, sub_bottom, 0, 0.0f, sub_thickness};
        Square(2, 2, 3000, 3000, 1000);
        CIRAFT.raft[1].link = -1;
        CIRAFT.raft[0].link = 2;
    }
    // Raft R on section S: a square of side 2 HALF about (CX, CY), on nodes
    // and grid-line records of its own, listed clockwise with no offsets.
    void Square(int32_t r, int32_t s, float cx, float cy, float half)
    {
        const int32_t n = 10 + 4 * r;
        const int32_t g = 10 + 4 * r;
        Node(n, cx - half, cy - half);
        Node(n + 1, cx - half, cy + half);
        Node(n + 2, cx + half, cy + half);
        Node(n + 3, cx + half, cy - half);
        Raft(r, s, {Net(n, n + 1, g), Net(n + 1, n + 2, g + 1), Net(n + 2, n + 3, g + 2), Net(n + 3, n, g + 3)},
             {0, 0, 0, 0});
    }
};

void ExpectPen(const LoggedCall& c, int32_t ltype, int32_t colour, int32_t tag)
{
    ASSERT_EQ(c.op, "SETPEN");
    EXPECT_EQ(c.i(0), 101);
    EXPECT_EQ(c.i(1), ltype);
    EXPECT_EQ(c.i(2), 1);
    EXPECT_EQ(c.i(3), colour);
    EXPECT_EQ(c.i(4), tag);
}

// An extrusion of a closed outline: the reference point is its first vertex,
// repeated after the last; the reference moves straight up from Z0 to Z1.
void ExpectExtrusion(const LoggedCall& c, int32_t vertices, double z0, double z1, int32_t style)
{
    ASSERT_EQ(c.op, "EXTRUDE3D");
    ASSERT_EQ(c.i(0), vertices + 2);
    const auto& x = c.array(1);
    const auto& y = c.array(2);
    EXPECT_EQ(x[0], x[1]);
    EXPECT_EQ(y[0], y[1]);
    EXPECT_EQ(x.back(), x[1]);
    EXPECT_EQ(y.back(), y[1]);
    EXPECT_EQ(c.r(3), x[0]);
    EXPECT_EQ(c.r(4), y[0]);
    EXPECT_EQ(c.r(6), x[0]);
    EXPECT_EQ(c.r(7), y[0]);
    EXPECT_NEAR(c.r(5), z0, 1e-4);
    EXPECT_NEAR(c.r(8), z1, 1e-4);
    EXPECT_EQ(c.i(9), 1);
    EXPECT_EQ(c.i(10), style);
}

// ---- plan -----------------------------------------------------------------------

TEST_F(RaftDrawer, InPlanARaftIsItsOutlineInItsPenFlushedWhenDrawnAlone)
{
    RaftOnSection();
    View(2);
    DRW_RAFT(1);
    EXPECT_EQ(DrawingNames(), (std::vector<std::string>{"SETPEN", "RAFTOUTLINE", "FLUSHITEM"}));
    ExpectPen(recorder_.calls[0], 1, 14, 1);
    EXPECT_EQ(Of("RAFTOUTLINE")[0].i(0), 4);
    EXPECT_EQ(Of("RAFTOUTLINE")[0].i(4), 1);
    recorder_.clear();
    DRW_RAFT(0);
    EXPECT_TRUE(Of("FLUSHITEM").empty());
    EXPECT_EQ(Of("RAFTOUTLINE").size(), 1u);
}

TEST_F(RaftDrawer, EraseRegeneratesTheViewForAllAndRedrawsOneInColour0)
{
    RaftOnSection();
    View(2);
    ERASE_RAFT(0);
    EXPECT_EQ(Names(), std::vector<std::string>{"REGENVIEW"});
    recorder_.clear();
    ERASE_RAFT(1);
    ExpectPen(recorder_.calls[0], 1, 0, 1);
    EXPECT_EQ(Of("RAFTOUTLINE").size(), 1u);
    EXPECT_EQ(recorder_.calls.back().op, "FLUSHITEM");
}

TEST_F(RaftDrawer, InPlanOnlyASubRaftBelowItsParentsBottomShowsASecondOutlineDashedInColour6)
{
    struct Case {
        float sub_bottom;  // m; the parent's bottom is at 0
        std::size_t outlines;
    } cases[] = {{0.5f, 1}, {0.0f, 1}, {-0.0000005f, 2}, {-0.000002f, 2}, {-1.0f, 2}};
    for (const Case& c : cases) {
        Clear();
        ParentAndSub(c.sub_bottom);
        View(2);
        recorder_.clear();
        DRW_RAFT(-2);
        const auto outlines = Of("RAFTOUTLINE");
        ASSERT_EQ(outlines.size(), c.outlines) << c.sub_bottom;
        const auto pens = Of("SETPEN");
        ASSERT_EQ(pens.size(), c.outlines) << c.sub_bottom;
        ExpectPen(pens[0], 1, 0, 2);
        if (c.outlines == 2) ExpectPen(pens[1], 3, 0, 2);
        EXPECT_EQ(recorder_.calls.back().op, "FLUSHITEM");
    }
}

TEST_F(RaftDrawer, InAnotherViewModeTheOutlineIsTakenAndNothingDrawn)
{
    RaftOnSection();
    View(0);
    DRW_RAFT(1);
    EXPECT_EQ(DrawingNames(), (std::vector<std::string>{"SETPEN", "FLUSHITEM"}));
}

// ---- 3-D --------------------------------------------------------------------------

TEST_F(RaftDrawer, ALoneRaftOfOneThicknessIsOneExtrusionFromItsBottomToItsTop)
{
    RaftOnSection();  // 800 thick, bottom -2.0 m
    CRAFT.section[0].edge_thickness = 800.0005f;
    View(3);
    DRW_RAFT(1);
    const auto solids = Of("EXTRUDE3D");
    ASSERT_EQ(solids.size(), 1u);
    ExpectExtrusion(solids[0], 4, -2000.0, -1200.0, 32);
    EXPECT_TRUE(Of("BAR3D").empty());
    EXPECT_TRUE(Of("RAFTSOLID1").empty());
    EXPECT_EQ(recorder_.calls.back().op, "FLUSHITEM");
}

TEST_F(RaftDrawer, ALoneRaftWithAThinnerEdgeRisesFromTheEdgeToItsInnerOutline)
{
    RaftOnSection();
    CRAFT.section[0] = {500.0f, -2.0f, 0, 0.0f, 300.0f};
    View(3);
    DRW_RAFT(0);
    const auto solids = Of("EXTRUDE3D");
    ASSERT_EQ(solids.size(), 1u);
    ExpectExtrusion(solids[0], 4, -2000.0, -1700.0, 32);
    const auto sloped = Of("RAFTSOLID1");
    ASSERT_EQ(sloped.size(), 1u);
    const LoggedCall& s = sloped[0];
    EXPECT_EQ(s.i(0), 4);
    EXPECT_NEAR(s.r(3), -1700.0, 1e-3);
    EXPECT_NEAR(s.r(7), -1500.0, 1e-3);
    EXPECT_EQ(s.i(8), (4 + s.i(4)) * 3 / 2);
    EXPECT_EQ(s.i(9), 32);
    // The inner outline has its edges, which carry no foundation beam, 300
    // from their grid lines on the side of the stored offsets: the
    // rectangle (-300, -300)-(8300, 6300) inside the outline widened by 500.
    ASSERT_EQ(s.i(4), 4);
    for (const double x : s.array(5)) EXPECT_TRUE(std::fabs(x + 300.0) < 0.5 || std::fabs(x - 8300.0) < 0.5) << x;
    for (const double x : s.array(1)) EXPECT_TRUE(std::fabs(x + 500.0) < 0.5 || std::fabs(x - 8500.0) < 0.5) << x;
    EXPECT_TRUE(Of("FLUSHITEM").empty());
}

TEST_F(RaftDrawer, ASubRaftLevelWithOrAboveItsParentIsAPlainSlabAndAHoleInTheParent)
{
    // 0.0005 mm below the parent's bottom is within the tolerance of 0.001.
    for (const float bottom : {0.3f, 0.0f, -0.0000005f}) {
        Clear();
        ParentAndSub(bottom);
        View(3);
        recorder_.clear();
        DRW_RAFT(2);
        const float z0 = bottom * 1000.0f;
        const auto solids = Of("EXTRUDE3D");
        // Its own extrusion, then the sides of the slab with no hole.
        ASSERT_EQ(solids.size(), 2u) << bottom;
        ExpectExtrusion(solids[0], 4, z0, z0 + 400.0, 32);
        ExpectExtrusion(solids[1], 4, z0, z0 + 400.0, 2);
        const auto faces = Of("BAR3D");
        ASSERT_EQ(faces.size(), 2u);
        EXPECT_EQ(faces[0].i(4), 0);
        EXPECT_TRUE(Of("RAFTSOLID2").empty()) << bottom;
        for (const LoggedCall& p : Of("SETPEN")) EXPECT_EQ(p.i(1), 1) << bottom;

        recorder_.clear();
        DRW_RAFT(1);
        const auto parent = Of("BAR3D");
        ASSERT_EQ(parent.size(), 2u);
        EXPECT_EQ(parent[0].i(4), 1) << "the sub-raft is a hole of the parent's slab";
        EXPECT_EQ(parent[0].i(0), 8);
        for (const double z : parent[0].array(3)) EXPECT_NEAR(z, 0.0, 1e-4);
        for (const double z : parent[1].array(3)) EXPECT_NEAR(z, 800.0, 1e-4);
    }
}

TEST_F(RaftDrawer, ASubRaftSunkMoreThanTheToleranceSlopesUpToItsParentsBottom)
{
    // 0.002 mm below: sunk, but its top stays above the parent's bottom, so
    // there is no pit side.
    ParentAndSub(-0.000002f);
    CIRAFT.raft[1].slope = 0.5f;
    View(3);
    DRW_RAFT(2);
    const float z0 = -0.000002f * 1000.0f;
    const auto pens = Of("SETPEN");
    ASSERT_EQ(pens.size(), 2u);
    ExpectPen(pens[0], 1, 14, 2);
    ExpectPen(pens[1], 3, 6, 2);
    const auto solids = Of("EXTRUDE3D");
    ASSERT_EQ(solids.size(), 2u);
    ExpectExtrusion(solids[0], 4, z0, z0 + 400.0, 32);
    ExpectExtrusion(solids[1], 4, z0, 0.0, 2);  // the slab's sides up to the parent's bottom
    const auto sloped = Of("RAFTSOLID2");
    ASSERT_EQ(sloped.size(), 1u);
    EXPECT_NEAR(sloped[0].r(3), z0, 1e-6);
    EXPECT_NEAR(sloped[0].r(7), 0.0, 1e-6);
    EXPECT_EQ(sloped[0].i(8), 12);
    const auto offsets = Of("OFFSETPOLY");
    ASSERT_EQ(offsets.size(), 1u);
    EXPECT_NEAR(offsets[0].r(3), 0.001, 1e-7);
    EXPECT_NEAR(offsets[0].r(4), (0.0 - z0) * 0.5, 1e-6);
}

TEST_F(RaftDrawer, ADeeplySunkSubRaftGetsTheSideOfItsPitFromItsTopToItsParentsBottom)
{
    ParentAndSub(-2.0f);  // 400 thick: its top at -1600, the parent's bottom at 0
    CIRAFT.raft[1].slope = 1.0f;
    View(3);
    DRW_RAFT(0);
    const auto solids = Of("EXTRUDE3D");
    // Raft 1: the sides of its slab and of its hole; raft 2: the pit side,
    // its slab, the sides of its slab up to the parent's bottom.
    ASSERT_EQ(solids.size(), 5u);
    ExpectExtrusion(solids[2], 4, -1600.0, 0.0, 2);
    ExpectExtrusion(solids[3], 4, -2000.0, -1600.0, 32);
    ExpectExtrusion(solids[4], 4, -2000.0, 0.0, 2);
    const auto sloped = Of("RAFTSOLID2");
    ASSERT_EQ(sloped.size(), 1u);
    // The mode-2 outline at the sub-raft's bottom, widened by 2000 x 1.0 at
    // the parent's bottom.
    const auto& wx = sloped[0].array(5);
    double lo = 1e9, hi = -1e9;
    for (const double x : wx) lo = std::min(lo, x), hi = std::max(hi, x);
    EXPECT_NEAR(hi - lo, 2000.0 + 2.0 * 2000.0, 0.5);
}

TEST_F(RaftDrawer, TwoSubRaftsInsideTheParentAreTwoHolesAndOneOutsideNone)
{
    ParentAndSub(0.0f);
    Square(3, 2, 6000, 3000, 500);   // inside
    Square(4, 2, 20000, 3000, 500);  // outside the parent
    CIRAFT.raft[2].link = -1;
    CIRAFT.raft[3].link = -1;
    View(3);
    DRW_RAFT(1);
    const auto faces = Of("BAR3D");
    ASSERT_EQ(faces.size(), 2u);
    EXPECT_EQ(faces[0].i(4), 2);
    EXPECT_EQ(faces[0].i(0), 12);
    EXPECT_EQ(faces[0].array(5), (std::vector<double>{5, 9}));
    // The outline's sides and the two holes' sides.
    EXPECT_EQ(Of("EXTRUDE3D").size(), 3u);
}

// ---- faults ------------------------------------------------------------------------

TEST_F(RaftDrawer, ParentLinksThatRunInACircleOrToTheRaftItselfEndTheirWalk)
{
    ParentAndSub(0.0f);
    CIRAFT.raft[0].link = -2;  // 1 under 2 and 2 under 1
    Square(3, 2, 6000, 3000, 500);
    CIRAFT.raft[2].link = -3;  // a raft under itself
    CIRAFT.raft[3].link = -77;  // a parent past the records in use
    Square(4, 2, 6000, 5000, 200);
    for (const int32_t mode : {2, 3}) {
        View(mode);
        recorder_.clear();
        DRW_RAFT(0);
        EXPECT_EQ(Of("SETPEN").size(), 4u) << mode;
    }
    // Raft 3 stands alone: one plain extrusion, no holes.
    recorder_.clear();
    DRW_RAFT(3);
    EXPECT_EQ(Of("EXTRUDE3D").size(), 1u);
    EXPECT_TRUE(Of("BAR3D").empty());
}

// A host that answers the merge of a raft with its sub-rafts with twelve
// square loops, the eleventh the largest.
class ManyLoopsHost : public PlotHost {
public:
    void RAFTPOLYOP(int32_t& nloops, int32_t* starts, float* xl, float* yl, const int32_t&, const float*,
                    const float*, int32_t&) override
    {
        nloops = 12;
        for (int32_t k = 0; k < 12; ++k) {
            const float half = k == 10 ? 5000.0f : 100.0f + 10.0f * static_cast<float>(k);
            const float cx = 20000.0f * static_cast<float>(k);
            starts[k] = 1 + 4 * k;
            const float xs[4] = {cx - half, cx - half, cx + half, cx + half};
            const float ys[4] = {-half, half, half, -half};
            for (int32_t p = 0; p < 4; ++p) {
                xl[4 * k + p] = xs[p];
                yl[4 * k + p] = ys[p];
            }
        }
        starts[12] = 49;
    }
};

TEST_F(RaftDrawer, AMergeOfMoreLoopsThanNineKeepsTheLargestOfAllOfThem)
{
    ParentAndSub(0.0f);
    ManyLoopsHost many;
    RecordingHost recorder(&many);
    ScopedHost scope(&recorder);
    View(3);
    DRW_RAFT(1);
    const auto solids = recorder.of("EXTRUDE3D");
    ASSERT_FALSE(solids.empty());
    // The largest loop, the eleventh, is the slab's outline.
    EXPECT_EQ(solids[0].i(0), 6);
    EXPECT_EQ(solids[0].array(1), (std::vector<double>{195000, 195000, 195000, 205000, 205000, 195000}));
}

TEST_F(RaftDrawer, HolesThatWouldOverrunThePointBufferAreLeftOutWithAMessage)
{
    // Three sub-rafts of 1000 points each under a parent of 30000 x 10000:
    // the outline's 4 points and two of them fill 2004 of the 3000 points;
    // the third does not fit.
    Node(1, 0, 0);
    Node(2, 0, 10000);
    Node(3, 30000, 10000);
    Node(4, 30000, 0);
    Raft(1, 1, {Net(1, 2, 1), Net(2, 3, 2), Net(3, 4, 3), Net(4, 1, 4)}, {0, 0, 0, 0});
    CRAFT.count = 2;
    CRAFT.section[0] = {800.0f, 0.0f, 0, 0.0f, 800.0f};
    CRAFT.section[1] = {400.0f, 0.0f, 0, 0.0f, 400.0f};
    constexpr int32_t kRound = 1000;
    for (int32_t r = 2; r <= 4; ++r) {
        const int32_t first = 10 + (r - 2) * kRound;
        const float cx = 5000.0f + 10000.0f * static_cast<float>(r - 2);
        for (int32_t k = 0; k < kRound; ++k) {
            const double t = -2.0 * std::numbers::pi * k / kRound;  // clockwise
            Node(first + k, cx + static_cast<float>(2000.0 * std::cos(t)), static_cast<float>(5000.0 + 2000.0 * std::sin(t)));
        }
        RaftRecord& raft = CIRAFT.raft[r - 1];
        raft.section = 2;
        raft.nedges = kRound;
        raft.link = -1;
        for (int32_t k = 0; k < kRound; ++k) raft.edge[k] = Net(first + k, first + (k + 1) % kRound, first + k);
        CIRAFT.count = r;
    }
    View(3);
    DRW_RAFT(1);
    const auto faces = Of("BAR3D");
    ASSERT_EQ(faces.size(), 2u);
    EXPECT_EQ(faces[0].i(4), 2);
    EXPECT_EQ(faces[0].i(0), 2004);
    const auto messages = Of("MSG");
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text(0), utf8(u8"筏板1的洞口点数超过3000, 多余的洞口不画 \\"));
}

}  // namespace
