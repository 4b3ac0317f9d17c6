// The top level of a free pile: the first foundation beam over it, else the
// first raft, else 0.
#include "model/outlines/outline_fixture.h"
#include "model/outlines/pile_top_level.h"

namespace {

class PileTopTest : public OutlineFixture {
protected:
    void SetUp() override
    {
        OutlineFixture::SetUp();
        // Raft 1: 0..8000 x 0..6000 widened by 500, bottom at -2.0 m.
        RaftOnSection();
        // Beam 1 along y = 3000 from x = 1000 to 7000: width 600, rib 400,
        // level -1.5 m, so it reaches 300 beyond its nodes and 200 to each
        // side.  Beam 2 crosses it at x = 4000, level -1.2 m.
        Node(10, 1000, 3000);
        Node(11, 7000, 3000);
        Node(12, 4000, 1000);
        Node(13, 4000, 5000);
        BeamSection(1, 600, 400, -1.5f);
        BeamSection(2, 400, 400, -1.2f);
        Beam(10, 11, 5, 0, 1);
        Beam(12, 13, 6, 0, 2);
    }
};

TEST_F(PileTopTest, ABeamWinsOverTheRaftAndTheLowerBeamNumberWins)
{
    struct Case {
        float x, y;
        float top;
        const char* where;
    } const cases[] = {
        {2000, 3000, -1500, "beam 1, inside the raft too"},
        {750, 3000, -1500, "beam 1, in its reach beyond node 10"},
        {650, 3000, -2000, "past beam 1's reach: the raft"},
        {2000, 3250, -2000, "beside beam 1: the raft"},
        {4000, 3000, -1500, "where the beams cross: beam 1"},
        {4000, 1500, -1200, "beam 2 only"},
        {4000, 6400, -2000, "the raft's widened edge"},
        {20000, 0, 0, "under no member"},
    };
    int32_t i = 0;
    for (const Case& c : cases) Pile(++i, 1, c.x, c.y);
    i = 0;
    for (const Case& c : cases) EXPECT_NEAR(GETPILETOPQ(++i), c.top, 0.01) << c.where;
}

TEST_F(PileTopTest, APileUnderACurvedBeamTakesItsLevel)
{
    // Beam 3 on a quarter arc of radius 3000 about node 20 at (20000, 0).
    Node(20, 20000, 0);
    Node(21, 23000, 0);
    Node(22, 20000, 3000);
    Arc(7, 20);
    BeamSection(3, 500, 500, -0.8f);
    Beam(21, 22, 7, 0, 3);
    Pile(1, 1, 20000 + 3000 * 0.7071f, 3000 * 0.7071f);
    Pile(2, 1, 20000 + 2000 * 0.7071f, 2000 * 0.7071f);  // inside the bend, off the beam
    EXPECT_NEAR(GETPILETOPQ(1), -800, 0.01);
    EXPECT_EQ(GETPILETOPQ(2), 0.0f);
}

TEST_F(PileTopTest, ABeamSectionByReferenceGivesTheReferredBeamsLevel)
{
    Node(30, 30000, 0);
    Node(31, 36000, 0);
    Beam(30, 31, 8, 0, -2);  // the section of beam 2
    Pile(1, 1, 33000, 0);
    EXPECT_NEAR(GETPILETOPQ(1), -1200, 0.01);
}

TEST_F(PileTopTest, APileNumberOutsideThePileTableHasLevel0)
{
    Pile(1, 1, 2000, 3000);
    EXPECT_EQ(GETPILETOPQ(0), 0.0f);
    EXPECT_EQ(GETPILETOPQ(kf::kMaxPiles + 1), 0.0f);
    CIFBEAM.count = 1 << 30;  // a beam count past the registry reads only the beams placed
    EXPECT_NEAR(GETPILETOPQ(1), -1500, 0.01);
}

}  // namespace
