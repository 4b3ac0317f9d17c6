/*
 * Checks SORT_R and SORT_I, which sort paired keys a and b in place and report the permutation
 * through iord and irank. Item numbers are 1-based: iord names the original item now at each
 * place, and irank gives the place of each original item. Because the keys are overwritten, the
 * tests hold the input separately and trace sorted values back through iord. The ok flag is 1
 * after a complete sort, 0 when the range stack runs out, and untouched for fewer than two items.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <ostream>
#include <string>
#include <vector>

#include "draw/key_sort.h"

namespace {

struct SortCase {
    std::string name;
    std::vector<float> a, b;
    std::vector<int32_t> iord;
};

void PrintTo(const SortCase& c, std::ostream* os) { *os << c.name; }

// With iord {2, 3, 1}, irank must be {3, 1, 2}. Passing also rules out duplicates in iord, since
// one irank entry cannot equal two different places.
void expect_inverse(const std::vector<int32_t>& iord, const std::vector<int32_t>& irank)
{
    for (std::size_t k = 0; k < iord.size(); ++k) {
        // The range is asserted before iord[k] is used as an index into irank. A failed ASSERT
        // returns from this helper only, so the calling test carries on.
        ASSERT_GE(iord[k], 1);
        ASSERT_LE(iord[k], static_cast<int32_t>(iord.size()));
        EXPECT_EQ(irank[iord[k] - 1], static_cast<int32_t>(k + 1));
    }
}

class TwoKeySort : public ::testing::TestWithParam<SortCase> {};

TEST_P(TwoKeySort, OrdersByMainKeyThenByLevelSecondKey)
{
    const SortCase& c = GetParam();
    std::vector<float> a = c.a, b = c.b;
    const int32_t n = static_cast<int32_t>(a.size());
    std::vector<int32_t> irank(a.size()), iord(a.size());
    // Neither 0 nor 1, so a flag the sort never wrote shows up as a failure.
    int32_t ok = -5;
    SORT_R(n, a.data(), b.data(), irank.data(), iord.data(), ok);
    EXPECT_EQ(ok, 1);
    EXPECT_EQ(iord, c.iord);
    expect_inverse(iord, irank);
    for (std::size_t k = 0; k < a.size(); ++k) {
        // Both keys must travel with their item; a sort that moved only a would pass the iord
        // check and fail on b.
        EXPECT_EQ(a[k], c.a[iord[k] - 1]);
        EXPECT_EQ(b[k], c.b[iord[k] - 1]);
    }
}

// Each case gives name, a, b and the expected iord. In EqualMainKeys item 4 leads with a = 1, then
// b orders the three level items as 7, 8, 9, giving {4, 2, 3, 1}. The 4 in the tolerance remarks
// equals the gap between the b values 5 and 1.
INSTANTIATE_TEST_SUITE_P(
    Keys, TwoKeySort,
    ::testing::Values(
        // 0.001 < 0.002·4: level in A, ordered by B.
        SortCase{"LevelByRelativeTolerance", {0, 0.001f, 10}, {5, 1, 0}, {2, 1, 3}},
        // 0.01 is not below 0.002·4: A decides.
        SortCase{"BeyondTolerance", {0.01f, 0, 10}, {1, 5, 0}, {2, 1, 3}},
        SortCase{"EqualMainKeys", {3, 3, 3, 1}, {9, 7, 8, 0}, {4, 2, 3, 1}},
        SortCase{"Descending", {5, 4, 3, 2, 1}, {0, 0, 0, 0, 0}, {5, 4, 3, 2, 1}},
        SortCase{"AlreadySorted", {1, 2, 3, 4, 5}, {0, 0, 0, 0, 0}, {1, 2, 3, 4, 5}},
        SortCase{"TwoSwapped", {2, 1}, {0, 0}, {2, 1}},
        SortCase{"NegativeKeys", {-1, -10, 4, 0}, {0, 0, 0, 0}, {2, 1, 4, 3}},
        // Full ties end where the pivots and the hole partition put them:
        // here the middle element is the first pivot (5 > 3 > 1) ...
        SortCase{"TiesAfterMiddlePivot", {5, 5, 4, 4, 3, 3, 2, 2, 1, 1}, std::vector<float>(10, 0.0f),
                 {9, 10, 7, 8, 6, 5, 4, 3, 2, 1}},
        // ... and here a later range takes its last element (2 > 1 > 0).
        SortCase{"TiesAfterLastElementPivot", {3, 2, 1, 0, 0, 2, 3}, std::vector<float>(7, 0.0f),
                 {4, 5, 3, 6, 2, 7, 1}}),
    [](const auto& info) { return info.param.name; });

TEST(TwoKeySort, FullTiesKeepEveryItem)
{
    std::vector<float> a(9, 2.0f), b(9, 1.0f);
    std::vector<int32_t> irank(9), iord(9);
    int32_t ok = 0;
    SORT_R(9, a.data(), b.data(), irank.data(), iord.data(), ok);
    EXPECT_EQ(ok, 1);
    // The order among full ties is left open here: sorting a copy of iord and comparing it with
    // 1..9 proves only that each item appears once.
    std::vector<int32_t> sorted = iord;
    std::sort(sorted.begin(), sorted.end());
    std::vector<int32_t> all(9);
    std::iota(all.begin(), all.end(), 1);
    EXPECT_EQ(sorted, all);
    expect_inverse(iord, irank);
}

TEST(TwoKeySort, LargerInputEndsSorted)
{
    const int32_t n = 500;
    std::vector<float> a(n), b(n, 0.0f);
    // 1009 is prime and does not divide 7919, so the 500 keys are distinct: 0, 856, 703, 550 and
    // so on. All are small whole numbers that a float holds exactly.
    for (int32_t k = 0; k < n; ++k) a[k] = static_cast<float>((k * 7919) % 1009);
    const std::vector<float> original = a;
    std::vector<int32_t> irank(n), iord(n);
    int32_t ok = 0;
    SORT_R(n, a.data(), b.data(), irank.data(), iord.data(), ok);
    ASSERT_EQ(ok, 1);
    EXPECT_TRUE(std::is_sorted(a.begin(), a.end()));
    expect_inverse(iord, irank);
    for (int32_t k = 0; k < n; ++k) EXPECT_EQ(a[k], original[iord[k] - 1]);
}

// One item still gets its place and number, both 1, although ok keeps the caller's 77. Callers
// therefore cannot read ok as a success flag for such short input.
TEST(TwoKeySort, FewerThanTwoItemsLeaveOkAlone)
{
    for (int32_t n : {0, 1}) {
        float a = 4.0f, b = 5.0f;
        int32_t irank = -1, iord = -1, ok = 77;
        SORT_R(n, &a, &b, &irank, &iord, ok);
        EXPECT_EQ(ok, 77);
        if (n == 1) {
            EXPECT_EQ(iord, 1);
            EXPECT_EQ(irank, 1);
        }
    }
}

TEST(TwoKeySort, RangeStackOverflowStopsWithOkZero)
{
    // Keys laid out so that the pivots keep landing near the right end and
    // the pending ranges outgrow the 36-word stack of 32 items.
    const std::vector<float> keys{29, 1,  9,  7,  22, 5,  8,  7,  11, 2,  12, 5,  4,  11, 26, 29,
                                  12, 13, 13, 16, 17, 17, 26, 22, 4,  25, 19, 9,  25, 27, 12, 27};
    const int32_t n = static_cast<int32_t>(keys.size());
    std::vector<float> a = keys, b(keys.size(), 0.0f);
    std::vector<int32_t> irank(keys.size()), iord(keys.size());
    int32_t ok = -5;
    SORT_R(n, a.data(), b.data(), irank.data(), iord.data(), ok);
    EXPECT_EQ(ok, 0);
    // Partly sorted, but nothing lost: the permutation still holds.
    expect_inverse(iord, irank);
    // Even after the early stop the keys must agree with iord, so the original order can still be
    // recovered from the output.
    for (int32_t k = 0; k < n; ++k) EXPECT_EQ(a[k], keys[iord[k] - 1]);
}

TEST(TwoKeySort, IntegerKeysKeepTheirExactValues)
{
    // Above 2^24 a REAL cannot hold every integer; the keys must come back
    // unchanged all the same.
    std::vector<int32_t> a{16777219, 3, 16777217, -16777221}, b{0, 0, 0, 0};
    std::vector<int32_t> irank(4), iord(4);
    int32_t ok = 0;
    SORT_I(4, a.data(), b.data(), irank.data(), iord.data(), ok);
    EXPECT_EQ(ok, 1);
    // As floats, 16777217 would come back as 16777216 and 16777219 as 16777220, so this comparison
    // fails if the keys themselves pass through REAL.
    EXPECT_EQ(a, (std::vector<int32_t>{-16777221, 3, 16777217, 16777219}));
    EXPECT_EQ(iord, (std::vector<int32_t>{4, 2, 3, 1}));
    expect_inverse(iord, irank);
}

TEST(TwoKeySort, IntegerKeysWithLevelMainKey)
{
    // 1 < 0.002·1000: level in A, ordered by B.
    std::vector<int32_t> a{1, 0, 5}, b{0, 1000, 2};
    std::vector<int32_t> irank(3), iord(3);
    int32_t ok = 0;
    SORT_I(3, a.data(), b.data(), irank.data(), iord.data(), ok);
    EXPECT_EQ(ok, 1);
    EXPECT_EQ(iord, (std::vector<int32_t>{1, 2, 3}));
}

}  // namespace
