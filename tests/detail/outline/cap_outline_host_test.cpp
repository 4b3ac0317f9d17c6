// Outlines, areas, extents and dimension positions of the host's cap types.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "detail/outline/cap_outline_rows.h"
#include "detail/outline/host_cap_grid.h"
#include "detail/outline/host_cap_outline.h"

namespace {

// As a float, half of this is not exactly a right angle and its cosine is not exactly zero, so
// areas and centroids of turned steps are compared with a tolerance.
constexpr float kPi = 3.1415925f;

class HostCap : public CapRecords {
protected:
    // Cap type t with the given shape, step-1 corners and piles.
    static KfCapType& cap_type(int t, int32_t shape, const PointList& corners, const PointList& piles,
                               int32_t pile_type = 4)
    {
        // The entry is written in place in the shared block, and t counts from 1. The result is
        // dereferenced unchecked, so t has to lie within the block.
        KfCapType& cap = *CDAIS.type(t);
        // The shape is not derived from the corners and has to match them: 2 goes with four
        // corners, -3 with three.
        cap.shape = shape;
        cap.step_count = 1;
        cap.pile_count = static_cast<int32_t>(piles.size());
        for (std::size_t m = 0; m < corners.size(); ++m) {
            cap.corner_x[0][m] = corners[m].first;
            cap.corner_y[0][m] = corners[m].second;
        }
        for (std::size_t p = 0; p < piles.size(); ++p) {
            cap.piles[p] = KfCapPile{pile_type, piles[p].first, piles[p].second, 0.0f};
        }
        // Only ever raised, so types can be filled in any order: setting type 3 alone leaves a
        // count of 3.
        CDAIS.count = std::max(CDAIS.count, t);
        return cap;
    }
};

// One corner sits on the origin, which puts the centroid at (1000, 500). A turn or shift that is
// left out therefore shows, as it would not with a rectangle centred on zero.
const PointList kOffCentreRect{{0, 0}, {2000, 0}, {2000, 1000}, {0, 1000}};

TEST_F(HostCap, AreaAndCentroidOfATurnedStep)
{
    cap_type(3, 2, kOffCentreRect, {});
    std::vector<float> x(16), y(16);
    int32_t n = 0;
    float area = 0.0f, xc = 0.0f, yc = 0.0f;
    // The outline is turned first and shifted afterwards. The corner (2000, 0) turns to (0, 2000)
    // and moves by (10, 20) to (10, 2020).
    CTAREA(3, 1, n, x.data(), y.data(), 10.0f, 20.0f, kPi / 2, area, xc, yc);
    ASSERT_EQ(n, 4);
    expect_points({{x[0], y[0]}, {x[1], y[1]}, {x[2], y[2]}, {x[3], y[3]}},
                  {{10, 20}, {10, 2020}, {-990, 2020}, {-990, 20}});
    EXPECT_NEAR(area, 2.0e6f, 1.0f);
    // The centroid is turned but not shifted: (1000, 500) becomes (-500, 1000), measured from the
    // insertion point and not from the origin of the drawing.
    EXPECT_NEAR(xc, -500.0f, 0.05);
    EXPECT_NEAR(yc, 1000.0f, 0.05);
}

TEST_F(HostCap, ClockwiseOutlineGivesPositiveArea)
{
    // In this order the shoelace sum is -120000 and half of it -60000. The area is reported as its
    // magnitude, while the centroid must keep its sign: (400 / 3, 300 / 3).
    cap_type(1, -3, {{0, 0}, {0, 300}, {400, 0}}, {});
    std::vector<float> x(16), y(16);
    int32_t n = 0;
    float area = 0.0f, xc = 0.0f, yc = 0.0f;
    CTAREA(1, 1, n, x.data(), y.data(), 0.0f, 0.0f, 0.0f, area, xc, yc);
    EXPECT_EQ(n, 3);
    EXPECT_NEAR(area, 60000.0f, 0.5f);
    EXPECT_NEAR(xc, 133.333f, 0.01);
    EXPECT_NEAR(yc, 100.0f, 0.01);
}

struct NoOutlineCase {
    int kcap, kstep;
    int32_t shape;
};

class HostCapNoOutline : public HostCap, public ::testing::WithParamInterface<NoOutlineCase> {};

TEST_P(HostCapNoOutline, GivesNoPointAndLeavesTheAreaAlone)
{
    const NoOutlineCase& c = GetParam();
    cap_type(1, c.shape, kOffCentreRect, {});
    // Values that no valid outline here would leave, so that any write to the outputs shows. Only
    // the point count is expected to change, from 9 to 0.
    std::vector<float> x(16, -1.0f), y(16, -1.0f);
    int32_t n = 9;
    float area = -1.0f, xc = -2.0f, yc = -3.0f;
    CTAREA(c.kcap, c.kstep, n, x.data(), y.data(), 0.0f, 0.0f, 0.0f, area, xc, yc);
    EXPECT_EQ(n, 0);
    EXPECT_EQ(area, -1.0f);
    EXPECT_EQ(xc, -2.0f);
    EXPECT_EQ(yc, -3.0f);
    EXPECT_EQ(x[0], -1.0f);
}

// The last case would write 17 points into buffers of 16, so it has to be refused before any
// corner is copied.
INSTANTIATE_TEST_SUITE_P(Caps, HostCapNoOutline,
                         ::testing::Values(NoOutlineCase{1, 1, 0},      // round
                                           NoOutlineCase{0, 1, 2},      // no cap type 0
                                           NoOutlineCase{129, 1, 2},    // beyond the block
                                           NoOutlineCase{1, 4, 2},      // a step of 3 at most
                                           NoOutlineCase{1, 1, 17}));   // more corners than a step holds

TEST_F(HostCap, DimensionPositionsOfARectangularCap)
{
    cap_type(2, 2, {{-1000, -500}, {1000, -500}, {1000, 500}, {-1000, 500}},
             {{-500, -250}, {500, -250}, {-499.995f, 250}, {500, 250}}, 7);
    float xp = -1.0f, yp = -1.0f, ap = -1.0f;
    // A negative number selects cap type 2 itself; a positive one would select a placed cap.
    CTDIMXY(-2, xp, yp, ap);
    EXPECT_EQ(CKFDAT.NPILE, 4);
    EXPECT_EQ(CKFDAT.CTPILE, 7);
    EXPECT_FLOAT_EQ(CKFDAT.CTSIZEX, 2000.0f);
    EXPECT_FLOAT_EQ(CKFDAT.CTSIZEY, 1000.0f);
    // -499.995 lies within 0.01 of -500 and is listed once.
    EXPECT_EQ(CKFDAT.NGX, 3);
    // Positions are measured from the lower edge of the outline: the pile at -500 lies 500 from
    // the edge at -1000. The two edges are in the list, so there is one position more than the 3
    // gaps counted in NGX.
    EXPECT_EQ(list(CKFDAT.GXPOS, 4), (std::vector<float>{0, 500, 1500, 2000}));
    EXPECT_EQ(list(CKFDAT.GXGAP, 3), (std::vector<float>{500, 1000, 500}));
    EXPECT_EQ(CKFDAT.NGY, 3);
    EXPECT_EQ(list(CKFDAT.GYPOS, 4), (std::vector<float>{0, 250, 750, 1000}));
    EXPECT_EQ(list(CKFDAT.GYGAP, 3), (std::vector<float>{250, 500, 250}));
    // Merging affects only the dimension positions; the piles keep their order and their own
    // coordinates, including -499.995.
    expect_points(piles(), {{-500, -250}, {500, -250}, {-499.995f, 250}, {500, 250}}, 1e-4);
    // A cap type gives no placement.
    EXPECT_EQ(xp, -1.0f);
    EXPECT_EQ(ap, -1.0f);
}

TEST_F(HostCap, PlacedCapOfABackReferencedType)
{
    cap_type(2, 2, {{-600, -600}, {600, -600}, {600, 600}, {-600, 600}}, {{0, 0}});
    // The placed cap refers to its type by the negative number -2. Outline and piles come from
    // that type, while the last three values of the placed record come back as xp, yp and ap.
    CIDAIS.count = 1;
    *CIDAIS.cap(1) = KfPlacedCap{-2, 15, 120.0f, -30.0f, 0.5f};
    float xp = 0.0f, yp = 0.0f, ap = 0.0f;
    CTDIMXY(1, xp, yp, ap);
    EXPECT_EQ(CKFDAT.NPILE, 1);
    EXPECT_EQ(CKFDAT.NGX, 2);
    EXPECT_EQ(list(CKFDAT.GXGAP, 2), (std::vector<float>{600, 600}));
    EXPECT_FLOAT_EQ(xp, 120.0f);
    EXPECT_FLOAT_EQ(yp, -30.0f);
    EXPECT_FLOAT_EQ(ap, 0.5f);
}

TEST_F(HostCap, RoundCapExtentFromItsDiameter)
{
    KfCapType& cap = cap_type(1, 0, {}, {{-400, 0}, {400, 0}});
    // With no corners the extent runs half the diameter to each side, -800 to 800. Measured from
    // -800, the piles at -400 and 400 lie at 400 and 1200; in y both piles share the one position
    // at 800.
    cap.set_round_diameter(1, 1600.0f);
    CKFDAT.CTSIZEX = -5.0f;
    float xp = 0.0f, yp = 0.0f, ap = 0.0f;
    CTDIMXY(-1, xp, yp, ap);
    EXPECT_EQ(list(CKFDAT.GXPOS, 4), (std::vector<float>{0, 400, 1200, 1600}));
    EXPECT_EQ(CKFDAT.NGY, 2);
    EXPECT_EQ(list(CKFDAT.GYGAP, 2), (std::vector<float>{800, 800}));
    EXPECT_EQ(CKFDAT.CTSIZEX, -5.0f);  // only four-corner outlines set the size
}

TEST_F(HostCap, MoreThanTwentyPositionsStopsWithCountTwentyOne)
{
    PointList piles;
    // Spaced 75 apart from -900 to 900, so that none coincides with another or with an edge and
    // each adds a position in x.
    for (int p = 0; p < 25; ++p) piles.emplace_back(-900.0f + 75.0f * static_cast<float>(p), 0.0f);
    cap_type(1, 2, {{-1000, -500}, {1000, -500}, {1000, 500}, {-1000, 500}}, piles);
    // A marker that the gap calculation would overwrite if it still ran after the overflow.
    CKFDAT.GXGAP.set(1, -7.0f);
    float xp = 0.0f, yp = 0.0f, ap = 0.0f;
    CTDIMXY(-1, xp, yp, ap);
    // The two edges take the first two places, so the 19th pile brings the 21st position and ends
    // the search.
    EXPECT_EQ(CKFDAT.NGX, 21);
    EXPECT_EQ(CKFDAT.NGY, 3);  // the two edges and y = 0 so far
    // Stopped at the 19th pile: no sort, no gaps.
    EXPECT_EQ(CKFDAT.PILEX.get(19), -900.0f + 75.0f * 18.0f);
    EXPECT_EQ(CKFDAT.PILEX.get(20), 0.0f);
    EXPECT_EQ(CKFDAT.GXGAP.get(1), -7.0f);
    // Still the raw edge coordinate: the shift that makes the first position 0 has not been done
    // either.
    EXPECT_EQ(CKFDAT.GXPOS.get(1), -1000.0f);
}

TEST_F(HostCap, NothingForCapZeroOrOutsideTheBlocks)
{
    cap_type(1, 2, kOffCentreRect, {{0, 0}});
    CKFDAT.NPILE = 33;
    float xp = 0.0f, yp = 0.0f, ap = 0.0f;
    // Neither kind of cap has number 0, no fifth cap is placed, -129 lies one beyond the 128
    // types, and INT32_MIN cannot be negated to a type number. The 33 in NPILE shows that each
    // returns before the pile count is written.
    for (int32_t icap : {0, 5, -129, INT32_MIN}) {
        CTDIMXY(icap, xp, yp, ap);
        EXPECT_EQ(CKFDAT.NPILE, 33) << icap;
    }
}

}  // namespace
