// The 3-D bodies of components (DRWCMPNT in drawing state 3), through the
// host's sweep operations: the profile across the axis (reference point
// first, then the section closed on its first point), the axis ends and
// level, the sweep factor and mode.
#include <array>
#include <vector>

#include "cmpnt_fixture.h"
#include "model/components/forcallc_cmpnt.h"
#include "model/sections/poly_sec_store.h"

namespace {

using Values = std::vector<double>;

class BodyTest : public CmpntTest {
protected:
    BodyTest()
    {
        SET3DSTATE(3);
        Node(1, 0, 0);
        Node(2, 6000, 0);
        Node(3, 0, 6000);
    }
};

// A straight sweep from (x1, y1) to (x2, y2) at level z.
void ExpectStraightSweep(const LoggedCall& c, const Values& px, const Values& py, float x1, float y1, float x2,
                         float y2, float z, int s)
{
    EXPECT_EQ(c.i(0), static_cast<long long>(px.size()));
    EXPECT_EQ(c.array(1), px);
    EXPECT_EQ(c.array(2), py);
    EXPECT_NEAR(c.r(3), x1, 0.01);
    EXPECT_NEAR(c.r(4), y1, 0.01);
    EXPECT_FLOAT_EQ(c.r(5), z);
    EXPECT_NEAR(c.r(6), x2, 0.01);
    EXPECT_NEAR(c.r(7), y2, 0.01);
    EXPECT_FLOAT_EQ(c.r(8), z);
    EXPECT_EQ(c.i(9), s);
    EXPECT_EQ(c.i(10), 32);
}

TEST_F(BodyTest, AWallStandsFromItsBaseLevelToTheUpperLevel)
{
    // Thickness 240.7 is cut to 240; base -1500, upper level 0: 1500 high;
    // the axis shifted 60 to the left by the eccentricity.
    theHzSecLib.Walls().Set(1, 240.7f);
    Add(kKindWall, 1, 2, 1, 60, 1);
    const std::array<float, 2> levels{-1500.0f, 0.0f};
    SetElvArray1(levels.data(), 2);
    DRWCMPNT(kKindWall, 1);
    const auto sweeps = host_.of("SWEEP3D");
    ASSERT_EQ(sweeps.size(), 1u);
    ExpectStraightSweep(sweeps[0], {0, 120, 120, -120, -120, 120}, {0, 0, 1500, 1500, 0, 0}, 0, 60, 6000, 60,
                        -1500, 1);
}

TEST_F(BodyTest, AWallAboveTheUpperLevelOrWithoutBaseLevelsHasNoBody)
{
    theHzSecLib.Walls().Set(1, 240.0f);
    Add(kKindWall, 1, 2, 1, 0, 1);
    DRWCMPNT(kKindWall, 1);  // no base levels handed over
    const std::array<float, 1> above{500.0f};
    SetElvArray1(above.data(), 1);
    DRWCMPNT(kKindWall, 1);
    EXPECT_TRUE(host_.calls.empty());
}

TEST_F(BodyTest, AWallPastTheLevelsHandedOverHasNoBody)
{
    // Two walls of a kind, the levels handed over for the first alone: the
    // value after them belongs to the next part of the record, not to wall 2.
    struct Kind {
        int32_t kind;
        void (*hand_over)(const float*, int32_t);
    };
    for (const Kind k : {Kind{kKindWall, SetElvArray1}, Kind{kKindFWall, SetElvArray2}}) {
        theHzCmpnts.RemoveAll();
        host_.calls.clear();
        theHzSecLib.Walls().Set(1, 240.0f);
        theHzSecLib.FWalls().Set(1, 240.0f);
        Add(k.kind, 1, 2, 1, 0, 1);
        const int32_t second = Add(k.kind, 1, 3, 2, 0, 1);
        ASSERT_EQ(second, 2);
        const std::array<float, 2> levels{-1500.0f, -900.0f};
        k.hand_over(levels.data(), 1);
        DRWCMPNT(k.kind, second);
        EXPECT_TRUE(host_.of("SWEEP3D").empty()) << k.kind;
        DRWCMPNT(k.kind, 1);
        EXPECT_EQ(host_.of("SWEEP3D").size(), 1u) << k.kind;
        k.hand_over(nullptr, 0);
    }
}

TEST_F(BodyTest, AFullWallTakesItsOwnThicknessAndBaseLevels)
{
    theHzSecLib.FWalls().Set(2, 300.0f);
    Add(kKindFWall, 1, 2, 1, 0, 2);
    const std::array<float, 1> levels{-800.0f};
    SetElvArray2(levels.data(), 1);
    DRWCMPNT(kKindFWall, 1);
    const auto sweeps = host_.of("SWEEP3D");
    ASSERT_EQ(sweeps.size(), 1u);
    ExpectStraightSweep(sweeps[0], {0, 150, 150, -150, -150, 150}, {0, 0, 800, 800, 0, 0}, 0, 0, 6000, 0, -800, 1);
}

TEST_F(BodyTest, AFlangedFoundationBeamStandsOnceAsItsWholeSection)
{
    // w 1000, h 800, rib 400, full width from 300, rib straight to 100,
    // level -2.0; eccentricity 100 shifts the axis (the rib offset does not).
    theHzSecLib.FBeams().Set(1, {1000, 800, 400, 300, 100, -2.0f, 50});
    Add(kKindFBeam, 1, 2, 1, 100, 1);
    DRWCMPNT(kKindFBeam, 1);
    const auto pens = host_.of("SETPEN");
    ASSERT_EQ(pens.size(), 1u);
    EXPECT_EQ(pens[0].i(0), 111);
    EXPECT_EQ(pens[0].i(3), 11);
    const auto sweeps = host_.of("SWEEP3D");
    ASSERT_EQ(sweeps.size(), 1u);
    ExpectStraightSweep(sweeps[0], {0, 200, 200, 500, 500, -500, -500, -200, -200, 200},
                        {0, 0, 100, 300, 800, 800, 300, 100, 0, 0}, 0, 100, 6000, 100, -2000, 1);
}

TEST_F(BodyTest, AHaunchedBeamWithoutStraightRibHasEightPoints)
{
    theHzSecLib.FBeams().Set(1, {1000, 800, 400, 300, 0, -2.0f, 0});
    Add(kKindFBeam, 1, 2, 1, 0, 1);
    DRWCMPNT(kKindFBeam, 1);
    const auto sweeps = host_.of("SWEEP3D");
    ASSERT_EQ(sweeps.size(), 1u);
    EXPECT_EQ(sweeps[0].array(1), (Values{0, 200, 500, 500, -500, -500, -200, 200}));
    EXPECT_EQ(sweeps[0].array(2), (Values{0, 0, 300, 800, 800, 300, 0, 0}));
}

TEST_F(BodyTest, AnArchedGroundBeamSweepsAroundItsCentre)
{
    // 300 x 600 with its top at -1.0: base -1600; radius 6000 from 0 to 90
    // degrees, factor -1, mode 1.
    ArcLine(1, 1);
    Node(4, 6000, 0);
    theHzSecLib.LBeams().Set(1, {300, 600, 0, 0, -1.0f});
    Add(kKindLBeam, 4, 3, 1, 0, 1);
    DRWCMPNT(kKindLBeam, 1);
    const auto sweeps = host_.of("SWEEPARC3D");
    ASSERT_EQ(sweeps.size(), 1u);
    const LoggedCall& c = sweeps[0];
    EXPECT_EQ(c.array(1), (Values{0, 150, 150, -150, -150, 150}));
    EXPECT_EQ(c.array(2), (Values{0, 0, 600, 600, 0, 0}));
    EXPECT_FLOAT_EQ(c.r(3), 0.0f);
    EXPECT_FLOAT_EQ(c.r(4), 0.0f);
    EXPECT_FLOAT_EQ(c.r(5), -1600.0f);
    EXPECT_NEAR(c.r(6), 6000.0, 0.01);
    EXPECT_NEAR(c.r(7), 0.0, 1e-4);
    EXPECT_NEAR(c.r(8), 90.0, 1e-4);
    EXPECT_EQ(c.i(9), -1);
    EXPECT_EQ(c.i(10), 1);
}

TEST_F(BodyTest, ARingBeamSweepsStraightLikeAGroundBeam)
{
    theHzSecLib.QBeams().Set(3, {240, 400, 0, 0, -0.5f});
    const std::array<int32_t, 5> rec{3, 1, 2, 1, 0};
    ASSERT_EQ(AddQBeamData(rec.data()), 1);
    DRWCMPNT(kKindQBeam, 1);
    const auto sweeps = host_.of("SWEEP3D");
    ASSERT_EQ(sweeps.size(), 1u);
    ExpectStraightSweep(sweeps[0], {0, 120, 120, -120, -120, 120}, {0, 0, 400, 400, 0, 0}, 0, 0, 6000, 0, -900, 1);
}

TEST_F(BodyTest, AStripFootingSweepsItsMirroredRectangleThenItsBrickPart)
{
    // Type 1, B 1200, H 300, bottom at -1.5: the rectangle, built with x
    // running the other way and negated for the straight sweep, at -1500;
    // the brick part at -1500 + H.
    TjSecFields f;
    f.type = 1;
    f.b = 1200;
    f.h = 300;
    f.level = -1.5f;
    f.bwall = 24;
    ASSERT_TRUE(theHzSecLib.SetTjSecData(4, f));
    Add(kKindTj, 1, 2, 1, 0, 4);
    DRWCMPNT(kKindTj, 1);
    const auto pens = host_.of("SETPEN");
    ASSERT_EQ(pens.size(), 2u);
    EXPECT_EQ(pens[0].i(0), 61);
    EXPECT_EQ(pens[0].i(3), 11);
    EXPECT_EQ(pens[1].i(0), 61);
    EXPECT_EQ(pens[1].i(3), 268747361);
    const auto sweeps = host_.of("SWEEP3D");
    ASSERT_EQ(sweeps.size(), 2u);
    ExpectStraightSweep(sweeps[0], {0, 600, 600, -600, -600, 600}, {0, 0, 300, 300, 0, 0}, 0, 0, 6000, 0, -1500, 1);
    EXPECT_FLOAT_EQ(sweeps[1].r(5), -1200.0f);
}

TEST_F(BodyTest, APolygonFootingSweepsEachLoopFromItsLevel)
{
    // A concrete loop and a rubble loop (tag 5), their points at their own
    // levels: the reference point (0, z) at the section's bottom, -2.0 m.
    int32_t id = 10500;
    const std::vector<int32_t> tags{2, 5};
    const std::vector<int32_t> counts{4, 3};
    const std::vector<float> x{-500, 500, 500, -500, -300, 300, 0};
    const std::vector<float> y{-2000, -2000, -1700, -1700, -1700, -1700, -1400};
    ASSERT_TRUE(thePolySecStore.SetSection(id, 2, tags, counts, x, y, "P"));
    Add(kKindTj, 1, 2, 1, 0, id);
    DRWCMPNT(kKindTj, 1);
    const auto pens = host_.of("SETPEN");
    ASSERT_EQ(pens.size(), 2u);
    EXPECT_EQ(pens[0].i(3), 11);
    EXPECT_EQ(pens[1].i(3), 14);
    const auto sweeps = host_.of("SWEEP3D");
    ASSERT_EQ(sweeps.size(), 2u);
    ExpectStraightSweep(sweeps[0], {0, 500, -500, -500, 500, 500}, {-2000, -2000, -2000, -1700, -1700, -2000}, 0, 0,
                        6000, 0, -2000, 1);
    EXPECT_EQ(sweeps[1].array(1), (Values{0, 300, -300, 0, 300}));
    EXPECT_EQ(sweeps[1].array(2), (Values{-2000, -1700, -1700, -1400, -1700}));
}

TEST_F(BodyTest, NoBodyInThePlanState)
{
    SET3DSTATE(2);
    theHzSecLib.LBeams().Set(1, {300, 600, 0, 0, -1.0f});
    Add(kKindLBeam, 1, 2, 1, 0, 1);
    DRWCMPNT(kKindLBeam, 1);
    EXPECT_TRUE(host_.of("SWEEP3D").empty());
    EXPECT_FALSE(host_.of("LINE").empty());
}

}  // namespace
