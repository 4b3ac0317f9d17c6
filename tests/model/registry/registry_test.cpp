// The component registry through its routine-callable entries.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <map>

#include "model/registry/forcallc_registry.h"
#include "model/registry/hz_cmpnt.h"
#include "model/sections/sec_lib.h"

namespace {

using Rec = std::array<int32_t, 5>;  // section, node 1, node 2, grid line, eccentricity

class RegistryTest : public ::testing::Test {
protected:
    void SetUp() override { theHzCmpnts.RemoveAll(); }
    void TearDown() override { theHzCmpnts.RemoveAll(); }

    struct Result { int32_t number, count; };
    static Result Add(int32_t kind, int32_t n1, int32_t n2, int32_t g, int32_t section, int32_t ecc = 0)
    {
        Result r{-1, -1};
        ADDHZCOMPONENTDATA(kind, n1, n2, g, ecc, section, r.number, r.count);
        return r;
    }
    static Rec Get(int32_t kind, int32_t number)
    {
        Rec r{-1, -1, -1, -1, -1};
        GETENTITYDATA(kind, number, r.data());
        return r;
    }
};

TEST_F(RegistryTest, EmptyRegistryAnswersZeros)
{
    for (int32_t kind = 0; kind <= 8; ++kind) {
        EXPECT_EQ(GetHzCmpntCount(kind), 0);
        EXPECT_EQ(Get(kind, 1), (Rec{0, 0, 0, 0, 0})) << kind;
        int32_t number = -1;
        GETHZCOMPONENTNUM(kind, 1, 2, 3, number);
        EXPECT_EQ(number, 0);
        int32_t count = -1;
        EXPECT_EQ(DELHZCOMPONENTDATABYLX(kind, 5, count), 0);
        EXPECT_EQ(count, 0);
    }
    EXPECT_EQ(Add(2, 3, 5, 7, 0).number, 0);
}

TEST_F(RegistryTest, AddReplaceAndRemove)
{
    struct Step { int32_t kind, n1, n2, g, section; int32_t number, count; };
    const Step steps[] = {
        {2, 3, 5, 7, 12, 1, 1},  // new wall
        {2, 3, 5, 7, 14, 1, 1},  // same place: replaced
        {2, 5, 3, 7, 12, 2, 2},  // opposite node order: another wall
        {2, 3, 5, 7, 0, 1, 1},   // section 0: removed
        {2, 3, 5, 7, 0, 0, 1},   // nothing left there
        {9, 3, 5, 7, 1, 0, 0},   // not a kind
    };
    for (const Step& s : steps) {
        const Result r = Add(s.kind, s.n1, s.n2, s.g, s.section);
        EXPECT_EQ(r.number, s.number) << s.n1 << "-" << s.n2 << " sec " << s.section;
        EXPECT_EQ(r.count, s.count) << s.n1 << "-" << s.n2 << " sec " << s.section;
    }
    EXPECT_EQ(Get(2, 1), (Rec{12, 5, 3, 7, 0}));
}

TEST_F(RegistryTest, KindsKeepTheirOwnNumbersInKindOrder)
{
    Add(1, 1, 2, 1, 10);
    Add(1, 2, 3, 1, 11);
    Add(3, 1, 2, 1, 30);
    const Result wall = Add(2, 4, 5, 2, 20, 15);
    EXPECT_EQ(wall.number, 1);
    EXPECT_EQ(Get(1, 1), (Rec{10, 1, 2, 1, 0}));
    EXPECT_EQ(Get(2, 1), (Rec{20, 4, 5, 2, 15}));
    // The list holds the kinds in blocks: 1, 1, 2, 3.
    EXPECT_EQ(theHzCmpnts.KindRange(3).first, 3);
    ASSERT_NE(theHzCmpnts.EntityAt(2), nullptr);
    EXPECT_EQ(theHzCmpnts.EntityAt(2)->section, 20);
    EXPECT_EQ(theHzCmpnts.EntityAt(4), nullptr);
    int32_t number = -1;
    GETHZCOMPONENTNUM(1, 2, 3, 1, number);
    EXPECT_EQ(number, 2);
    GETHZCOMPONENTNUM(1, 3, 2, 1, number);
    EXPECT_EQ(number, 0);
}

// Strip footings 1..4 with these section ids; footing 2 is removed.  Later
// references follow the renumbering; references to the removed footing take
// over its section instead of naming its neighbour.
TEST_F(RegistryTest, RemovalRenumbersReferences)
{
    struct Case { const char* name; std::array<int32_t, 4> before; std::array<int32_t, 3> after; };
    const Case cases[] = {
        {"reference to a later footing", {5, 6, 7, -3}, {5, 7, -2}},
        {"reference to an earlier footing", {5, 6, 7, -1}, {5, 7, -1}},
        {"reference to the removed footing", {5, 6, -2, 8}, {5, 6, 8}},
        {"removed footing was itself a reference", {5, -4, -2, 8}, {5, -3, 8}},
        {"removed footing referred to itself", {5, -2, -2, 8}, {5, 0, 8}},
    };
    for (const Case& c : cases) {
        theHzCmpnts.RemoveAll();
        for (int32_t k = 0; k < 4; ++k) Add(1, k + 1, k + 2, 1, c.before[static_cast<std::size_t>(k)]);
        const Result r = Add(1, 2, 3, 1, 0);
        EXPECT_EQ(r.number, 2) << c.name;
        ASSERT_EQ(r.count, 3) << c.name;
        for (int32_t k = 0; k < 3; ++k)
            EXPECT_EQ(Get(1, k + 1)[0], c.after[static_cast<std::size_t>(k)]) << c.name << " footing " << k + 1;
    }
}

// Section ids at the ends of the integer range name no component; moving the
// numbers around them never overflows.
TEST_F(RegistryTest, ExtremeSectionIdsStayDefined)
{
    for (const int32_t section : {5, INT32_MIN, -INT32_MAX, 7}) Add(1, section & 0xff, 300, 1, section);
    Add(1, 5, 300, 1, 0);  // remove footing 1
    EXPECT_EQ(Get(1, 1)[0], INT32_MIN);
    EXPECT_EQ(Get(1, 2)[0], -(INT32_MAX - 1));
    int32_t count = -1;
    EXPECT_EQ(DELHZCOMPONENTDATABYLX(1, 7, count), 1);
    EXPECT_EQ(count, 2);

    CHzSecLib lib;
    const CHzCmpnt::NodePosition position = [](int32_t node, int32_t) { return node; };
    theHzCmpnts.AddQBeamOrdered({-INT32_MAX, 5, 6, 1, 0}, position, lib);
    theHzCmpnts.AddQBeamOrdered({INT32_MIN, 7, 8, 1, 0}, position, lib);
    EXPECT_EQ(theHzCmpnts.AddQBeamOrdered({1, 1, 2, 1, 0}, position, lib), 1);  // goes first
    EXPECT_EQ(Get(6, 2)[0], -INT32_MAX);
    EXPECT_EQ(Get(6, 3)[0], INT32_MIN);
}

TEST_F(RegistryTest, DeleteBySection)
{
    struct Case {
        const char* name;
        std::array<int32_t, 5> sections;
        int32_t delete_section;
        int32_t deleted;
        std::vector<int32_t> left;
    };
    const Case cases[] = {
        {"section and its one-level references", {4, -1, 5, -3, -1}, 4, 3, {5, -1}},
        {"second-level reference takes the section", {4, -1, -2, 5, 6}, 4, 2, {4, 5, 6}},
        {"polygon section, no references followed", {10001, 5, 10001, -2, 6}, 10001, 2, {5, -1, 6}},
        {"unused section", {1, 2, 3, 4, 5}, 9, 0, {1, 2, 3, 4, 5}},
    };
    for (const Case& c : cases) {
        theHzCmpnts.RemoveAll();
        for (int32_t k = 0; k < 5; ++k) Add(4, k + 1, k + 2, 1, c.sections[static_cast<std::size_t>(k)]);
        int32_t count = -1;
        EXPECT_EQ(DELHZCOMPONENTDATABYLX(4, c.delete_section, count), c.deleted) << c.name;
        ASSERT_EQ(count, static_cast<int32_t>(c.left.size())) << c.name;
        for (std::size_t k = 0; k < c.left.size(); ++k)
            EXPECT_EQ(Get(4, static_cast<int32_t>(k) + 1)[0], c.left[k]) << c.name << " beam " << k + 1;
    }
}

TEST_F(RegistryTest, DeleteKindAndAllWalls)
{
    Add(2, 1, 2, 1, 5);
    Add(2, 2, 3, 1, 5);
    Add(7, 1, 2, 1, 5);
    DelAllWalls();
    EXPECT_EQ(GetHzCmpntCount(2), 0);
    EXPECT_EQ(GetHzCmpntCount(7), 1);
    int32_t count = -1;
    DelHzComponentKind(7, count);
    EXPECT_EQ(count, 0);
}

// Ring beams ordered by grid line and the position of node 1 along it.
class QBeamTest : public RegistryTest {
protected:
    void SetUp() override
    {
        RegistryTest::SetUp();
        lib_.QBeams().Set(1, {300, 500, 0, 0, -1.0f});  // spans -1500 .. -1000 mm
        lib_.QBeams().Set(2, {300, 500, 0, 0, -3.0f});  // spans -3500 .. -3000 mm
        lib_.QBeams().Set(3, {300, 400, 0, 0, -1.2f});  // top inside section 1's span
    }
    int32_t AddQ(int32_t section, int32_t n1, int32_t n2, int32_t g)
    {
        return theHzCmpnts.AddQBeamOrdered({section, n1, n2, g, 0}, position_, lib_);
    }
    static int32_t Node1(int32_t number) { return Get(6, number)[1]; }

    CHzSecLib lib_;
    // A node's position along any grid line is its own number.
    CHzCmpnt::NodePosition position_ = [](int32_t node, int32_t) { return node; };
};

TEST_F(QBeamTest, KeepsGridLineAndPositionOrder)
{
    EXPECT_EQ(AddQ(1, 5, 6, 2), 1);
    EXPECT_EQ(AddQ(1, 1, 2, 2), 1);  // before node 5 on the same line
    EXPECT_EQ(AddQ(1, 9, 8, 1), 1);  // smaller grid line first
    EXPECT_EQ(AddQ(1, 7, 8, 3), 4);  // appended
    EXPECT_EQ(Node1(1), 9);
    EXPECT_EQ(Node1(2), 1);
    EXPECT_EQ(Node1(3), 5);
    EXPECT_EQ(Node1(4), 7);
    EXPECT_EQ(AddQ(1, 7, 8, 3), 0);  // identical: nothing added
    EXPECT_EQ(AddQ(0, 4, 5, 2), 0);  // removal where nothing is
    EXPECT_EQ(GetHzCmpntCount(6), 4);
}

TEST_F(QBeamTest, InsertionShiftsReferences)
{
    AddQ(1, 5, 6, 2);
    AddQ(-1, 7, 8, 2);  // refers to the beam at node 5
    AddQ(1, 1, 2, 2);   // goes first: the reference now names beam 2
    EXPECT_EQ(Get(6, 3)[0], -2);
}

TEST_F(QBeamTest, SamePlaceLevelsDecideReplaceOrKeep)
{
    EXPECT_EQ(AddQ(1, 1, 2, 1), 1);
    EXPECT_EQ(AddQ(2, 1, 2, 1), 2);  // levels do not overlap: kept after it
    EXPECT_EQ(theHzCmpnts.CountSameQBeam(1, 2, 1), 2);
    EXPECT_EQ(AddQ(3, 1, 2, 1), 1);  // falls inside beam 1's range: replaces it
    EXPECT_EQ(Get(6, 1)[0], 3);
    EXPECT_EQ(Get(6, 2)[0], 2);
    EXPECT_EQ(AddQ(0, 1, 2, 1), 1);  // section 0 at that place removes the first
    EXPECT_EQ(GetHzCmpntCount(6), 1);
}

}  // namespace
