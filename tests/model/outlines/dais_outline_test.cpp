// The plan outlines of the steps of a placed pile cap, the outlines of a
// step's side faces and the positions of the cap's piles.
#include <array>
#include <cmath>
#include <numbers>

#include "model/outlines/dais_outline.h"
#include "model/outlines/outline_fixture.h"

namespace {

constexpr float kHalfPi = std::numbers::pi_v<float> / 2;

class DaisOutlineTest : public OutlineFixture {
protected:
    void SetUp() override
    {
        OutlineFixture::SetUp();
        // Cap type 1: two rectangular steps, 2000 x 1200 and 1000 x 600, the
        // upper moved by (100, 50); placed as cap 1 at node 1 (10000, 20000)
        // moved by (200, -100) and turned by 90 degrees: origin (10200, 19900),
        // u along +y and v along -x.
        KfCapType& rect = CapType(1);
        rect.shape = 2;
        rect.step_count = 2;
        rect.step_offset_x = 100;
        rect.step_offset_y = 50;
        RectStep(rect, 1, 2000, 1200);
        RectStep(rect, 2, 1000, 600);
        CapPile(rect, 1, 3, 600, 300, 0.1f);
        Node(1, 10000, 20000);
        PlacedCap(1, 1, 1, 200, -100, kHalfPi);
    }

    int32_t n_ = -1;
    std::array<float, kDaisPolyNumCapacity> x_{}, y_{};

    void ExpectPoint(int k, double x, double y)
    {
        EXPECT_NEAR(x_[static_cast<std::size_t>(k - 1)], x, 0.05) << "point " << k;
        EXPECT_NEAR(y_[static_cast<std::size_t>(k - 1)], y, 0.05) << "point " << k;
    }
    void ExpectRectCap1()
    {
        ASSERT_EQ(n_, 4);
        // Step 1 corner (u, v) = (-1000, -600) lies at (10200 + 600, 19900 - 1000).
        ExpectPoint(1, 10800, 18900);
        ExpectPoint(2, 10800, 20900);
        ExpectPoint(3, 9600, 20900);
        ExpectPoint(4, 9600, 18900);
        ExpectPoint(5, 10800, 18900);
    }
};

TEST_F(DaisOutlineTest, EachStepOfARectangularCapIsItsCornersTurnedAndClosedOnTheFirst)
{
    DAISPOLY(1, 1, n_, x_.data(), y_.data());
    ExpectRectCap1();
    // Step 2, corner 1: (u, v) = (100 - 500, 50 - 300) = (-400, -250).
    DAISPOLY(1, 2, n_, x_.data(), y_.data());
    ASSERT_EQ(n_, 4);
    ExpectPoint(1, 10450, 19500);
    ExpectPoint(3, 9850, 20500);
    ExpectPoint(5, 10450, 19500);
}

TEST_F(DaisOutlineTest, ARoundCapIsItsCentreAndTheDiameterOfTheStep)
{
    KfCapType& round = CapType(2);
    round.shape = 0;
    round.step_count = 2;
    round.set_round_diameter(1, 3000);
    round.set_round_diameter(2, 2000);
    Node(2, 5000, 5000);
    PlacedCap(2, 2, 2, 100, 0);
    DAISPOLY(2, 2, n_, x_.data(), y_.data());
    ASSERT_EQ(n_, 1);
    ExpectPoint(1, 5100, 5000);
    EXPECT_EQ(x_[1], 2000.0f);
}

TEST_F(DaisOutlineTest, ALinkedCapTakesTheOutlineOfTheCapItNames)
{
    PlacedCap(2, -1, 7);  // the same as cap 1, whatever its own node
    DAISPOLY(2, 1, n_, x_.data(), y_.data());
    ExpectRectCap1();
    PlacedCap(3, -2, 7);  // a chain of two links
    DAISPOLY(3, 1, n_, x_.data(), y_.data());
    ExpectRectCap1();
}

TEST_F(DaisOutlineTest, NumbersOutsideTheirTablesAndLinksThatNeverEndGiveNoOutline)
{
    Node(2, 0, 0);
    PlacedCap(2, -3, 2);                     // 2 -> 3 -> 2 ...
    PlacedCap(3, -2, 2);
    PlacedCap(4, -4, 2);                     // a cap naming itself
    PlacedCap(5, -(kf::kMaxPlacedCaps + 1), 2);  // a link past the table
    PlacedCap(6, kf::kMaxCapTypes + 1, 2);   // a type past the table
    PlacedCap(7, 0, 2);                      // no cap
    PlacedCap(8, 1, 9000);                   // a node past the node table
    PlacedCap(9, -7, 2);                     // a link to no cap
    for (const int32_t k : {2, 3, 4, 5, 6, 7, 8, 9, 0, kf::kMaxPlacedCaps + 1}) {
        n_ = -1;
        DAISPOLY(k, 1, n_, x_.data(), y_.data());
        EXPECT_EQ(n_, 0) << "cap " << k;
    }
}

TEST_F(DaisOutlineTest, OnlyTheStepsOfTheTypeAndTheCornersAStepHoldsAreTaken)
{
    for (const int32_t s : {0, 3, -1}) {
        DAISPOLY(1, s, n_, x_.data(), y_.data());
        EXPECT_EQ(n_, 0) << "step " << s;
    }
    CDAIS.type(1)->step_count = 4;  // more steps than a record holds
    DAISPOLY(1, 1, n_, x_.data(), y_.data());
    EXPECT_EQ(n_, 0);
    CDAIS.type(1)->step_count = 1;
    CDAIS.type(1)->shape = -17;  // more corners than a step holds
    DAISPOLY(1, 1, n_, x_.data(), y_.data());
    EXPECT_EQ(n_, 0);
    CDAIS.type(1)->shape = -4;  // four corners listed the other way
    DAISPOLY(1, 1, n_, x_.data(), y_.data());
    ExpectRectCap1();
}

TEST_F(DaisOutlineTest, TheSideFacesOfATaperedStepRunFromTheStepBelowToItsOwnOutline)
{
    DAISPOLYNUM(1, 2, 1, n_, x_.data(), y_.data());
    ASSERT_EQ(n_, 4);
    ExpectPoint(1, 10800, 18900);  // step 1, without a repeated first corner
    ExpectPoint(4, 9600, 18900);
    ExpectPoint(5, 10450, 19500);  // step 2
    ExpectPoint(7, 9850, 20500);

    DAISPOLYNUM(1, 2, 0, n_, x_.data(), y_.data());  // an upright step
    ASSERT_EQ(n_, 4);
    ExpectPoint(1, 10450, 19500);
    ExpectPoint(5, 10450, 19500);

    DAISPOLYNUM(1, 1, 1, n_, x_.data(), y_.data());  // the lowest step has none below
    ASSERT_EQ(n_, 4);
    ExpectPoint(1, 10800, 18900);
    ExpectPoint(5, 10800, 18900);

    PlacedCap(2, -1, 1);
    DAISPOLYNUM(2, 1, 0, n_, x_.data(), y_.data());
    EXPECT_EQ(n_, 0);  // only a cap of a type of its own
}

TEST_F(DaisOutlineTest, APileOfACapIsPlacedInTheCapsAxesAndAFreePileAsItStands)
{
    int32_t t = -1;
    float x = 0, y = 0, a = 0;
    // (u, v) = (600, 300) lies at (10200 - 300, 19900 + 600).
    DAISPILECOORD(1, 1, t, x, y, a);
    EXPECT_EQ(t, 3);
    EXPECT_NEAR(x, 9900, 0.05);
    EXPECT_NEAR(y, 20500, 0.05);
    EXPECT_NEAR(a, kHalfPi + 0.1f, 1e-6);

    Pile(4, 2, 1500, 2500, 0.3f);
    DAISPILECOORD(0, 4, t, x, y, a);
    EXPECT_EQ(t, 2);
    EXPECT_EQ(x, 1500.0f);
    EXPECT_EQ(y, 2500.0f);
    EXPECT_EQ(a, 0.3f);

    for (const auto& [k, p] : {std::pair{1, 2}, {1, 0}, {0, 0}, {0, kf::kMaxPiles + 1}, {5, 1}}) {
        DAISPILECOORD(k, p, t, x, y, a);
        EXPECT_EQ(t, 0) << "cap " << k << " pile " << p;
        EXPECT_EQ(x, 0.0f);
    }
    CDAIS.type(1)->pile_count = kf::kMaxCapPiles + 1;
    DAISPILECOORD(1, 1, t, x, y, a);
    EXPECT_EQ(t, 0);  // a pile count past the record reads no pile
}

}  // namespace
