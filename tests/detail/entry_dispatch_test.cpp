// The decisions of DRWSR on their own: which row a detail number draws, the
// scale, and which drawer a prepared cap goes to.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "detail/detail_dispatch.h"

namespace {

using namespace detail_dispatch;

// Negating this value overflows int32_t, so a detail number or shape code this low has to be
// refused without taking its absolute value in 32 bits.
constexpr int32_t kMostNegative = std::numeric_limits<int32_t>::min();
constexpr int32_t kMostPositive = std::numeric_limits<int32_t>::max();

// One call of detail_row and the row it must give. A nonzero nocheck switches off only the
// comparison with count; the bounds of the table still hold.
struct RowCase {
    const char* what;
    int32_t kind, idx, nocheck, count;
    int row;  // 0: nothing drawn
};

class DetailRow : public ::testing::TestWithParam<RowCase> {};

TEST_P(DetailRow, PicksTheRowOrNothing)
{
    const RowCase& c = GetParam();
    EXPECT_EQ(detail_row(c.kind, c.idx, c.nocheck, c.count), c.row) << c.what;
}

// Kind 5 takes the absolute value of the number, kind 6 refuses a negative one, and both keep to
// rows 1 to 99. So (5, -3, 0, 3) becomes 3, passes 3 <= 3 and gives row 3, while (6, -3, 1, 5)
// gives 0 although no count is compared. A count can only narrow the bound: row 100 gives 0 even
// with a count of 1000.
INSTANTIATE_TEST_SUITE_P(
    DecisionTable, DetailRow,
    ::testing::Values(RowCase{"number 0 of a pile", 5, 0, 1, 10, 0},
                      RowCase{"number 0 of a cap", 6, 0, 1, 10, 0},
                      RowCase{"pile row within the count", 5, 3, 0, 3, 3},
                      RowCase{"pile row beyond the count", 5, 4, 0, 3, 0},
                      RowCase{"negative pile number is its absolute value", 5, -3, 0, 3, 3},
                      RowCase{"negative pile number without count check", 5, -3, 1, 0, 3},
                      RowCase{"pile row beyond the count, not compared", 5, 50, 1, 3, 50},
                      RowCase{"pile row 99, not compared", 5, -99, 1, 0, 99},
                      RowCase{"pile row 100 never drawn", 5, 100, 1, 200, 0},
                      RowCase{"most negative pile number", 5, kMostNegative, 1, 99, 0},
                      RowCase{"most negative pile number, count check", 5, kMostNegative, 0, 99, 0},
                      RowCase{"largest negative that negates", 5, -kMostPositive, 1, 99, 0},
                      RowCase{"cap row within the count", 6, 5, 0, 5, 5},
                      RowCase{"cap row beyond the count", 6, 6, 0, 5, 0},
                      RowCase{"negative cap number, count check", 6, -3, 0, 5, 0},
                      RowCase{"negative cap number, not compared", 6, -3, 1, 5, 0},
                      RowCase{"most negative cap number", 6, kMostNegative, 1, 99, 0},
                      RowCase{"cap row beyond the count, not compared", 6, 50, 1, 3, 50},
                      RowCase{"cap row 99, not compared", 6, 99, 1, 0, 99},
                      RowCase{"cap row 100 never drawn", 6, 100, 1, 200, 0},
                      RowCase{"count above the table does not lift the bound", 6, 100, 0, 1000, 0},
                      RowCase{"kind 7", 7, 1, 1, 10, 0},
                      RowCase{"kind 0", 0, 1, 1, 10, 0},
                      RowCase{"kind -5", -5, 1, 1, 10, 0}));

struct ScaleCase {
    int32_t usescale;
    float configured;
    float scale;
};

class DetailScale : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(DetailScale, ConfiguredFromOneHundredthElseThirty)
{
    const ScaleCase& c = GetParam();
    // Exact comparison works because the result is either the configured float unchanged or 30,
    // with no arithmetic to round it.
    EXPECT_EQ(detail_scale(c.usescale, c.configured), c.scale) << c.usescale << " " << c.configured;
}

// The limit of 0.01 is inclusive and has to be compared in float: 0.01f is about 0.0099999998,
// just under the double 0.01, so a double comparison would turn the second row into 30. Any
// nonzero usescale counts as on, as -1 with 20 giving 20 shows.
INSTANTIATE_TEST_SUITE_P(DecisionTable, DetailScale,
                         ::testing::Values(ScaleCase{1, 0.005f, 30.0f}, ScaleCase{1, 0.01f, 0.01f},
                                           ScaleCase{1, 0.0099f, 30.0f}, ScaleCase{1, 0.0f, 30.0f},
                                           ScaleCase{1, -50.0f, 30.0f}, ScaleCase{1, 100.0f, 100.0f},
                                           ScaleCase{-1, 20.0f, 20.0f}, ScaleCase{0, 20.0f, 30.0f},
                                           ScaleCase{0, 0.0f, 30.0f}));

// The shape comes twice, as the float shape and as the integer ctkind, and the two can disagree:
// one row pairs 2.01 with a ctkind of 2.
struct DrawerCase {
    const char* what;
    int32_t npile, nstep;
    float shape;
    int32_t ctkind;
    float step_field;
    CapDrawer drawer;
};

class CapDrawerChoice : public ::testing::TestWithParam<DrawerCase> {};

TEST_P(CapDrawerChoice, FirstMatchWins)
{
    const DrawerCase& c = GetParam();
    EXPECT_EQ(choose_cap_drawer(c.npile, c.nstep, c.shape, c.ctkind, c.step_field), c.drawer) << c.what;
}

constexpr auto kSingle = CapDrawer::SinglePileCap;
constexpr auto kStepped = CapDrawer::SteppedRectangular;
constexpr auto kGeneral = CapDrawer::General;

// The order of the tests matters where a row meets two conditions. A rectangle of one step goes to
// kStepped with two piles but to kSingle with one, so the single-pile test comes first; a shape of
// 2.01 misses that test and falls through to kStepped. The last row has a rectangular shape but a
// ctkind that cannot be negated, and ends in kGeneral.
INSTANTIATE_TEST_SUITE_P(
    DecisionTable, CapDrawerChoice,
    ::testing::Values(DrawerCase{"one pile, one step, socket shape -2", 1, 1, -2.0f, -2, 1.0f, kSingle},
                      DrawerCase{"one pile, one step, rectangle 2", 1, 1, 2.0f, 2, 1.0f, kSingle},
                      DrawerCase{"one pile, one step, round", 1, 1, 0.0f, 0, -1.0f, kSingle},
                      DrawerCase{"one pile, one step, triangle", 1, 1, 3.0f, 3, 1.0f, kGeneral},
                      DrawerCase{"one pile, one step, shape just above 2", 1, 1, 2.01f, 2, 1.0f, kStepped},
                      DrawerCase{"two piles, rectangle", 2, 1, 2.0f, 2, 1.0f, kStepped},
                      DrawerCase{"one pile, two steps, tapered", 1, 2, 1.0f, 1, 2.0f, kStepped},
                      DrawerCase{"socket cap -1", 4, 2, -1.0f, -1, 2.0f, kStepped},
                      DrawerCase{"rectangle with a step field of 0.01", 4, 1, 2.0f, 2, 0.01f, kGeneral},
                      DrawerCase{"rectangle in the vertex-list form", 4, 1, -2.0f, -2, -1.0f, kGeneral},
                      DrawerCase{"round cap", 4, 1, 0.0f, 0, -1.0f, kGeneral},
                      DrawerCase{"triangular cap", 3, 1, 3.0f, 3, 1.0f, kGeneral},
                      DrawerCase{"socket hexagon", 6, 1, -6.0f, -6, -1.0f, kGeneral},
                      DrawerCase{"socket triangle", 3, 1, -3.0f, -3, 1.0f, kGeneral},
                      DrawerCase{"most negative shape code", 4, 1, 2.0f, kMostNegative, 1.0f, kGeneral}));

}  // namespace
