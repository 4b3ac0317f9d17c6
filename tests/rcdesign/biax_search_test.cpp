#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "rcdesign/biax_search.h"
#include "rcdesign/fiber_search_support.h"

namespace {

// A section whose shape code has no neutral-axis search: the status given
// on entry and the internal forces left in the state drive the area steps
// alone, so that each step can be followed by hand.
struct NoSearch {
    explicit NoSearch(int32_t shape) : sec{*fibers, outline, *bars, shape, 1.0f, 0.0f} {}
    std::unique_ptr<FIBERS> fibers = std::make_unique<FIBERS>();
    std::unique_ptr<BAR_LAYOUT> bars = std::make_unique<BAR_LAYOUT>();
    OUTLINE outline;
    NA_SECTION sec;
    FIBER_MATERIAL mat;
};

NA_STATE state(int32_t status, float Mxc)
{
    NA_STATE st;
    st.d = 100.0f, st.lower = 0.0f, st.upper = 500.0f;
    st.status = status;
    st.Mxc = Mxc;
    return st;
}

// Too weak with the steel growing: four corner bars of 100, Mx 100 against
// a capacity of 10 gives q = 10, taken as 3: A1 = 100 + (100·3 + 2·100)/2
// = 350; the total 1400 then exceeds As,max 1000: status 30 with the areas
// of that too-weak trial.  The bracket after the step: upper = d + 30 =
// 130, lower = 0 - 5, d = 0.618·130 + 0.382·(-5) = 78.43.
TEST(BiaxSearch, TooWeakAboveTheLargestSteelEndsWith30)
{
    const NoSearch s(99);
    const NA_LOAD load{1000.0f, 100.0f, 0.0f, 0.0f};
    const BIAX_STEEL steel{4, 0, 0, 400.0f, 1000.0f, 1.0f, 1.0f};
    NA_AREAS areas{100.0f, 55.0f, 66.0f};
    NA_STATE st = state(biax_status::weak, 10.0f);
    BIAX_SEARCH(load, s.sec, s.mat, steel, areas, st);
    EXPECT_EQ(st.status, biax_status::over_max);
    EXPECT_FLOAT_EQ(areas.A1, 350.0f);
    EXPECT_EQ(areas.A2, 0.0f);  // groups without bars come back empty
    EXPECT_EQ(areas.A3, 0.0f);
    EXPECT_FLOAT_EQ(st.upper, 130.0f);
    EXPECT_FLOAT_EQ(st.lower, -5.0f);
    EXPECT_NEAR(st.d, 0.618f * 130.0f + 0.382f * -5.0f, 1e-4f);
    EXPECT_EQ(st.passes, 2);
}

// A negative capacity gives q = 2: A1 = 100 + (100·2 + 1·100)/2 = 250.
TEST(BiaxSearch, NegativeCapacityStepsWithTwo)
{
    const NoSearch s(99);
    const NA_LOAD load{1000.0f, 100.0f, 0.0f, 0.0f};
    const BIAX_STEEL steel{4, 0, 0, 400.0f, 500.0f, 1.0f, 1.0f};
    NA_AREAS areas{100.0f, 0.0f, 0.0f};
    NA_STATE st = state(biax_status::weak, -10.0f);
    BIAX_SEARCH(load, s.sec, s.mat, steel, areas, st);
    EXPECT_EQ(st.status, biax_status::over_max);
    EXPECT_FLOAT_EQ(areas.A1, 250.0f);
}

// Too strong before any too-weak trial: the under record is the start
// scaled to As,min (100·200/400 = 50) and capU is 0, so t = demand/capacity
// = 100/400 = 0.25: A1 = 50 + 0.25·50 = 62.5, then 50 + 0.25·12.5 =
// 53.125; with a gap below 4, t = 0.5: 51.5625, 50.78125, where the gap
// 0.78 is below 1: status -1.  Shape code 10 takes the same steps and
// leaves the bracket as it is.
TEST(BiaxSearch, TooStrongStepsTowardTheLeastSteel)
{
    const NoSearch s(99);
    const NA_LOAD load{1000.0f, 100.0f, 0.0f, 0.0f};
    const BIAX_STEEL steel{4, 0, 0, 200.0f, 5000.0f, 1.0f, 1.0f};
    NA_AREAS areas{100.0f, 0.0f, 0.0f};
    NA_STATE st = state(biax_status::strong, 400.0f);
    BIAX_SEARCH(load, s.sec, s.mat, steel, areas, st);
    EXPECT_EQ(st.status, biax_status::strong);
    EXPECT_FLOAT_EQ(areas.A1, 50.78125f);

    NA_AREAS one{100.0f, 0.0f, 0.0f};
    NA_STATE first = state(biax_status::strong, 400.0f);
    const BIAX_STEEL steps{4, 0, 0, 200.0f, 5000.0f, 1.0f, 1.0f};
    const NoSearch ten(10);
    BIAX_SEARCH(load, ten.sec, ten.mat, steps, one, first);
    EXPECT_EQ(first.lower, 0.0f);
    EXPECT_EQ(first.upper, 500.0f);
    EXPECT_EQ(first.d, 100.0f);
    EXPECT_FLOAT_EQ(one.A1, 50.78125f);
}

// The steps toward the under record stop with status -1 once the group-1
// area is within 1 of it, and every search ends within the pass limit: an
// entry status that never settles runs into status 20.
TEST(BiaxSearch, EveryAreaSearchEndsWithinItsPassLimit)
{
    const NoSearch s(99);
    const NA_LOAD load{1000.0f, 100.0f, 0.0f, 0.0f};
    const BIAX_STEEL unbounded{4, 0, 0, 400.0f, INFINITY, 1.0f, 1.0f};
    NA_AREAS areas{100.0f, 0.0f, 0.0f};
    NA_STATE st = state(biax_status::weak, 10.0f);
    BIAX_SEARCH(load, s.sec, s.mat, unbounded, areas, st);
    EXPECT_EQ(st.status, biax_status::limit);
    EXPECT_EQ(st.passes, BIAX_PASS_LIMIT + 1);

    NA_STATE limit = state(biax_status::limit, 10.0f);
    NA_AREAS start{100.0f, 0.0f, 0.0f};
    BIAX_SEARCH(load, s.sec, s.mat, unbounded, start, limit);
    EXPECT_EQ(limit.status, biax_status::limit);
    EXPECT_EQ(limit.passes, 1);
    EXPECT_EQ(start.A1, 100.0f);
}

// On a real section the search settles within the band; started again from
// what it found, one neutral-axis search confirms it: status 0, the areas
// unchanged.
TEST(BiaxSearch, StartWithinTheBandIsKept)
{
    const SearchSection s(SHAPE_T, 300, 700, {600, 120, 150, 0, 0, 0, 0}, 1000.0f);
    ASSERT_TRUE(s.ok);
    const NA_LOAD load = SearchSection::load(1500.0f, 150.0f, 250.0f);
    const BIAX_STEEL steel{s.bars->g1.count, s.bars->g2.count, s.bars->g3.count, 1000.0f,
                           0.05f * s.geom.A, 1.0f, 1.0f};
    NA_AREAS areas = s.areas;
    NA_STATE st = s.start();
    BIAX_SEARCH(load, s.section(), s.mat, steel, areas, st);
    ASSERT_EQ(st.status, biax_status::inside);
    EXPECT_GT(steel.k1 * areas.A1 + steel.k2 * areas.A2 + steel.k3 * areas.A3, 1000.0f);

    NA_AREAS again = areas;
    NA_STATE st2 = s.start();
    BIAX_SEARCH(load, s.section(), s.mat, steel, again, st2);
    EXPECT_EQ(st2.status, biax_status::inside);
    EXPECT_EQ(again.A1, areas.A1);
    EXPECT_EQ(again.A2, areas.A2);
    EXPECT_EQ(again.A3, areas.A3);
    EXPECT_LT(st2.passes, 1500);
}

}  // namespace
