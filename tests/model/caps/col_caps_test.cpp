// Column caps: cap types and caps, their shapes and heights by request, the
// caps standing on each column; the isolated-footing parameters per node.
#include <tuple>
#include <vector>

#include "model/caps/col_caps.h"
#include "model/caps/forcallc_caps.h"
#include "model/topology/plan_fixture.h"

namespace {

constexpr float kTol = 0.05f;

struct Shape {
    int32_t n = -1;
    float x[4] = {}, y[4] = {};
};

// A 400 x 600 column (column 1) at node 1, (1000, 1000).
class ColCaps : public PlanFixture {
protected:
    void SetUp() override
    {
        PlanFixture::SetUp();
        Node(1, 1000, 1000);
        Section(1, 400, 600);
        Column(1, 1, 1);
    }
    static Shape ShapeOf(int32_t cap, int32_t r)
    {
        Shape s;
        GETCOLCAPSHAPE(cap, r, s.n, s.x, s.y);
        return s;
    }
    static float HeightOf(int32_t cap, int32_t r)
    {
        float h = -1;
        GETCOLCAPHEIGHT(cap, r, h);
        return h;
    }
    // A cap under column 1 at node key 1 of a new type; its index.
    static int32_t CapOfType(int32_t s1, int32_t s2, int32_t o1, int32_t o2, float value = 0.5f)
    {
        int32_t key = 1;
        ADDCOLCAP(key, 1, ADDCAPTYPE(s1, s2, o1, o2), value);
        return key;
    }
};

// Sizes 1200 x 800 give four corners around the column's centre,
// counter-clockwise from (-600, -400).
TEST_F(ColCaps, RectangularCapShape)
{
    const int32_t cap = CapOfType(1200, 800, 300, 450);
    const Shape s = ShapeOf(cap, 1);
    ASSERT_EQ(s.n, 4);
    EXPECT_NEAR(s.x[0], 400, kTol);
    EXPECT_NEAR(s.y[0], 600, kTol);
    EXPECT_NEAR(s.x[2], 1600, kTol);
    EXPECT_NEAR(s.y[2], 1400, kTol);
    // The top (request 3) with unequal offsets follows the column's section.
    const Shape top = ShapeOf(cap, 3);
    ASSERT_EQ(top.n, 4);
    EXPECT_NEAR(top.x[0], 800, kTol);
    EXPECT_NEAR(top.y[0], 700, kTol);
}

// Sizes 0 and 800: a round cap, its diameter the larger of the column's sizes
// at the top with unequal offsets (600), else the larger of the type's (800).
TEST_F(ColCaps, RoundCapShape)
{
    const int32_t cap = CapOfType(0, 800, 300, 450);
    for (const auto& [r, diameter] : {std::pair{1, 800.0f}, {2, 800.0f}, {3, 600.0f}}) {
        const Shape s = ShapeOf(cap, r);
        ASSERT_EQ(s.n, 1) << r;
        EXPECT_NEAR(s.x[0], 1000, kTol);
        EXPECT_NEAR(s.y[0], 1000, kTol);
        EXPECT_EQ(s.x[1], diameter) << r;
    }
    // Equal offsets: the top takes the type's sizes too.
    const int32_t even = CapOfType(0, 800, 300, 300);
    EXPECT_EQ(ShapeOf(even, 3).x[1], 800.0f);
}

// Value 0.5 with offsets 300 and 450: 0.5, 450.5 and 300.5 by request.
TEST_F(ColCaps, HeightsByRequest)
{
    const int32_t cap = CapOfType(1200, 800, 300, 450);
    EXPECT_EQ(HeightOf(cap, 1), 0.5f);
    EXPECT_EQ(HeightOf(cap, 2), 450.5f);
    EXPECT_EQ(HeightOf(cap, 3), 300.5f);
    EXPECT_EQ(HeightOf(cap, 7), 0.5f);
    float h = -1;
    GETCOLCAPHEIGHTBYKEY(1, 2, h);
    EXPECT_EQ(h, 450.5f);
}

TEST_F(ColCaps, IndexesOutsideTheListsReadZeros)
{
    const int32_t cap = CapOfType(1200, 800, 300, 450);
    for (const int32_t i : {-1, cap + 1}) {
        EXPECT_EQ(ShapeOf(i, 1).n, 0) << i;
        EXPECT_EQ(HeightOf(i, 2), 0.0f) << i;
    }
    Shape s;
    GETCOLCAPSHAPEBYKEY(42, 1, s.n, s.x, s.y);
    EXPECT_EQ(s.n, 0);
    float h = -1;
    GETCOLCAPHEIGHTBYKEY(42, 1, h);
    EXPECT_EQ(h, 0.0f);

    int32_t s1 = 9, s2 = 9, o1 = 9, o2 = 9;
    GETCAPTYPEDATA(1, s1, s2, o1, o2, 1);  // origin 1: type 0
    EXPECT_EQ(std::tie(s1, s2, o1, o2), std::tuple(1200, 800, 300, 450));
    GETCAPTYPEDATA(1, s1, s2, o1, o2, 0);
    EXPECT_EQ(std::tie(s1, s2, o1, o2), std::tuple(0, 0, 0, 0));
    GETCAPTYPEOFFSET1(-1, o1);
    GETCAPTYPEOFFSET2(0, o2);
    EXPECT_EQ(std::tie(o1, o2), std::tuple(0, 450));

    int32_t key = 9, column = 9, type = 9;
    float value = 9;
    GETCOLCAPDATA(2, key, column, type, value, 1);
    EXPECT_EQ(std::tie(key, column, type, value), std::tuple(0, 0, 0, 0.0f));
    GETCOLCAPDATA(1, key, column, type, value, 1);
    EXPECT_EQ(std::tie(key, column, type, value), std::tuple(1, 1, 0, 0.5f));

    // A cap whose type index lies outside the type list has no sizes or offsets.
    int32_t k = 3;
    ADDCOLCAP(k, 1, 7, 0.25f);
    EXPECT_EQ(HeightOf(k, 2), 0.25f);
    EXPECT_EQ(ShapeOf(k, 1).x[1], 0.0f);
}

TEST_F(ColCaps, CapsByKey)
{
    ADDCAPTYPE(1200, 800, 0, 0);
    ADDCAPTYPE(1000, 1000, 0, 0);
    int32_t key = 1;
    EXPECT_EQ(SETCOLCAPBYKEY(key, 1, 0.5f, 0), 0);
    EXPECT_EQ(SETCOLCAPBYKEY(key, 2, 0.75f, 1), 0);  // the same cap: its column stays
    EXPECT_EQ(GETCOLCAPNUM(), 1);
    int32_t k = 0, column = 0, type = 0;
    float value = 0;
    GETCOLCAPDATA(0, k, column, type, value, 0);
    EXPECT_EQ(std::tie(k, column, type, value), std::tuple(1, 1, 1, 0.75f));
    int32_t index = 9;
    GETCOLCAPTYPEBYKEY(1, index);
    EXPECT_EQ(index, 1);
    int32_t added = 5;
    ADDCOLCAP(added, 1, 0, 0.5f);
    EXPECT_EQ(added, 1);  // the new cap's index written back
    DELCOLCAPBYKEY(1);
    EXPECT_EQ(GETCOLCAPNUM(), 1);
    GETCOLCAPTYPEBYKEY(1, index);
    EXPECT_EQ(index, -1);
    GETCOLCAPTYPEBYKEY(5, index);
    EXPECT_EQ(index, 0);
}

TEST_F(ColCaps, CapsStandingOnEachColumn)
{
    ADDCAPTYPE(1200, 800, 0, 0);
    for (const int32_t column : {3, 9, 3}) {
        int32_t key = 10 + column;
        ADDCOLCAP(key, column, 0, 0.5f);
    }
    // Mode 1: the last cap on each column; column 9 lies outside 1..5.
    std::vector<int32_t> list(6, 7);
    COUNTCOLCAPIPBYCOL(1, 5, list.data());
    EXPECT_EQ(list, (std::vector<int32_t>{-1, -1, 2, -1, -1, 7}));
    // Other modes: the first cap on column n only.
    list.assign(6, 7);
    COUNTCOLCAPIPBYCOL(2, 3, list.data());
    EXPECT_EQ(list, (std::vector<int32_t>{7, 7, 0, 7, 7, 7}));
    COUNTCOLCAPIPBYCOL(2, 4, list.data());
    EXPECT_EQ(list[3], -1);
    COUNTCOLCAPIPBYCOL(2, 0, list.data());  // no place in the list: nothing written
    EXPECT_EQ(list[0], 7);
}

TEST_F(ColCaps, ValuesStillToBeSet)
{
    int32_t key = 1;
    ADDCOLCAP(key, 1, 0, 200000.0f);
    key = 2;
    ADDCOLCAP(key, 1, 0, 0.3f);
    UPDATECOLCAPVALUE();  // no array kept yet
    EXPECT_EQ(theColCaps.CapAt(0).value, 200000.0f);
    const float values[2] = {-1.25f, 9.0f};
    SETCAPVALUEPTR(values, 2);
    UPDATECOLCAPVALUE();
    EXPECT_EQ(theColCaps.CapAt(0).value, -1.25f);
    EXPECT_EQ(theColCaps.CapAt(1).value, 0.3f);
    SETCAPVALUEPTR(nullptr, 0);
}

TEST_F(ColCaps, CapsAddedSinceTheValuesWereHandedOverKeepTheirValue)
{
    // Two values handed over; the third cap came later, and the value after
    // the two belongs to no cap.
    for (int32_t key = 1; key <= 3; ++key) ADDCOLCAP(key, 1, 0, 200000.0f);
    const float values[3] = {-1.0f, -2.0f, -3.0f};
    SETCAPVALUEPTR(values, 2);
    UPDATECOLCAPVALUE();
    EXPECT_EQ(theColCaps.CapAt(1).value, -2.0f);
    EXPECT_EQ(theColCaps.CapAt(2).value, 200000.0f);
    SETCAPVALUEPTR(nullptr, 0);
}

TEST_F(ColCaps, StoreOperationsOnTypes)
{
    CColCapData& caps = theColCaps;
    EXPECT_EQ(caps.AddCapTypeUnique({1200, 800, 0, 0}), std::pair(0, true));
    EXPECT_EQ(caps.AddCapTypeUnique({1000, 800, 0, 0}), std::pair(1, true));
    EXPECT_EQ(caps.AddCapTypeUnique({1200, 800, 0, 0}), std::pair(0, false));
    caps.AddCap({1, 1, 0, 0.1f});
    caps.AddCap({2, 1, 1, 0.2f});
    caps.AddCap({3, 1, 0, 0.3f});
    caps.DeleteCapType(0);  // its caps go, the caps of type 1 take 0
    ASSERT_EQ(caps.CapCount(), 1);
    EXPECT_EQ(std::tuple(caps.CapAt(0).key, caps.CapAt(0).type), std::tuple(2, 0));
    EXPECT_EQ(caps.CapTypeCount(), 1);
    caps.DeleteCapType(5);
    EXPECT_EQ(caps.CapTypeCount(), 1);
    caps.SetCapType(3, {500, 500, 1, 2});  // empty types fill up to index 3
    EXPECT_EQ(caps.CapTypeCount(), 4);
    EXPECT_EQ(caps.CapTypeAt(2), CapType{});
    EXPECT_EQ(caps.CapTypeAt(3), (CapType{500, 500, 1, 2}));
    caps.SetCapType(-1, {1, 1, 1, 1});
    EXPECT_EQ(caps.CapTypeCount(), 4);
}

class DjParameters : public PlanFixture {};

TEST_F(DjParameters, NineValuesPerNode)
{
    SETDJCS(4, DjPara{1.5f, 3, {1, 2, 3, 4, 5, 6, 7}});
    SETDJCS(4, DjPara{2.5f, 5, {7, 6, 5, 4, 3, 2, 1}});
    DjPara v{9, 9, {9, 9, 9, 9, 9, 9, 9}};
    GETDJCS(4, v);
    EXPECT_EQ(v.v1, 2.5f);
    EXPECT_EQ(v.kind, 5);
    EXPECT_EQ(std::vector<float>(v.v, v.v + 7), (std::vector<float>{7, 6, 5, 4, 3, 2, 1}));
    GETDJCS(5, v);
    EXPECT_EQ(v.v1, 0.0f);
    EXPECT_EQ(v.kind, 0);
    EXPECT_EQ(std::vector<float>(v.v, v.v + 7), std::vector<float>(7, 0.0f));
}

}  // namespace
