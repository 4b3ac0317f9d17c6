// Walls and strip footings on grid-line records: the wall of a record,
// parallel records, the packed wall width and the eccentricity of a footing
// against its wall.
#include <cmath>
#include <cstdint>
#include <limits>
#include <tuple>

#include "model/sections/tj_wall_width.h"
#include "model/topology/arc_data.h"
#include "model/topology/walls_on_net.h"
#include "model/topology/plan_fixture.h"

namespace {

class WallsOnNet : public PlanFixture {
protected:
    // Record L from (0, 0) to (6000, 0) on grid line 1, and a second record
    // from (x1, y1) to (x2, y2) on grid line 2; their numbers.
    std::pair<int32_t, int32_t> TwoRecords(float x1, float y1, float x2, float y2)
    {
        Node(1, 0, 0);
        Node(2, 6000, 0);
        Node(3, x1, y1);
        Node(4, x2, y2);
        Line(1, {1, 2});
        Line(2, {3, 4});
        return {Net(1, 2, 1), Net(3, 4, 2)};
    }
    // A wall of thickness w (wall section row s) on record l.
    static void WallOn(int32_t l, int32_t s, float w, int32_t ecc = 0)
    {
        SETWALSECDATA(s, w);
        const NetLine r = theNetList.Get(l);
        CCOLWALLINEPOINT.net_wall[l] = Place(kKindWall, r.node_i, r.node_j, r.line, s, ecc);
    }
    // A strip footing of width b (section id) on record l.
    static void FootingOn(int32_t l, int32_t id, int32_t b, int32_t ecc = 0)
    {
        TjSection(id, b);
        const NetLine r = theNetList.Get(l);
        Place(kKindTj, r.node_i, r.node_j, r.line, id, ecc);
    }
};

TEST_F(WallsOnNet, ArcDataTellsArcsFromStraightLines)
{
    Line(1, {1, 2});
    Arc(2, 9, {3, 4});
    int32_t v = 7, c = 7, arc = 7;
    ARCDATA_NOARC_I0(2, v, c, arc);
    EXPECT_EQ(std::tie(arc, c), std::tuple(1, 9));
    EXPECT_LT(v, 0);
    ARCDATA_NOARC_I0(1, v, c, arc);
    EXPECT_EQ(std::tie(v, c, arc), std::tuple(2, 0, 0));
    // Grid lines outside the index table, and an index outside the arc data.
    CJAN.index[2] = 40000;
    for (const int32_t g : {0, 3, 5001, -7}) {
        ARCDATA_NOARC_I0(g, v, c, arc);
        EXPECT_EQ(std::tie(v, c, arc), std::tuple(0, 0, 0)) << g;
    }
}

TEST_F(WallsOnNet, WallOfARecordByItsEntry)
{
    const auto [l, m] = TwoRecords(0, 3000, 6000, 3000);
    WallOn(l, 5, 240.0f, 30);
    SETFWALSECDATA(4, 300.0f);
    for (int32_t k = 1; k <= 3; ++k) Place(kKindFWall, 1, 2, 10 + k, 4);
    CCOLWALLINEPOINT.net_wall[m] = -3;

    int32_t rec[5] = {};
    float w = 0;
    GETWALLBYNET(l, rec, w);
    EXPECT_EQ(std::vector<int32_t>(rec, rec + 5), (std::vector<int32_t>{5, 1, 2, 1, 30}));
    EXPECT_EQ(w, 240.0f);
    GETWALLBYNET(m, rec, w);  // full wall 3 with its full-wall thickness
    EXPECT_EQ(std::vector<int32_t>(rec, rec + 5), (std::vector<int32_t>{4, 1, 2, 13, 0}));
    EXPECT_EQ(w, 300.0f);
    // No wall, and records outside the wall table (records 0..7999).
    CCOLWALLINEPOINT.net_wall[0] = 0;
    for (const int32_t r : {3, 8000, -1}) {
        w = 9;
        GETWALLBYNET(r, rec, w);
        EXPECT_EQ(std::vector<int32_t>(rec, rec + 5), std::vector<int32_t>(5, 0)) << r;
        EXPECT_EQ(w, 0.0f);
    }
}

TEST_F(WallsOnNet, StripFootingOnARecord)
{
    const auto [l, m] = TwoRecords(0, 3000, 6000, 3000);
    Place(kKindTj, 2, 1, 1, 7);  // the other way round: not on record l
    FootingOn(l, 8, 1000, 40);
    int32_t k = 0, rec[5] = {};
    GETTJONWAG(l, k, rec);
    EXPECT_EQ(k, 2);
    EXPECT_EQ(std::vector<int32_t>(rec, rec + 5), (std::vector<int32_t>{8, 1, 2, 1, 40}));
    GETTJONWAG(m, k, rec);  // none: count + 1 and the record's place
    EXPECT_EQ(k, 3);
    EXPECT_EQ(std::vector<int32_t>(rec, rec + 5), (std::vector<int32_t>{0, 3, 4, 2, 0}));
}

// Record 1 runs (0,0)-(6000,0); the second record as given.  DIST is the
// offset of the second record's middle along the right-hand normal (-y) of
// the first.
TEST_F(WallsOnNet, ParallelStraightRecords)
{
    struct Case {
        const char* what;
        float x1, y1, x2, y2;
        int32_t flag;
        float dist;
    };
    const float c30 = 6000 * std::cos(0.5235988f), s30 = 6000 * std::sin(0.5235988f);
    for (const Case& c : {Case{"side by side", 0, 3000, 6000, 3000, 1, -3000},
                          Case{"on the right", 6000, -1000, 0, -1000, 1, 1000},
                          Case{"shorter", 0, 3000, 5000, 3000, -1, -3000},
                          Case{"staggered", 1000, 3000, 7000, 3000, -1, 0},
                          Case{"at 30 degrees", 0, 3000, c30, 3000 + s30, 0, 0}}) {
        Clear();
        const auto [l, m] = TwoRecords(c.x1, c.y1, c.x2, c.y2);
        int32_t flag = 9;
        float dist = 9;
        PARALLELNETWIDTH(l, m, flag, dist);
        EXPECT_EQ(flag, c.flag) << c.what;
        EXPECT_NEAR(dist, c.dist, 0.01) << c.what;
    }
}

TEST_F(WallsOnNet, ParallelRecordsOfOneLineOrOfArcs)
{
    Node(1, 0, 0);
    Node(2, 5000, 0);
    Node(3, 0, 5000);
    Node(4, 6000, 0);
    Node(5, 0, 6000);
    Node(6, 10000, 0);
    Node(7, 5005, 0);
    Node(8, 0, 5005);
    Arc(1, 1, {2, 3});
    Arc(2, 1, {4, 5});
    Arc(3, 6, {4, 5});
    Arc(4, 1, {7, 8});
    Line(5, {1, 2});
    const int32_t a = Net(2, 3, 1), b = Net(4, 5, 2), c = Net(4, 5, 3), d = Net(7, 8, 4);
    const int32_t e = Net(1, 2, 5), f = Net(2, 3, 5);
    struct Case {
        int32_t l1, l2, flag;
        float dist;
    };
    // The same record; one grid line; concentric quarter arcs 1000 apart;
    // arcs about different centres; radii within 10; an arc and a line.
    for (const Case& k : {Case{a, a, 2, 0}, Case{e, f, -1, 0}, Case{a, b, 0, 1000}, Case{a, c, 0, 0},
                          Case{a, d, -1, 0}, Case{a, e, 0, 0}}) {
        int32_t flag = 9;
        float dist = 9;
        PARALLELNETWIDTH(k.l1, k.l2, flag, dist);
        EXPECT_EQ(flag, k.flag) << k.l1 << " " << k.l2;
        EXPECT_NEAR(dist, k.dist, 0.01) << k.l1 << " " << k.l2;
    }
}

// Walls of 240 (record L) and 370 (its partner 1000 to the right), without
// eccentricities: the clear gap is 1000 - 120 - 185 = 695, so the code is
// 24 * 100000 + 69 * 100 + 37 when their footings overlap.
TEST_F(WallsOnNet, PackedWidthOfAWallPairSharingAFooting)
{
    const auto [l, m] = TwoRecords(0, -1000, 6000, -1000);
    WallOn(l, 1, 240.0f);
    WallOn(m, 2, 370.0f);
    int32_t code = 0, la = 0, lb = 0;
    COUNTWIDTHWALLSONNET(l, code, la, lb);
    EXPECT_EQ(std::tie(code, la, lb), std::tuple(24, l, 0)) << "no strip footing on L";

    FootingOn(l, 11, 2000);
    FootingOn(m, 12, 2000);
    COUNTWIDTHWALLSONNET(l, code, la, lb);
    EXPECT_EQ(std::tie(code, la, lb), std::tuple(2406937, l, m));
    int32_t i1 = 0, i2 = 0, i3 = 0;
    float t = 0;
    GETDOUBLEDATA(static_cast<float>(code), i1, i2, i3, t);
    EXPECT_EQ(std::tie(i1, i2, i3), std::tuple(240, 370, 690));
    EXPECT_EQ(t, 1300.0f);
    // From the partner, L lies to the left: the code still names L's wall first.
    COUNTWIDTHWALLSONNET(m, code, la, lb);
    EXPECT_EQ(std::tie(code, la, lb), std::tuple(2406937, l, m));

    // Footings of 600: half their widths (600) fall short of the axis gap 1000.
    TjSection(11, 600);
    TjSection(12, 600);
    COUNTWIDTHWALLSONNET(l, code, la, lb);
    EXPECT_EQ(std::tie(code, la, lb), std::tuple(24, l, 0));
}

// Walls 200 apart overlap by 105: the pair gets one code whichever of its
// records asks, the gap part taken as 10 (its size, rounded toward zero).
TEST_F(WallsOnNet, PackedWidthOfOverlappingWallsIsTheSameFromBothRecords)
{
    const auto [l, m] = TwoRecords(0, -200, 6000, -200);
    WallOn(l, 1, 240.0f);
    WallOn(m, 2, 370.0f);
    FootingOn(l, 11, 2000);
    FootingOn(m, 12, 2000);
    int32_t code = 0, la = 0, lb = 0;
    COUNTWIDTHWALLSONNET(l, code, la, lb);
    EXPECT_EQ(std::tie(code, la, lb), std::tuple(2401037, l, m));
    COUNTWIDTHWALLSONNET(m, code, la, lb);
    EXPECT_EQ(std::tie(code, la, lb), std::tuple(2401037, l, m));
}

// The partner's wall width of a damaged model is no number or beyond any:
// the code stays a number, the parts held at the ends of the integers.
TEST_F(WallsOnNet, PackedWidthOfADamagedWallIsStillANumber)
{
    const auto [l, m] = TwoRecords(0, -1000, 6000, -1000);
    WallOn(l, 1, 240.0f);
    FootingOn(l, 11, 2000);
    FootingOn(m, 12, 2000);
    int32_t code = 0, la = 0, lb = 0;
    WallOn(m, 2, std::numeric_limits<float>::quiet_NaN());
    COUNTWIDTHWALLSONNET(l, code, la, lb);
    EXPECT_EQ(std::tie(code, la, lb), std::tuple(2400000, l, m)) << "no gap and no width";
    WallOn(m, 2, 1.0e30f);
    COUNTWIDTHWALLSONNET(l, code, la, lb);
    EXPECT_EQ(std::tie(code, la, lb), std::tuple(INT32_MAX, l, m));
    COUNTWIDTHWALLSONNET(m, code, la, lb);
    EXPECT_EQ(code, INT32_MAX);
    WallOn(l, 1, -1.0e30f);
    COUNTWIDTHWALLSONNET(l, code, la, lb);
    EXPECT_EQ(code, INT32_MIN);
}

TEST_F(WallsOnNet, PackedWidthOfARecordWithoutAWall)
{
    const auto [l, m] = TwoRecords(0, -1000, 6000, -1000);
    int32_t code = 9, la = 9, lb = 9;
    COUNTWIDTHWALLSONNET(m, code, la, lb);
    EXPECT_EQ(std::tie(code, la, lb), std::tuple(0, m, 0));
    // A partner whose wall has no section stands for no partner.
    WallOn(l, 1, 240.0f);
    FootingOn(l, 11, 2000);
    CCOLWALLINEPOINT.net_wall[m] = 7;  // wall 7 does not exist
    COUNTWIDTHWALLSONNET(l, code, la, lb);
    EXPECT_EQ(std::tie(code, la, lb), std::tuple(24, l, 0));
}

// Footing eccentricity 50, its section's 20, the wall's 30: SIGN * 50 + 30 - 20.
TEST_F(WallsOnNet, FootingEccentricityAgainstItsWall)
{
    const auto [l, m] = TwoRecords(0, -1000, 6000, -1000);
    WallOn(l, 1, 240.0f, 30);
    TjSection(13, 1200, 20);
    const int32_t ent[5] = {13, 1, 2, 1, 50};
    float ec = 0;
    GETTJECPARALLELWALL(ent, ec, 1);
    EXPECT_EQ(ec, 60.0f);
    GETTJECPARALLELWALL(ent, ec, -1);
    EXPECT_EQ(ec, -40.0f);
    // No wall on the footing's record: only the footing's own values.
    const int32_t bare[5] = {13, 3, 4, 2, 50};
    GETTJECPARALLELWALL(bare, ec, 1);
    EXPECT_EQ(ec, 30.0f);
    // A footing that refers to another's section has no eccentricity here.
    const int32_t ref[5] = {-1, 1, 2, 1, 50};
    GETTJECPARALLELWALL(ref, ec, 1);
    EXPECT_EQ(ec, 0.0f);
    (void)m;
}

}  // namespace
