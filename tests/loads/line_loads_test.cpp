// The line-load store through its routines.
#include <gtest/gtest.h>

#include <array>
#include <utility>
#include <vector>

#include "load_fixture.h"
#include "loads/line_loads.h"

namespace {

using Vec = std::array<float, 3>;

struct Element {
    int32_t line, code;
    Vec values;
    bool operator==(const Element&) const = default;
};

// Reads the store through its own routines, in stored order, so a comparison with the result
// checks the order of the loads as well as their values. Positions count from 1 here.
std::vector<Element> Elements()
{
    std::vector<Element> out;
    for (int32_t i = 1; i <= NUMBEROFTYPELINELOAD(); ++i) {
        Element e{};
        GETONETYPELINELOAD(i, e.values.data(), e.line, e.code);
        out.push_back(e);
    }
    return out;
}

// Splits a code into the source and case the store takes: 402 goes in as 4 and 2.
void Set(int32_t line, int32_t code, Vec v) { ADDLINELOADSDATA(code / 100, code % 100, v[0], v[1], v[2], line); }

using LineLoads = LoadStoreTest;

TEST_F(LineLoads, SettingAgainMovesTheLoadToTheEnd)
{
    Set(3, 401, {5, 0, 0});
    Set(2, 402, {1, 0, 0});
    EXPECT_EQ(NUMBEROFTYPELINELOAD(), 2);
    Set(3, 401, {6, 1, 0});
    EXPECT_EQ(Elements(), (std::vector<Element>{{2, 402, {1, 0, 0}}, {3, 401, {6, 1, 0}}}));
    Vec v{};
    GETLINELOADDATA(3, 401, v.data());
    EXPECT_EQ(v, (Vec{6, 1, 0}));
    int32_t code = 0;
    // This routine counts positions from 0, unlike GETONETYPELINELOAD, so 1 is the second load,
    // the one that was moved to the end.
    GETLINELOADDATABYNUM(1, code, v.data());
    EXPECT_EQ(code, 401);
}

// Only the first two values decide whether there is a load. With both zero, setting removes an
// existing load and adds no new one; with either of them nonzero the third value is stored along.
TEST_F(LineLoads, ValueThreeAloneRemovesTheLoad)
{
    Set(3, 401, {5, 0, 0});
    Set(3, 401, {0, 0, 7});
    EXPECT_EQ(NUMBEROFTYPELINELOAD(), 0);
    Set(3, 401, {0, 0, 7});
    EXPECT_EQ(NUMBEROFTYPELINELOAD(), 0);
    Set(3, 402, {0, 2, 7});
    EXPECT_EQ(Elements(), (std::vector<Element>{{3, 402, {0, 2, 7}}}));
}

TEST_F(LineLoads, RunsSortingAndDeletion)
{
    Set(5, 402, {1, 0, 0});
    Set(2, 101, {1, 0, 0});
    Set(5, 401, {1, 0, 0});
    int32_t first = -1, count = -1;
    GETLINELOADNUMBYMESHNUM(5, first, count);
    EXPECT_EQ(std::pair(first, count), std::pair(0, 1));
    SORTLINELOADDATA();
    GETLINELOADNUMBYMESHNUM(5, first, count);
    EXPECT_EQ(std::pair(first, count), std::pair(1, 2));
    GETLINELOADNUMBYMESHNUM(9, first, count);
    EXPECT_EQ(std::pair(first, count), std::pair(0, 0));
    DELLINELOADBYWAGNUMANDTYPE(4, 1, 5);
    EXPECT_EQ(Elements(), (std::vector<Element>{{2, 101, {1, 0, 0}}, {5, 402, {1, 0, 0}}}));
}

// Mode 1 drops 401 and keeps the three loads of source 1, while mode 2 empties the store.
TEST_F(LineLoads, DeleteAllKeepsSourceOneInMode1)
{
    Set(1, 101, {1, 0, 0});
    Set(1, 102, {1, 0, 0});
    Set(1, 105, {1, 0, 0});
    Set(1, 401, {1, 0, 0});
    EXPECT_EQ(IFHAVEAPPLINELOAD(), 1);
    DELLINELOADDATA(1);
    EXPECT_EQ(NUMBEROFTYPELINELOAD(), 3);
    DELLINELOADDATA(2);
    EXPECT_EQ(NUMBEROFTYPELINELOAD(), 0);
    EXPECT_EQ(IFHAVEAPPLINELOAD(), 0);
}

TEST_F(LineLoads, RenumberingTheAdditionalLoads)
{
    Set(1, 101, {1, 0, 0});
    Set(1, 102, {2, 0, 0});
    Set(2, 101, {3, 0, 0});
    Set(1, 601, {4, 0, 0});
    const int32_t map[] = {4, 0};
    EXCHANGEADDLINELOAD(map, 2);
    EXPECT_EQ(Elements(), (std::vector<Element>{{4, 101, {1, 0, 0}}, {4, 102, {2, 0, 0}}}));
}

TEST_F(LineLoads, BySourceWritesZerosWhenThereIsNone)
{
    Set(2, 403, {1, 2, 3});
    // The nines show that the zeros expected below are written by the routine and not left over.
    Vec v{9, 9, 9};
    GETLINELOADBYSRC(2, 4, 3, v.data());
    EXPECT_EQ(v, (Vec{1, 2, 3}));
    v = {9, 9, 9};
    GETLINELOADBYSRC(2, 4, 4, v.data());
    EXPECT_EQ(v, (Vec{}));
}

TEST_F(LineLoads, LoadAroundANodeGoesThroughTheGridLines)
{
    // Two grid lines make 1 and 2 the valid numbers, so the loads set on 0 and 3 must not count
    // for any node. Node 1 has a grid line but no load on it.
    theNetList.Add({1, 2, 1});
    theNetList.Add({10, 11, 2});
    Set(2, 401, {1, 0, 0});
    Set(0, 401, {1, 0, 0});  // no such grid line
    Set(3, 401, {1, 0, 0});  // above the count
    EXPECT_EQ(IHAVENETLOADAROUNDNODE(11), 1);
    EXPECT_EQ(IHAVENETLOADAROUNDNODE(10), 1);
    EXPECT_EQ(IHAVENETLOADAROUNDNODE(12), 0);
    EXPECT_EQ(IHAVENETLOADAROUNDNODE(1), 0);
}

TEST_F(LineLoads, ListAndPositionsOutsideTheList)
{
    Set(7, 503, {1, 0, 0});
    int32_t count = -1;
    int32_t codes[1] = {};
    char names[1][256];
    GETLINELOADLIST(7, count, codes, &names[0][0], 256);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(codes[0], 503);
    EXPECT_STREQ(names[0], "  YK左风标准荷载");
    // With one load stored, 0 and 2 are the positions just outside a list that counts from 1; both
    // must give zeros.
    for (const int32_t i : {0, 2}) {
        Element e{-1, -1, {9, 9, 9}};
        GETONETYPELINELOAD(i, e.values.data(), e.line, e.code);
        EXPECT_EQ(e, (Element{0, 0, {0, 0, 0}}));
    }
    int32_t code = -1;
    Vec v{9, 9, 9};
    GETLINELOADDATABYNUM(-1, code, v.data());
    EXPECT_EQ(code, 0);
    EXPECT_EQ(v, (Vec{}));
}

}  // namespace
