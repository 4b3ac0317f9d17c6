// What rafts answer about piles, nodes, beams and levels.
#include "model/rafts/plash.h"
#include "model/rafts/raft_fixture.h"
#include "model/rafts/raft_level.h"
#include "model/rafts/raft_queries.h"
#include "model/registry/forcallc_registry.h"

namespace {

// Each test starts with raft 1 alone, its bottom at -2.0 m, its top at -1.2 m and its outline
// reaching 500 beyond the 8000 x 6000 grid rectangle.
class RaftQueriesTest : public RaftFixture {
protected:
    void SetUp() override
    {
        // The base set-up zeroes the tables, so it must run before the raft is written.
        RaftFixture::SetUp();
        RaftOnSection();
    }
    static void Pile(int32_t i, int32_t type, float x, float y)
    {
        *CPILE.pile(i) = {type, x, y, 0.0f};
        // The count follows the highest pile number used, so piles should be placed without gaps.
        if (CPILE.count < i) CPILE.count = i;
    }
};

TEST_F(RaftQueriesTest, PilesInsideAndOutsideTheRaft)
{
    EXPECT_EQ(IRAFTWITHPILE(1), 0);  // no pile placed
    Pile(1, 1, 20000, 3000);
    EXPECT_EQ(IRAFTWITHPILE(1), 0);  // outside
    Pile(2, 0, 4000, 3000);
    EXPECT_EQ(IRAFTWITHPILE(1), 0);  // inside, but no pile type
    Pile(3, 2, 8300, 3000);
    EXPECT_EQ(IRAFTWITHPILE(1), 1);  // inside the 500 offset
    EXPECT_EQ(IRAFTWITHPILE(2), 0);  // no raft 2
    CPILE.count = 1 << 20;           // count past the table reads no pile
    // Pile 3 is still in the table, yet the answer drops to 0.
    EXPECT_EQ(IRAFTWITHPILE(1), 0);
}

// The raft's own top is -2.0 + 0.8 = -1.2. Once the band has become a sub-raft, its top wins at
// the node both cover. A node outside the rafts sets the level to 0 rather than leaving the old
// value.
TEST_F(RaftQueriesTest, TopLevelAtANodePrefersSubRafts)
{
    Node(10, 4000, 3000);
    Node(11, 20000, 0);
    float level = -1.0f;
    RAFTUPELEVATBYNODE(10, level);
    EXPECT_NEAR(level, -1.2f, 1e-5);
    RAFTUPELEVATBYNODE(11, level);
    EXPECT_EQ(level, 0.0f);
    RAFTUPELEVATBYNODE(9999, level);
    EXPECT_EQ(level, 0.0f);

    Band(1, 4000, 3000);
    PLASHTORAFT(1, 2);
    RAFTUPELEVATBYNODE(10, level);
    EXPECT_NEAR(level, -1.3f, 1e-5);  // the band's top: bottom -1.9 + 0.6
}

// Both result tables are indexed by number less one. The first beam matches record 3, which joins
// nodes 3 and 4, so node 4 has a beam and node 2 has none. The -1 fill shows which entries were
// written.
TEST_F(RaftQueriesTest, NodesOfRaftsAndBeamsOfRecords)
{
    Node(10, 4000, 3000);
    Node(11, 20000, 0);
    int32_t number = 0, count = 0;
    ADDHZCOMPONENTDATA(3, 3, 4, 3, 0, 1, number, count);  // on record 3
    ADDHZCOMPONENTDATA(3, 7, 8, 9, 0, 1, number, count);  // on no record
    CIFBEAM.count = 2;
    std::vector<int32_t> node_raft(8000, -1), line_beam(8000, -1);
    HAVERAFTNJWG(node_raft.data(), line_beam.data());
    EXPECT_EQ(node_raft[0], 1);   // grid corners lie inside the offset outline
    EXPECT_EQ(node_raft[9], 1);
    EXPECT_EQ(node_raft[10], 0);
    EXPECT_EQ(node_raft[11], -1);  // past the node count: not touched
    EXPECT_EQ(line_beam[0], 0);
    EXPECT_EQ(line_beam[2], 1);
    EXPECT_EQ(line_beam[3], 0);
    EXPECT_EQ(JHAVEFBEAM(4, line_beam.data()), 1);
    EXPECT_EQ(JHAVEFBEAM(2, line_beam.data()), 0);
}

// Raft 1 has no parent and returns its own four points. Levels here are in mm, while the raft
// sections hold metres.
TEST_F(RaftQueriesTest, SubRaftShapeCombinesWithTheParent)
{
    Band(1, 4000, 3000);
    PLASHTORAFT(1, 2);
    OutlinePoints o;
    float level = 0.0f;

    SUBRAFTSHAPE(1, 1, o.np, o.x.data(), o.y.data(), level);
    EXPECT_EQ(o.np, 4);
    EXPECT_NEAR(level, -1200.0f, 0.01);

    recorder_.clear();
    SUBRAFTSHAPE(2, 1, o.np, o.x.data(), o.y.data(), level);
    EXPECT_NEAR(level, -1300.0f, 0.01);
    ASSERT_EQ(recorder_.of("MERGEHOLES").size(), 1u);
    EXPECT_TRUE(recorder_.of("OFFSETPOLY").empty());

    // The recorder is emptied so that the counts below belong to the next call alone.
    recorder_.clear();
    SUBRAFTSHAPE(2, 3, o.np, o.x.data(), o.y.data(), level);
    EXPECT_NEAR(level, -2000.0f, 0.01);  // widened down to the parent's bottom
    const auto offset = recorder_.of("OFFSETPOLY");
    ASSERT_EQ(offset.size(), 1u);
    // The offset is the level difference times the band's slope: (-2000 + 1900) x 0.5 = -50.
    EXPECT_NEAR(offset[0].r(4), (-2000.0f + 1900.0f) * 0.5f, 0.01);
    EXPECT_EQ(recorder_.of("MERGEHOLES").size(), 1u);

    SUBRAFTSHAPE(50, 1, o.np, o.x.data(), o.y.data(), level);
    EXPECT_EQ(o.np, 0);
}

// A link of -k puts a raft under raft k; zero or a positive link leaves it at level 1. In the
// nested case raft 3 is under 2, which is under 1, giving level 3. A chain that loops or leaves
// the table puts its rafts back at level 1.
TEST_F(RaftQueriesTest, NestingLevelsEndOnCycles)
{
    struct Case { const char* name; std::vector<int32_t> links; int32_t max; std::vector<int32_t> levels; };
    const Case cases[] = {
        {"flat", {0, 0, 2}, 1, {1, 1, 1}},
        {"nested", {0, -1, -2, -1}, 3, {1, 2, 3, 2}},
        {"cycle", {0, -3, -2}, 1, {1, 1, 1}},
        {"parent outside the table", {0, -7, -2}, 1, {1, 1, 1}},
        {"self link", {-1}, 1, {1}},
    };
    for (const Case& c : cases) {
        // Links of the previous case would otherwise stay in the table along with the raft from
        // the set-up.
        Clear();
        for (std::size_t r = 0; r < c.links.size(); ++r) CIRAFT.raft[r].link = c.links[r];
        CIRAFT.count = static_cast<int32_t>(c.links.size());
        int32_t max = 0;
        std::vector<int32_t> levels(100, -1);
        RAFTLEVEL(max, levels.data());
        EXPECT_EQ(max, c.max) << c.name;
        for (std::size_t r = 0; r < c.levels.size(); ++r) EXPECT_EQ(levels[r], c.levels[r]) << c.name << " raft " << r + 1;
    }
}

}  // namespace
