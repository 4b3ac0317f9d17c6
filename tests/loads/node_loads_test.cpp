// The node-load store through its routines: set, add, find, runs, deletion,
// sorting and renumbering.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "load_fixture.h"
#include "loads/node_loads.h"

namespace {

using Vec = std::array<float, 5>;

// (node, code) of every element in list order.
std::vector<std::pair<int32_t, int32_t>> Elements()
{
    // GETONETYPENODELOAD counts its positions from 1 to NUMBEROFTYPENODELOAD(), while
    // GETLOADDATABYNUM counts from 0. The values are read but dropped, because the tests that use
    // this list compare order and keys only.
    std::vector<std::pair<int32_t, int32_t>> out;
    for (int32_t i = 1; i <= NUMBEROFTYPENODELOAD(); ++i) {
        Vec v{};
        int32_t node = 0, code = 0;
        GETONETYPENODELOAD(i, v.data(), node, code);
        out.emplace_back(node, code);
    }
    return out;
}

Vec ValuesOf(int32_t node, int32_t code)
{
    // The field starts at -1, a value no test here stores, so a lookup that left it unwritten
    // could not pass for one that returned zeros for a missing load.
    Vec v;
    v.fill(-1.0f);
    GETLOADDATABYNODENUMANDTYPE(node, code, v.data());
    return v;
}

void Set(int32_t node, int32_t code, float value)
{
    // The code is split into source and case, so 402 becomes source 4, case 2. The fifth argument
    // is the one stored as value 1 of the vector.
    UPDATALOADSDATA(code / 100, code % 100, 0, 0, value, 0, 0, node);
}

std::pair<int32_t, int32_t> RunOf(int32_t node)
{
    // The pair is the zero-based position of the node's first element and the length of its run. A
    // node without loads gives (0, 0), so only the count tells it from a run that starts at
    // position 0.
    int32_t first = -1, count = -1;
    GETLOADNUMBYNODENUM(node, first, count);
    return {first, count};
}

using NodeLoads = LoadStoreTest;

TEST_F(NodeLoads, SetStoresTheValuesInVectorOrder)
{
    // The five values are stored in the order third, first, second, fourth, fifth, so (1, 2, 3, 4,
    // 5) becomes (3, 1, 2, 4, 5). The last argument is the node.
    UPDATALOADSDATA(4, 1, 1, 2, 3, 4, 5, 7);
    EXPECT_EQ(ValuesOf(7, 401), (Vec{3, 1, 2, 4, 5}));
    int32_t code = 0;
    Vec v{};
    GETLOADDATABYNUM(0, code, v.data());
    EXPECT_EQ(code, 401);
    EXPECT_EQ(v, (Vec{3, 1, 2, 4, 5}));
    CLoadVec5 found;
    // FindNodeLoad returns a zero-based position, or -1 when the pair of code and node is missing.
    // It takes the code before the node, the reverse of ValuesOf.
    EXPECT_EQ(theNodeLoads.FindNodeLoad(401, 7, &found), 0);
    EXPECT_EQ(found, (CLoadVec5{{3, 1, 2, 4, 5}}));
    EXPECT_EQ(theNodeLoads.FindNodeLoad(402, 7), -1);
}

TEST_F(NodeLoads, SetAndAddOnATableOfOperations)
{
    enum Op { kSet, kAdd };
    // The rows run one after another on the same store, so each expectation rests on the rows
    // above it; a row put in between changes the counts of those that follow.
    const struct {
        Op op;
        int32_t node, code;
        float c;               // value 1; the others stay 0
        size_t count;          // elements afterwards
        float value;           // value 1 of (node, code) afterwards
    } steps[] = {
        {kSet, 3, 401, 0, 0, 0},    // zero on a missing load: nothing
        {kAdd, 3, 401, 0, 0, 0},    // adding zero: nothing
        {kAdd, 3, 401, 1, 1, 1},    // adding to a missing load appends it
        {kAdd, 3, 401, 1, 1, 2},    // and then sums
        {kSet, 3, 402, 5, 2, 5},
        {kSet, 3, 401, 9, 2, 9},    // set replaces in place
        {kSet, 3, 401, 0, 1, 0},    // zero removes
        {kSet, 3, 402, -0.0f, 0, 0},  // -0.0 is zero too
    };
    for (const auto& s : steps) {
        if (s.op == kSet)
            UPDATALOADSDATA(s.code / 100, s.code % 100, 0, 0, s.c, 0, 0, s.node);
        else
            ADDLOADSDATA(s.code / 100, s.code % 100, 0, 0, s.c, 0, 0, s.node);
        EXPECT_EQ(static_cast<size_t>(NUMBEROFTYPENODELOAD()), s.count) << s.code << " " << s.c;
        EXPECT_EQ(ValuesOf(s.node, s.code)[0], s.value) << s.code << " " << s.c;
    }
}

TEST_F(NodeLoads, AnotherValueThanValueOneKeepsTheLoad)
{
    // A load counts as zero only when all five values are zero: value 1 is 0 here, and the 6 in
    // value 5 keeps the element.
    UPDATALOADSDATA(2, 1, 0, 0, 0, 0, 6, 1);
    EXPECT_EQ(ValuesOf(1, 201), (Vec{0, 0, 0, 0, 6}));
}

TEST_F(NodeLoads, RunsBeforeAndAfterSorting)
{
    Set(5, 402, 1);
    Set(2, 101, 1);
    Set(5, 401, 1);
    // A run ends at the first element of another node. Node 5 stands at positions 0 and 2 with
    // node 2 between them, so its count is 1 until sorting brings both elements together at
    // position 1.
    EXPECT_EQ(RunOf(5), std::pair(0, 1));
    EXPECT_EQ(RunOf(2), std::pair(1, 1));
    SORTLOADDATA();
    EXPECT_EQ(RunOf(5), std::pair(1, 2));
    EXPECT_EQ(RunOf(2), std::pair(0, 1));
    EXPECT_EQ(RunOf(4), std::pair(0, 0));
    EXPECT_EQ(Elements(), (std::vector<std::pair<int32_t, int32_t>>{{2, 101}, {5, 401}, {5, 402}}));
}

TEST_F(NodeLoads, FoundWhetherSortedOrNot)
{
    // Appended out of order, then sorted, then appended out of order again.
    for (int32_t node = 50; node >= 1; --node)
        for (int32_t lcase = 1; lcase <= 7; ++lcase) Set(node, LoadCode(4, lcase), static_cast<float>(node * 10 + lcase));
    // Cases stop at 7, so node * 10 + lcase differs for each of the 350 loads (node 17, case 3
    // holds 173), and a lookup that hits the wrong element fails.
    auto check = [] {
        for (int32_t node = 1; node <= 50; ++node)
            for (int32_t lcase = 1; lcase <= 7; ++lcase)
                ASSERT_EQ(ValuesOf(node, LoadCode(4, lcase))[0], static_cast<float>(node * 10 + lcase));
        EXPECT_EQ(ValuesOf(51, 401)[0], 0.0f);
    };
    check();
    SORTLOADDATA();
    EXPECT_TRUE(theNodeLoads.Loads().Sorted());
    check();
    // Seven loads for each node put node 17 at position 16 * 7 = 112 once the list is sorted.
    EXPECT_EQ(RunOf(17), std::pair((17 - 1) * 7, 7));
    // 32 is 3 * 10 + 2, the value already held, so check() still applies afterwards.
    Set(3, 402, 32);  // an existing load keeps its place
    Set(60, 401, 1);  // appended in order
    EXPECT_TRUE(theNodeLoads.Loads().Sorted());
    Set(0, 401, 1);  // out of order
    EXPECT_FALSE(theNodeLoads.Loads().Sorted());
    check();
    // Node 60 was appended behind the 50 * 7 = 350 earlier loads. The element of node 0 stands
    // after it and does not move it.
    EXPECT_EQ(RunOf(60), std::pair(350, 1));
}

TEST_F(NodeLoads, Deletion)
{
    Set(1, 401, 1);
    Set(2, 401, 1);
    Set(1, 402, 1);
    Set(2, 402, 1);
    // The arguments are source, case, node. The elements left keep their order.
    DELLOADDATABYNODENUMANDTYPE(4, 1, 1);
    EXPECT_EQ(Elements(), (std::vector<std::pair<int32_t, int32_t>>{{2, 401}, {1, 402}, {2, 402}}));
    DELLOADDATABYNODENUMANDTYPE(4, 9, 1);  // none of that code
    EXPECT_EQ(NUMBEROFTYPENODELOAD(), 3);
    // The two loads of node 2 are not neighbours at this point, so deletion by node has to go
    // through the whole list and not just one run.
    DELLOADDATABYNODENUM(2);
    EXPECT_EQ(Elements(), (std::vector<std::pair<int32_t, int32_t>>{{1, 402}}));
    EXPECT_EQ(ValuesOf(2, 402)[0], 0.0f);
}

TEST_F(NodeLoads, DeleteAllKeepsTheAdditionalLoadsInMode1)
{
    Set(1, 101, 1);
    Set(1, 102, 1);
    Set(1, 103, 1);
    Set(1, 401, 1);
    EXPECT_EQ(IFHAVEAPPNODELOAD(), 1);
    // Mode 1 spares codes 101 and 102 only; 103 goes although its source is also 1.
    DELNODELOADDATA(1);
    EXPECT_EQ(Elements(), (std::vector<std::pair<int32_t, int32_t>>{{1, 101}, {1, 102}}));
    DELNODELOADDATA(0);
    EXPECT_EQ(NUMBEROFTYPENODELOAD(), 0);
    EXPECT_EQ(IFHAVEAPPNODELOAD(), 0);
}

TEST_F(NodeLoads, RenumberingKeepsOnlyTheMappedAdditionalLoads)
{
    Set(1, 101, 1);
    Set(2, 102, 2);
    Set(3, 101, 3);
    Set(2, 401, 4);
    // Entry node - 1 holds the new number, and 0 means the node has none. Node 1 is dropped, node
    // 2 becomes 9, node 3 lies beyond the two entries and is dropped, and 401 goes because it is
    // not an additional load.
    const int32_t map[] = {0, 9};
    EXCHANGEADDNODELOAD(map, 2);
    EXPECT_EQ(Elements(), (std::vector<std::pair<int32_t, int32_t>>{{9, 102}}));
    EXPECT_EQ(ValuesOf(9, 102)[0], 2.0f);
    EXPECT_EQ(ValuesOf(2, 102)[0], 0.0f);
}

TEST_F(NodeLoads, RenumberingTwoNodesOntoOneFindsTheFirst)
{
    Set(1, 101, 1);
    Set(2, 101, 2);
    // Loads that meet on one node are not merged: two elements with the key (5, 101) remain.
    // Lookup returns the first in the list, and each deletion removes one element, which uncovers
    // the other.
    const int32_t map[] = {5, 5};
    EXCHANGEADDNODELOAD(map, 2);
    EXPECT_EQ(NUMBEROFTYPENODELOAD(), 2);
    EXPECT_EQ(ValuesOf(5, 101)[0], 1.0f);
    DELLOADDATABYNODENUMANDTYPE(1, 1, 5);
    EXPECT_EQ(ValuesOf(5, 101)[0], 2.0f);
    DELLOADDATABYNODENUMANDTYPE(1, 1, 5);
    EXPECT_EQ(NUMBEROFTYPENODELOAD(), 0);
}

TEST_F(NodeLoads, BySourceAndCase)
{
    Set(4, 405, 7);
    Vec v;
    v.fill(-1.0f);
    GETNODELOADBYSRC(4, 4, 5, v.data());
    EXPECT_EQ(v, (Vec{7, 0, 0, 0, 0}));
    v.fill(-1.0f);
    GETNODELOADBYSRC(4, 5, 5, v.data());
    EXPECT_EQ(v, (Vec{}));
    // 3 * 100 + 105 is 405 too, so a code formed without a check of the case's range would find
    // the stored load.
    v.fill(-1.0f);
    GETNODELOADBYSRC(4, 3, 105, v.data());  // 405 does not split into source 3, case 105
    EXPECT_EQ(v, (Vec{}));
}

TEST_F(NodeLoads, ListOfANode)
{
    Set(4, 402, 1);
    Set(3, 401, 1);
    Set(4, 103, 1);
    int32_t count = -1;
    int32_t codes[2] = {};
    char names[2][256];
    // The names go into rows whose width is the last argument. Codes come in list order, not
    // ascending, and code 103 has an empty name.
    GETNODELOADLIST(4, count, codes, &names[0][0], 256);
    ASSERT_EQ(count, 2);
    EXPECT_EQ(codes[0], 402);
    EXPECT_EQ(codes[1], 103);
    EXPECT_STREQ(names[0], "  HOV活标准荷载");
    EXPECT_STREQ(names[1], "");
}

TEST_F(NodeLoads, EmptyStoreAndPositionsOutsideTheList)
{
    EXPECT_EQ(NUMBEROFTYPENODELOAD(), 0);
    EXPECT_EQ(RunOf(1), std::pair(0, 0));
    EXPECT_EQ(ValuesOf(1, 401), (Vec{}));
    Set(1, 401, 1);
    // With one element stored, 0 is the only valid position here. In the loop below, which counts
    // from 1, it is 1.
    for (const int32_t n : {-1, 1, 1000}) {
        int32_t code = -1;
        Vec v;
        v.fill(-1.0f);
        GETLOADDATABYNUM(n, code, v.data());
        EXPECT_EQ(code, 0);
        EXPECT_EQ(v, (Vec{}));
    }
    // The last entry is the smallest int32_t, spelled as a difference because 2147483648 does not
    // fit an int. Taking 1 from it would overflow, so the position must be checked before it is
    // made zero-based.
    for (const int32_t i : {0, 2, -2147483647 - 1}) {
        int32_t node = -1, code = -1;
        Vec v;
        v.fill(-1.0f);
        GETONETYPENODELOAD(i, v.data(), node, code);
        EXPECT_EQ(node, 0);
        EXPECT_EQ(code, 0);
        EXPECT_EQ(v, (Vec{}));
    }
    // A load of code 401 is stored, yet there are no groups: they are not read straight from the
    // list. The selection tests read them after CHOICECOMFORMULA.
    EXPECT_EQ(IGETTYPENODELOADGROPNUM(), 0);
    EXPECT_EQ(IGETTYPENODELOADGROP(1), 0);
    EXPECT_EQ(NUMBEROFTYPENODELOAD(), 1);
}

}  // namespace
