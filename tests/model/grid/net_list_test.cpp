// The grid-line list through its routine-callable entries.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

#include "model/grid/net_list.h"
#include "model/registry/forcallc_net.h"
#include "plothost/host_cell.h"
#include "support/recording_host.h"

namespace {

using Rec = std::array<int32_t, 3>;

// Exercises one shared list of three-integer records, two nodes and a grid line, by adding,
// reading, overwriting, searching and deleting them. The list outlives a test, so it is emptied
// both before and after each one. Records are numbered from 1 in the order they were added, and
// the expected numbers below depend on starting empty.
class NetListTest : public ::testing::Test {
protected:
    void SetUp() override { DELALLNETDATA(); }
    void TearDown() override { DELALLNETDATA(); }

    static void Add(Rec r) { ADDNETDATA(r.data()); }
    static Rec Get(int32_t n)
    {
        // The -1 fill proves that zeros read for a number outside the list were written by the
        // call.
        Rec r{-1, -1, -1};
        GETNETDATA(n, r.data());
        return r;
    }
};

TEST_F(NetListTest, AddSkipsDegenerateAndDuplicateRecords)
{
    struct Case { Rec rec; int32_t count_after; };
    const Case cases[] = {
        {{3, 3, 1}, 0},  // node i = node j
        {{3, 5, 1}, 1},
        {{3, 5, 1}, 1},  // duplicate
        {{5, 3, 1}, 2},  // node order matters
        {{3, 5, 2}, 3},  // another grid line
    };
    for (const Case& c : cases) {
        Add(c.rec);
        EXPECT_EQ(GETNETNUM(), c.count_after) << c.rec[0] << "," << c.rec[1] << "," << c.rec[2];
    }
    EXPECT_EQ(Get(1), (Rec{3, 5, 1}));
    EXPECT_EQ(Get(2), (Rec{5, 3, 1}));
}

TEST_F(NetListTest, ReadsAndWritesOutsideTheListGiveZerosAndChangeNothing)
{
    Add({1, 2, 7});
    // With one record held, 2 is the first number past the end.
    for (const int32_t n : {0, 2, -1, 100000}) {
        EXPECT_EQ(Get(n), (Rec{0, 0, 0})) << n;
        const Rec r{8, 9, 10};
        SETNETDATA(n, r.data());
    }
    EXPECT_EQ(GETNETNUM(), 1);
    EXPECT_EQ(Get(1), (Rec{1, 2, 7}));
    const Rec r{4, 6, 7};
    SETNETDATA(1, r.data());
    EXPECT_EQ(Get(1), r);
}

TEST_F(NetListTest, FindAndByLine)
{
    Rec out{};
    EXPECT_EQ(FINDNETDATA(1, 2, 3, out.data()), 0);
    EXPECT_EQ(out, (Rec{0, 0, 0}));
    Add({1, 2, 1});
    Add({2, 3, 2});
    Add({3, 4, 1});
    EXPECT_EQ(FINDNETDATA(3, 4, 1, out.data()), 3);
    EXPECT_EQ(out, (Rec{3, 4, 1}));
    // The search respects node order: 3-4 is held, 4-3 is not.
    EXPECT_EQ(FINDNETDATA(4, 3, 1, out.data()), 0);

    std::vector<int32_t> list(CNetList::kMaxRecords, -1);
    int32_t count = -1;
    GETNETBYLINE(1, count, list.data());
    ASSERT_EQ(count, 2);
    EXPECT_EQ(list[0], 1);
    EXPECT_EQ(list[1], 3);
    GETNETBYLINE(9, count, list.data());
    EXPECT_EQ(count, 0);
}

TEST_F(NetListTest, ListStopsAtTheRecordTables)
{
    // Each pair (k, k + 1) is new, so the duplicate rule drops none and only the capacity stops
    // the last five.
    for (int32_t k = 1; k <= CNetList::kMaxRecords + 5; ++k) Add({k, k + 1, 1});
    EXPECT_EQ(GETNETNUM(), CNetList::kMaxRecords);
}

TEST_F(NetListTest, DeleteByPickRemovesTheListedRecordsWhateverTheirOrder)
{
    RecordingHost host;
    ScopedHost scope(&host);
    for (int32_t k = 1; k <= 5; ++k) Add({k, k + 1, 1});
    // Ascending, with a repeat, a number past the end, then the end mark.
    std::array<int32_t, 6> v{2, 4, 4, 99, 0, 1};
    int32_t n = static_cast<int32_t>(v.size());
    // Records 2 and 4 go once each, 99 matches nothing, and the 1 behind the end mark is not
    // deleted. Old records 1, 3 and 5 close up to numbers 1 to 3.
    DELNETBYPICK(n, v.data());
    ASSERT_EQ(host.of("SORTINTS").size(), 1u);
    ASSERT_EQ(GETNETNUM(), 3);
    EXPECT_EQ(Get(1), (Rec{1, 2, 1}));
    EXPECT_EQ(Get(2), (Rec{3, 4, 1}));
    EXPECT_EQ(Get(3), (Rec{5, 6, 1}));
}

}  // namespace
