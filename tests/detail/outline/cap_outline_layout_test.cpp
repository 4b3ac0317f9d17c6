// Pile layouts and working values of cap-type rows: rectangular, triangular,
// square, round and listed caps, and rows beyond the working lists' limits.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "detail/outline/cap_layout.h"
#include "detail/outline/cap_outline_rows.h"

namespace {

constexpr float kPi = 3.1415925f;

// A one-step sized row: shape, first size, then from column 17 on: pile
// count, pile, NX, NY, grid values, three column values, pile pairs,
// BARCOVER and CUSHION.
std::vector<float> sized_row(float shape, float size, float piles, float pile, const std::vector<float>& gx,
                             const std::vector<float>& gy, const std::vector<float>& pairs,
                             float cover, float cushion)
{
    std::vector<float> r(16, 0.0f);
    r[0] = shape;
    r[1] = 1.0f;
    r[3] = -2.5f;  // underside level
    r[10] = size;
    r[11] = size / 2.0f;
    r[12] = 800.0f;
    r[15] = 1.0f;
    r.push_back(piles);
    r.push_back(pile);
    r.push_back(static_cast<float>(gx.size()));
    r.push_back(static_cast<float>(gy.size()));
    r.insert(r.end(), gx.begin(), gx.end());
    r.insert(r.end(), gy.begin(), gy.end());
    r.insert(r.end(), {400.0f, 400.0f, 0.0f});
    r.insert(r.end(), pairs.begin(), pairs.end());
    r.push_back(cover);
    r.push_back(cushion);
    return r;
}

class CapLayout : public CapRecords {};

TEST_F(CapLayout, RectangularCapFromItsPairs)
{
    set_row(2, sized_row(1, 2000, 2, 3, {500, 1000, 500}, {500, 500}, {-500, 0, 500, 0}, 0, 100));
    CTLAYOUT(2, 0.0f, 0.0f, 0.0f);
    EXPECT_EQ(CKFDAT.NPILE, 2);
    EXPECT_EQ(CKFDAT.CTPILE, 3);
    EXPECT_FLOAT_EQ(CKFDAT.CTBOTLEV, -2.5f);
    EXPECT_EQ(CKFDAT.NGX, 3);
    EXPECT_EQ(CKFDAT.NGY, 2);
    EXPECT_EQ(list(CKFDAT.GXGAP, 3), (std::vector<float>{500, 1000, 500}));
    EXPECT_EQ(list(CKFDAT.GYGAP, 2), (std::vector<float>{500, 500}));
    EXPECT_EQ(list(CKFDAT.GXPOS, 3), (std::vector<float>{500, 1500, 2000}));
    EXPECT_EQ(list(CKFDAT.GYPOS, 2), (std::vector<float>{500, 1000}));
    EXPECT_FLOAT_EQ(CKFDAT.BARCOVER, 50.0f);  // given as 0
    EXPECT_FLOAT_EQ(CKFDAT.CUSHION, 100.0f);
    expect_points(piles(), {{-500, 0}, {500, 0}});
}

TEST_F(CapLayout, PilesTurnedAndPlaced)
{
    set_row(2, sized_row(2, 2000, 2, 3, {500, 1000, 500}, {500, 500}, {-500, 0, 500, 250}, 70, 100));
    CTLAYOUT(2, 100.0f, 200.0f, kPi / 2);
    expect_points(piles(), {{100, -300}, {-150, 700}});
    EXPECT_FLOAT_EQ(CKFDAT.BARCOVER, 70.0f);
}

TEST_F(CapLayout, TriangularCapOnePilePerCorner)
{
    // As the set-up writes a triangular cap: NX = NY = 1, the value 3 and the
    // radius of the pile circle.
    set_row(1, sized_row(3, 1500, 3, 1, {3}, {1000}, {0, 0, 0, 0, 0, 0}, 60, 100));
    CTLAYOUT(1, 0.0f, 0.0f, 0.0f);
    EXPECT_EQ(CKFDAT.NPILE, 3);
    expect_points(piles(), {{-866.03f, -500}, {0, 1000}, {866.03f, -500}});
    EXPECT_FLOAT_EQ(CKFDAT.BARCOVER, 60.0f);
}

TEST_F(CapLayout, SquareRingCornersFirstThenAlongTheSides)
{
    set_row(1, sized_row(4, 2600, 8, 1, {8}, {1000 * std::sqrt(2.0f)}, {}, 60, 100));
    CTLAYOUT(1, 0.0f, 0.0f, 0.0f);
    EXPECT_EQ(CKFDAT.NPILE, 8);
    expect_points(piles(), {{-1000, -1000}, {-1000, 1000}, {1000, 1000}, {1000, -1000},
                            {0, -1000}, {-1000, 0}, {0, 1000}, {1000, 0}});
}

TEST_F(CapLayout, HexagonalRingWithCentrePile)
{
    set_row(1, sized_row(6, 2000, 7, 1, {6}, {1200}, {}, 60, 100));
    CTLAYOUT(1, 10.0f, 20.0f, 0.0f);
    EXPECT_EQ(CKFDAT.NPILE, 7);
    // Corners at 240°, 180°, 120°, 60°, 0°, 300° about (10, 20), then the centre.
    expect_points(piles(), {{-590, -1019.23f}, {-1190, 20}, {-590, 1059.23f}, {610, 1059.23f},
                            {1210, 20}, {610, -1019.23f}, {10, 20}});
}

TEST_F(CapLayout, RoundCapRingClockwiseFromBelowWithCentrePile)
{
    set_row(1, sized_row(0, 3600, 7, -600, {6}, {1500}, {}, 60, 100));
    CTLAYOUT(1, 0.0f, 0.0f, 0.0f);
    EXPECT_EQ(CKFDAT.NPILE, 7);
    EXPECT_EQ(CKFDAT.CTPILE, -600);
    EXPECT_EQ(list(CKFDAT.GXPOS, 1), (std::vector<float>{6}));
    EXPECT_EQ(list(CKFDAT.GYPOS, 1), (std::vector<float>{1500}));
    expect_points(piles(), {{0, -1500}, {-1299.04f, -750}, {-1299.04f, 750}, {0, 1500},
                            {1299.04f, 750}, {1299.04f, -750}, {0, 0}});
}

struct RingCase {
    float table_count;
    std::vector<float> rings;
    int32_t npile;
};

class RoundCapCount : public CapRecords, public ::testing::WithParamInterface<RingCase> {};

TEST_P(RoundCapCount, PlacedPilesDecideTheCount)
{
    const RingCase& c = GetParam();
    set_row(1, sized_row(0, 3600, c.table_count, -600, c.rings,
                         std::vector<float>(c.rings.size(), 1500.0f), {}, 60, 100));
    CTLAYOUT(1, 0.0f, 0.0f, 0.0f);
    EXPECT_EQ(CKFDAT.NPILE, c.npile);
    // Pile positions beyond the count stay cleared.
    for (int p = c.npile + 1; p <= ckfdat::kCapPiles; ++p) {
        EXPECT_EQ(CKFDAT.PILEX.get(p), 0.0f);
        EXPECT_EQ(CKFDAT.PILEY.get(p), 0.0f);
    }
}

INSTANTIATE_TEST_SUITE_P(Rings, RoundCapCount,
                         ::testing::Values(RingCase{7, {6}, 7},         // one short: centre pile
                                           RingCase{6, {6}, 6},         // exact
                                           RingCase{9, {6}, 6},         // two short: as placed
                                           RingCase{5, {6}, 6},         // more on the ring
                                           RingCase{13, {4, 8}, 13},    // two rings and the centre
                                           RingCase{60, {60}, 50},      // cut at 50 piles
                                           RingCase{51, {50}, 50}));    // no room for the centre

TEST_F(CapLayout, ListedPilesTurnedAboutTheCentre)
{
    // A listed hexagon (column 2 negative): six vertices, then the pairs.
    std::vector<float> r(16, 0.0f);
    r[0] = 6.0f;
    r[1] = -1.0f;
    r[3] = -1.8f;
    r.insert(r.end(), {3, 2, 500, 500});  // pile count, pile, column sizes
    r.insert(r.end(), {500, -866, 1000, 0, 500, 866, -500, 866, -1000, 0, -500, -866});
    r.insert(r.end(), {600, 0, -300, 520, -300, -520});
    r.insert(r.end(), {0, 100});
    set_row(5, r);
    CKFDAT.NGX = 9;
    CTLAYOUT(5, 0.0f, 0.0f, kPi);
    EXPECT_EQ(CKFDAT.NPILE, 3);
    EXPECT_EQ(CKFDAT.CTPILE, 2);
    EXPECT_EQ(CKFDAT.NGX, 0);
    EXPECT_EQ(CKFDAT.NGY, 0);
    EXPECT_FLOAT_EQ(CKFDAT.CTBOTLEV, -1.8f);
    EXPECT_FLOAT_EQ(CKFDAT.BARCOVER, 50.0f);
    EXPECT_FLOAT_EQ(CKFDAT.CUSHION, 100.0f);
    expect_points(piles(), {{-600, 0}, {300, -520}, {300, 520}});
}

TEST_F(CapLayout, ListedRowOfSixtyPilesIsCutAtFifty)
{
    // A round cap in the vertex-list form: no vertices, the pairs from
    // column 21 to the end of the row.
    std::vector<float> r(20, 0.0f);
    r[0] = 0.0f;
    r[1] = -1.0f;
    r[16] = 60.0f;
    for (int p = 1; p <= 60; ++p) r.insert(r.end(), {static_cast<float>(p), static_cast<float>(-p)});
    set_row(1, r);
    CTLAYOUT(1, 0.0f, 0.0f, 0.0f);
    EXPECT_EQ(CKFDAT.NPILE, 50);
    EXPECT_EQ(CKFDAT.PILEX.get(50), 50.0f);
    EXPECT_EQ(CKFDAT.PILEY.get(50), -50.0f);
}

TEST_F(CapLayout, GridListsCutAtTwenty)
{
    std::vector<float> gx(25, 100.0f);
    set_row(1, sized_row(1, 2500, 1, 1, gx, {500, 500}, {7, 8}, 55, 100));
    CTLAYOUT(1, 0.0f, 0.0f, 0.0f);
    EXPECT_EQ(CKFDAT.NGX, 20);
    EXPECT_FLOAT_EQ(CKFDAT.GXPOS.get(20), 2000.0f);
    // The pairs and the cover still come from their own columns.
    expect_points(piles(), {{7, 8}});
    EXPECT_FLOAT_EQ(CKFDAT.BARCOVER, 55.0f);
}

TEST_F(CapLayout, NoPilesStopsAfterTheLevel)
{
    CKFDAT.PILEX.set(3, 9.0f);
    CKFDAT.CTPILE = 44;
    set_row(1, sized_row(1, 2000, 0, 3, {500, 1000, 500}, {500, 500}, {}, 70, 100));
    CTLAYOUT(1, 0.0f, 0.0f, 0.0f);
    EXPECT_EQ(CKFDAT.NPILE, 0);
    EXPECT_EQ(CKFDAT.PILEX.get(3), 0.0f);
    EXPECT_FLOAT_EQ(CKFDAT.CTBOTLEV, -2.5f);
    EXPECT_EQ(CKFDAT.CTPILE, 44);
    EXPECT_FLOAT_EQ(CKFDAT.BARCOVER, 0.0f);
}

TEST_F(CapLayout, RingOfRadiusZeroGivesFinitePiles)
{
    set_row(1, sized_row(4, 2000, 8, 1, {8}, {0}, {}, 60, 100));
    CTLAYOUT(1, 5.0f, 6.0f, 0.0f);
    EXPECT_EQ(CKFDAT.NPILE, 8);
    for (const auto& [x, y] : piles()) {
        EXPECT_FLOAT_EQ(x, 5.0f);
        EXPECT_FLOAT_EQ(y, 6.0f);
    }
}

}  // namespace
