// The plan outline of a pile by its type's shape, and the stand-in host's
// outline of a pile with arcs.
#include <array>
#include <cmath>

#include "model/outlines/outline_fixture.h"
#include "model/outlines/pile_outline.h"

namespace {

class PileOutlineTest : public OutlineFixture {
protected:
    int32_t n_ = -1;
    std::array<float, kPileOutlineCapacity> x_{}, y_{};
    std::array<int32_t, kPileOutlineCapacity> flags_{};

    void Outline(float x, float y, float angle, int32_t t, int32_t style = 0)
    {
        flags_.fill(-1);
        GETPILEPOLYARC(x, y, angle, t, n_, x_.data(), y_.data(), flags_.data(), style);
    }
    void ExpectPoint(int k, double x, double y)
    {
        EXPECT_NEAR(x_[static_cast<std::size_t>(k - 1)], x, 0.05) << "point " << k;
        EXPECT_NEAR(y_[static_cast<std::size_t>(k - 1)], y, 0.05) << "point " << k;
    }
};

TEST_F(PileOutlineTest, ARectangularPileIsFivePointsClosedOnTheFirstWithoutArcs)
{
    for (const int32_t code : {1, 301}) {  // shape 1, with or without a soil layer
        SCOPED_TRACE(code);
        PileType(1, code, 400, 600);
        Outline(1000, 2000, 0, 1);
        ASSERT_EQ(n_, 5);
        ExpectPoint(1, 800, 1700);
        ExpectPoint(2, 1200, 1700);
        ExpectPoint(3, 1200, 2300);
        ExpectPoint(4, 800, 2300);
        ExpectPoint(5, 800, 1700);
        for (int k = 0; k < 5; ++k) EXPECT_EQ(flags_[static_cast<std::size_t>(k)], 0);
    }
}

TEST_F(PileOutlineTest, AnyOtherShapeIsACircleOfDiameterA)
{
    for (const int32_t code : {3, 0, 205}) {
        PileType(2, code, 800, 500);
        Outline(1000, 2000, 0.4f, 2);
        ASSERT_EQ(n_, 1) << code;
        ExpectPoint(1, 1000, 2000);
        EXPECT_EQ(x_[1], 800.0f);
    }
}

TEST_F(PileOutlineTest, AnArcOutlineComesFromTheHostWithTheTypesSizes)
{
    // 800 x 500 with corners rounded by 100: in plan each rounding is its
    // start, its middle (flag 1) and its end, 13 points with the closing one.
    PileType(3, 7, 800, 500, 100);
    Outline(1000, 2000, 0, 3);
    const auto calls = recorder_.of("PILEARC");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].r(0), 1000.0);
    EXPECT_EQ(calls[0].r(1), 2000.0);
    EXPECT_EQ(calls[0].r(3), 100.0);  // C, A, B
    EXPECT_EQ(calls[0].r(4), 800.0);
    EXPECT_EQ(calls[0].r(5), 500.0);
    EXPECT_EQ(calls[0].i(11), 0);
    ASSERT_EQ(n_, 13);
    // The rounding of the corner (-400, -250), about (-300, -150), runs from
    // the left side to the bottom side.
    ExpectPoint(1, 1000 - 400, 2000 - 150);
    ExpectPoint(2, 1000 - 300 - 100 * std::sqrt(0.5), 2000 - 150 - 100 * std::sqrt(0.5));
    EXPECT_EQ(flags_[1], 1);
    ExpectPoint(3, 1000 - 300, 2000 - 250);
    ExpectPoint(4, 1000 + 300, 2000 - 250);
    ExpectPoint(13, 1000 - 400, 2000 - 150);
    EXPECT_EQ(flags_[0], 0);
    EXPECT_EQ(flags_[2], 0);

    // For the 3-D bodies the roundings come as chords, no arc flags.
    Outline(1000, 2000, 0, 3, 72);
    ASSERT_EQ(n_, 29);
    for (int k = 0; k < n_; ++k) EXPECT_EQ(flags_[static_cast<std::size_t>(k)], 0);
    ExpectPoint(29, 1000 - 400, 2000 - 150);
}

TEST_F(PileOutlineTest, APileTypeOutsideTheTableHasNoOutline)
{
    for (const int32_t t : {0, -1, kf::kMaxPileTypes + 1}) {
        Outline(0, 0, 0, t);
        EXPECT_EQ(n_, 0) << t;
    }
}

}  // namespace
