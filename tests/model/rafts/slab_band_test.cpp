// Slab bands: their rectangle and their turning into sub-rafts.
#include "model/rafts/plash.h"
#include "model/rafts/raft_fixture.h"

namespace {

// Checks how a slab band is outlined and how PLASHTORAFT turns it into a raft record. The tests
// start from one raft, so outline number 2 means band 1 and number 3 means band 2. A band placed
// with Band is either outlined directly or handed to PLASHTORAFT, after which the shared CIRAFT
// and CRAFT tables are read for the result. Record and section numbers count from 1, so record 2
// is raft[1] and section 2 is section[1].
class SlabBandTest : public RaftFixture {
protected:
    void SetUp() override
    {
        RaftFixture::SetUp();
        RaftOnSection();
    }
};

TEST_F(SlabBandTest, BandNumbersAboveTheRaftCountGiveRectangles)
{
    Band(1, 4000, 3000);
    const OutlinePoints mode1 = Outline(2, 1);
    const OutlinePoints mode2 = Outline(2, 2);
    ASSERT_EQ(mode1.np, 4);
    ASSERT_EQ(mode2.np, 4);
    // Compares sizes instead of vertices, so the order of the corners does not matter. The search
    // stops at np because entries behind it are not part of the outline.
    const auto extent = [](const OutlinePoints& o, const std::vector<float>& v) {
        const auto [lo, hi] = std::minmax_element(v.begin(), v.begin() + o.np);
        return *hi - *lo;
    };
    EXPECT_NEAR(extent(mode1, mode1.x), 2000.0f, 0.01);
    EXPECT_NEAR(extent(mode1, mode1.y), 1000.0f, 0.01);
    EXPECT_NEAR(extent(mode2, mode2.x), 2200.0f, 0.01);  // margin on each side
    EXPECT_NEAR(extent(mode2, mode2.y), 1200.0f, 0.01);
    for (int32_t k = 0; k < 4; ++k) EXPECT_EQ(mode1.s[k], 0.0f);
    EXPECT_EQ(Outline(3).np, 0);  // no band 2
}

TEST_F(SlabBandTest, BandInsideARaftBecomesItsSubRaft)
{
    Band(1, 4000, 3000);
    PLASHTORAFT(1, 2);
    const RaftRecord& sub = CIRAFT.raft[1];
    EXPECT_EQ(sub.section, 2);
    EXPECT_EQ(sub.nedges, 4);
    EXPECT_FLOAT_EQ(sub.slope, 0.5f);
    // The sub-raft's link is negative and the parent's is the sub-raft's record number; a band
    // without a parent gets 0.
    EXPECT_EQ(sub.link, -1);
    EXPECT_EQ(CIRAFT.raft[0].link, 2);
    EXPECT_FLOAT_EQ(CRAFT.section[1].thickness, 600.0f);
    // The raft's top (-1.2) less 100 is the band's top; less 600 its bottom.
    EXPECT_NEAR(CRAFT.section[1].bottom, -1.9f, 1e-5);
    // Neither count grows, which is why number 2 below is still outlined as a band.
    EXPECT_EQ(CRAFT.count, 1);
    EXPECT_EQ(CIRAFT.count, 1);
    // Record 2, after the one raft, is band 1: its rectangle, no radii.
    const OutlinePoints o = Outline(2);
    ExpectPoints(o, {{3000, 2500}, {5000, 2500}, {5000, 3500}, {3000, 3500}}, "sub-raft");
    for (int32_t k = 0; k < o.np; ++k) EXPECT_EQ(o.s[k], 0.0f);
}

TEST_F(SlabBandTest, ParentKeepsAnEarlierLink)
{
    Band(1, 4000, 3000);
    Band(2, 2000, 2000);
    PLASHTORAFT(1, 2);
    PLASHTORAFT(2, 3);
    // The second band does not overwrite the parent's link with 3, yet its own record is still
    // marked as a sub-raft.
    EXPECT_EQ(CIRAFT.raft[0].link, 2);
    EXPECT_EQ(CIRAFT.raft[2].link, -1);
    EXPECT_EQ(CIRAFT.raft[2].section, 3);
}

TEST_F(SlabBandTest, BandOutsideEveryRaftHasNoParent)
{
    Band(1, 20000, 3000);
    PLASHTORAFT(1, 2);
    EXPECT_EQ(CIRAFT.raft[1].link, 0);
    EXPECT_EQ(CIRAFT.raft[0].link, 0);
    // The bottom level is worked out from the parent's top, so it stays 0 here, while the
    // thickness needs no parent.
    EXPECT_EQ(CRAFT.section[1].bottom, 0.0f);
    EXPECT_FLOAT_EQ(CRAFT.section[1].thickness, 600.0f);
}

TEST_F(SlabBandTest, BandsThatDoNotFitAreRefused)
{
    struct Case { const char* name; int32_t band, record, craft_count; };
    const Case cases[] = {
        {"past CIRAFT's records", 1, 101, 1},
        {"over a raft", 1, 1, 1},
        {"past CRAFT's rows", 1, 2, 51},
        {"section count negative", 1, 2, -5},
        {"section count at the integer limit", 1, 2, INT32_MAX},
    };
    for (const Case& c : cases) {
        SetUp();
        Band(1, 4000, 3000);
        CRAFT.count = c.craft_count;
        const RaftRecord before = CIRAFT.raft[0];
        // Cleared after the set-up, so that the one message counted below comes from PLASHTORAFT.
        recorder_.clear();
        PLASHTORAFT(c.band, c.record);
        EXPECT_EQ(recorder_.of("MSG").size(), 1u) << c.name;
        EXPECT_EQ(CIRAFT.raft[0].link, before.link) << c.name;
        EXPECT_EQ(CIRAFT.raft[0].section, before.section) << c.name;
        EXPECT_EQ(CIRAFT.raft[1].nedges, 0) << c.name;
    }
    recorder_.clear();
    // CRAFT.count still holds the last case's limit value, so a missing band ends the call quietly
    // before the count can cause a message.
    PLASHTORAFT(7, 2);  // no such band: nothing to turn
    EXPECT_TRUE(recorder_.of("MSG").empty());
    EXPECT_EQ(CIRAFT.raft[1].nedges, 0);
}

}  // namespace
