// The drawn height of a shortened pile elevation: pieces between the ends of
// the bar groups and stirrup zones, each capped at Q D, the soil-layer
// adjustment of the length, and rows with counts or lengths out of range.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "detail/piles/pile_fixture.h"
#include "detail/piles/pile_lens.h"

namespace {

using namespace pile_test;

class PileLens : public PileDrawing {
protected:
    float height()
    {
        float h = -1.0f, d = -1.0f;
        int32_t nseg = -1;
        PILE_LENS(1, h, nseg, d);
        nseg_ = nseg;
        d_ = d;
        return h;
    }
    int32_t nseg_ = 0;
    float d_ = 0.0f;
};

TEST_F(PileLens, PiecesAreCappedAtTheCappingRatioTimesTheDiameter)
{
    // Pieces 10000 and 20000, each drawn at 6000.
    set_round(2, 600, 30000, 150, 20, 30, {{6.22f, 10000}}, {{10.2f, 10000}});
    EXPECT_FLOAT_EQ(height(), 150 + 600 + 20 + 6000 + 6000);
    EXPECT_EQ(nseg_, 1);
    EXPECT_FLOAT_EQ(d_, 600);
}

TEST_F(PileLens, ShortPiecesCountAtTheirLength)
{
    // Cuts at 4000 (zone), 8000 (group), 14000 (group), 16000 (zone): pieces
    // 4000, 4000, 6000, 2000 and the rest 8000, all within Q D = 8000.
    set_round(2, 800, 24000, 150, 20, 50, {{8.25f, 8000}, {6.20f, 6000}}, {{10.1f, 4000}, {8.2f, 12000}});
    EXPECT_FLOAT_EQ(height(), 150 + 800 + 20 + 24000);
    EXPECT_EQ(nseg_, 2);
}

struct CapCase {
    float len, height;
};
class PileLensCap : public PileLens, public ::testing::WithParamInterface<CapCase> {};

TEST_P(PileLensCap, AToleranceOfAThousandthDecidesTheCap)
{
    // One piece, D = 60 and Q = 10: R = 600.
    set_round(2, 60, GetParam().len, 0, 0, 10, {}, {}, {0, 0, 0, 0, 0, 0, 0, 10});
    EXPECT_NEAR(height(), GetParam().height, 0.0002);
}

INSTANTIATE_TEST_SUITE_P(Tolerance, PileLensCap,
                         ::testing::Values(CapCase{600.0005f, 660.0005f}, CapCase{600.002f, 660.0f},
                                           CapCase{599.0f, 659.0f}, CapCase{5000.0f, 660.0f}));

TEST_F(PileLens, HollowKindTakesItsCappingRatioFromColumnSixAndGrowsByTenMetresWithoutGeology)
{
    CKFDAT.DZSWITCH = 0;
    set_row({{1, 305}, {2, 500}, {3, 20000}, {6, 100}});
    EXPECT_FLOAT_EQ(height(), 500 + 30000);   // 30000 < Q D = 50000
    EXPECT_EQ(nseg_, 0);
    set_row({{1, 305}, {2, 500}, {3, 20000}, {6, 10}});
    EXPECT_FLOAT_EQ(height(), 500 + 5000);
}

TEST_F(PileLens, LayerZeroIsNeverAdjusted)
{
    CKFDAT.DZSWITCH = 1;
    set_layer_level(0, -7.0f);
    set_round(2, 600, 3000, 0, 0, 30, {}, {}, {}, -2.0f);
    EXPECT_FLOAT_EQ(height(), 600 + 3000);
}

TEST_F(PileLens, WithGeologyTheLengthCountsFromTheTopOfItsLayer)
{
    // Layer 2 starts at -4.0 m at the first borehole, the pile top is at
    // -1.5 m: 2.5 m more pile above the layer.
    CKFDAT.DZSWITCH = 1;
    set_layer_level(1, -4.0f);
    set_round(202, 600, 3000, 0, 0, 30, {}, {}, {}, -1.5f);
    EXPECT_FLOAT_EQ(height(), 600 + 5500);
    // No geology loaded: the layer lies at 0.0 and only the top level counts.
    CDZDATA = CDZDATA_t{};
    EXPECT_FLOAT_EQ(height(), 600 + 1500);
    CKFDAT.DZSWITCH = 0;
    EXPECT_FLOAT_EQ(height(), 600 + 6000);   // 13000 long, capped at 6000
}

TEST_F(PileLens, RowsOutOfRangeGiveABoundedHeight)
{
    // Lengths that are not positive are empty; lengths past the bottom are
    // cut at it; counts beyond the lists are cut with a message.
    set_round(2, 600, 3000, 0, 0, 30, {{6.22f, -500}, {6.22f, 0}, {6.22f, 99999}}, {{10.2f, 1e30f}});
    EXPECT_FLOAT_EQ(height(), 600 + 3000);
    EXPECT_TRUE(messages().empty());

    set_round(2, 600, 3000, 0, 0, 30, {{6.22f, 100}, {6.22f, 100}, {6.22f, 100}, {6.22f, 100}, {6.22f, 100}, {6.22f, 100}},
              {{10.2f, 100}});
    EXPECT_FLOAT_EQ(height(), 600 + 3000);
    EXPECT_EQ(nseg_, 4);
    EXPECT_TRUE(messages().empty());   // the detail reports, not its height

    for (const float bad : {0.0f, -600.0f, std::numeric_limits<float>::quiet_NaN(), 1e30f}) {
        set_round(2, bad, 3000, 150, 20, 30, {{6.22f, 1000}}, {{10.2f, 1000}});
        EXPECT_FLOAT_EQ(height(), 0.0f) << bad;
    }
    set_row({{1, 2}, {2, 600}, {3, 3000}, {7, 1e30f}, {8, -7}});
    EXPECT_FLOAT_EQ(height(), 600 + 3000);
}

} // namespace
