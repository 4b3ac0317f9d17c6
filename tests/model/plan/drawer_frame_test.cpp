// The frame of the plan drawers: which elements a number takes, whether the
// call erases and flushes, and the erase routine's two ways.
#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "model/plan/drawer_frame.h"
#include "plan_draw_fixture.h"

namespace {

struct RangeCase {
    int32_t n, count, limit;
    int32_t first, last;
    bool erase, single;
};

TEST(PlanRangeOf, TakesAllForZeroAndOneElementOfItsTableOtherwise)
{
    const std::vector<RangeCase> cases{
        {0, 5, 5, 1, 5, false, false},        // all of them
        {0, -3, 5, 1, 0, false, false},       // a count below 0 takes none
        {3, 5, 5, 3, 3, false, true},         // element 3
        {-3, 5, 5, 3, 3, true, true},         // element 3 erased
        {7, 5, 5, 1, 0, false, true},         // past the count of a kind bound by it
        {7, 5, 8000, 7, 7, false, true},      // within the table its drawer reads
        {-8001, 5, 8000, 1, 0, true, true},   // past that table
        {INT_MIN, 5, 8000, 1, 0, true, true}, // no element has that number
    };
    for (const RangeCase& c : cases) {
        const PlanRange r = PlanRangeOf(c.n, c.count, c.limit);
        EXPECT_EQ(r.first, c.first) << c.n << " of " << c.count;
        EXPECT_EQ(r.last, c.last) << c.n << " of " << c.count;
        EXPECT_EQ(r.erase, c.erase) << c.n;
        EXPECT_EQ(r.single, c.single) << c.n;
        EXPECT_EQ(r.Colour(14), c.erase ? 0 : 14) << c.n;
    }
    EXPECT_EQ(PlanRangeOf(7, 5).last, 0);  // the count is the table unless one is named
}

class DrawerFrame : public PlanDrawFixture {};

TEST_F(DrawerFrame, ASingleElementDrawnIsFlushedAndAllOfThemAreNot)
{
    std::vector<int32_t> drawn;
    DrawEach(PlanRangeOf(0, 3), [&](int32_t i) { drawn.push_back(i); });
    EXPECT_EQ(drawn, (std::vector<int32_t>{1, 2, 3}));
    EXPECT_TRUE(Of("FLUSHITEM").empty());
    // A draw that answers false has drawn nothing: no flush for it.
    DrawEach(PlanRangeOf(2, 3), [](int32_t) { return false; });
    EXPECT_TRUE(Of("FLUSHITEM").empty());
    DrawEach(PlanRangeOf(-2, 3), [](int32_t) { return true; });
    EXPECT_EQ(Of("FLUSHITEM").size(), 1u);
}

std::vector<int32_t> handed;
void Recorded(const int32_t& n) { handed.push_back(n); }

TEST_F(DrawerFrame, TheEraseRoutineRegeneratesTheViewForZeroAndElseHandsTheNumberNegated)
{
    handed.clear();
    EraseBy(0, Recorded);
    EXPECT_EQ(Names(), (std::vector<std::string>{"REGENVIEW"}));
    EraseBy(4, Recorded);
    EraseBy(-4, Recorded);
    EraseBy(INT_MIN, Recorded);  // no element: nothing
    EXPECT_EQ(handed, (std::vector<int32_t>{-4, 4}));
}

}  // namespace
