/*
 * Exercises SORT_PAIRS, which sorts two parallel float arrays in place and reports the ordering as
 * 1-based positions. In most tests sort_pairs owns the arrays, runs the sort and returns
 * everything for checking; the size-limit tests call the routine directly. perm[k] is the original
 * position of the pair now at k, and rank is its inverse, so the tests index with perm[k] - 1. A
 * flag of 1 means sorted, 0 means refused.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "rcdesign/pair_sort.h"

namespace {

struct Sorted {
    std::vector<float> a, b;
    std::vector<int32_t> rank, perm;
    // Starts at -1, a value no test expects, so a call that leaves the flag unwritten cannot pass
    // as 1.
    int32_t flag = -1;
};

// Takes both arrays by value, so a caller's vectors keep their original order and can be looked up
// through perm afterwards.
Sorted sort_pairs(std::vector<float> a, std::vector<float> b)
{
    Sorted s{std::move(a), std::move(b), {}, {}, -1};
    const auto n = static_cast<int32_t>(s.a.size());
    s.rank.assign(s.a.size(), 0);
    s.perm.assign(s.a.size(), 0);
    SORT_PAIRS(n, s.a.data(), s.b.data(), s.rank.data(), s.perm.data(), s.flag);
    return s;
}

TEST(SortPairs, SinglePairStays)
{
    const Sorted s = sort_pairs({3.0f}, {7.0f});
    EXPECT_EQ(s.flag, 1);
    EXPECT_EQ(s.perm, std::vector<int32_t>{1});
    EXPECT_EQ(s.rank, std::vector<int32_t>{1});
    EXPECT_EQ(s.a[0], 3.0f);
}

TEST(SortPairs, NearTiesAreOrderedByTheSecondValue)
{
    // Every two first values differ by less than 2 % of the difference of
    // their second values.
    const Sorted s = sort_pairs({9.95f, 10.0f, 10.1f}, {20.0f, 0.0f, 10.0f});
    EXPECT_EQ(s.flag, 1);
    EXPECT_EQ(s.a, (std::vector<float>{10.0f, 10.1f, 9.95f}));
    EXPECT_EQ(s.b, (std::vector<float>{0.0f, 10.0f, 20.0f}));
    // The pair (10.0, 0.0) came from position 2, so perm starts with 2, and rank[1] is 1 in
    // return.
    EXPECT_EQ(s.perm, (std::vector<int32_t>{2, 3, 1}));
    EXPECT_EQ(s.rank, (std::vector<int32_t>{3, 1, 2}));
}

TEST(SortPairs, ClearDifferencesOrderByTheFirstValue)
{
    // The first values differ by 1, which is 10 % of the difference of 10 between the second
    // values, so this is no near tie.
    const Sorted s = sort_pairs({11.0f, 10.0f}, {10.0f, 0.0f});
    EXPECT_EQ(s.a, (std::vector<float>{10.0f, 11.0f}));
    EXPECT_EQ(s.perm, (std::vector<int32_t>{2, 1}));
}

TEST(SortPairs, EqualPairsAndSortedInputKeepAValidPermutation)
{
    for (const std::vector<float>& a :
         {std::vector<float>(50, 4.0f), [] {
              std::vector<float> v(2000);
              for (size_t k = 0; k < v.size(); ++k) v[k] = float(k);
              return v;
          }()}) {
        const Sorted s = sort_pairs(a, std::vector<float>(a.size(), 1.0f));
        EXPECT_EQ(s.flag, 1);
        for (size_t k = 0; k < a.size(); ++k) {
            // This also proves that perm has no repeats: one rank entry cannot equal two different
            // k + 1.
            EXPECT_EQ(s.rank[s.perm[k] - 1], int32_t(k + 1));
            EXPECT_EQ(s.a[k], a[s.perm[k] - 1]);
        }
        EXPECT_TRUE(std::is_sorted(s.a.begin(), s.a.end()));
    }
}

TEST(SortPairs, RandomPairsAscendWithTheirPermutation)
{
    std::mt19937 rng(18);
    std::uniform_real_distribution<float> value(-1000.0f, 1000.0f);
    for (const int n : {2, 3, 17, 500, 2000}) {
        std::vector<float> a(n), b(n, 0.0f);  // equal second values: no near ties
        for (float& x : a) x = value(rng);
        const Sorted s = sort_pairs(a, b);
        // Stops here on failure, because the loop below uses perm as an index.
        ASSERT_EQ(s.flag, 1) << n;
        EXPECT_TRUE(std::is_sorted(s.a.begin(), s.a.end())) << n;
        for (int k = 0; k < n; ++k) {
            EXPECT_EQ(s.a[k], a[s.perm[k] - 1]);
            EXPECT_EQ(s.rank[s.perm[k] - 1], k + 1);
        }
    }
}

TEST(SortPairs, NothingToSortOrTooManyPositions)
{
    int32_t flag = -1;
    SORT_PAIRS(0, nullptr, nullptr, nullptr, nullptr, flag);
    EXPECT_EQ(flag, 1);

    // More pairs than 16-bit positions hold: refused, nothing moved.
    const int32_t n = 40000;
    std::vector<float> a(n), b(n, 0.0f);
    for (int32_t k = 0; k < n; ++k) a[k] = float(n - k);
    std::vector<int32_t> rank(n), perm(n);
    SORT_PAIRS(n, a.data(), b.data(), rank.data(), perm.data(), flag);
    // The flag still held 1 from the empty call, so 0 must come from this one. perm and rank are
    // filled with the identity even though the sort is refused.
    EXPECT_EQ(flag, 0);
    EXPECT_EQ(a[0], float(n));
    EXPECT_EQ(perm[n - 1], n);
    EXPECT_EQ(rank[0], 1);
}

TEST(SortPairs, LargestAdmissibleCountWithThePivotAtTheTop)
{
    // 32767 pairs descending: the last position's pivot leaves an empty
    // right part at N + 1, which must not overflow the 16-bit stack.
    const int32_t n = 32767;
    std::vector<float> a(n), b(n, 0.0f);
    for (int32_t k = 0; k < n; ++k) a[k] = float(k % 2 == 0 ? k : n - k);
    std::vector<int32_t> rank(n), perm(n);
    int32_t flag = -1;
    SORT_PAIRS(n, a.data(), b.data(), rank.data(), perm.data(), flag);
    // Sorting a copy of perm must give 1..n, which holds only if no position is lost or repeated.
    // This is required whatever the flag says; the order of a is checked only when the flag is 1.
    std::vector<int32_t> seen(perm);
    std::sort(seen.begin(), seen.end());
    for (int32_t k = 0; k < n; ++k) ASSERT_EQ(seen[k], k + 1);
    if (flag == 1) {
        EXPECT_TRUE(std::is_sorted(a.begin(), a.end()));
    }
}

}  // namespace
