/*
 * Holds small geometry and area helpers to results that can be worked by hand on a 400 × 600
 * outline and a few bars. The helpers answer through reference parameters, so some variables are
 * preset to values the answer cannot take, and several carry over from one call to the next.
 * Angles found by ANGLE_REACH are measured again with MAX_PROJ. A last block checks the concrete
 * stress curve against the plain power formula.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>

#include "rcdesign/axis_projection.h"
#include "rcdesign/band_area.h"
#include "rcdesign/bar_areas.h"
#include "rcdesign/materials.h"
#include "rcdesign/section_centroid.h"
#include "rcdesign/section_shapes.h"

namespace {

OUTLINE rectangle(float B, float H)
{
    OUTLINE o;
    SECT_DIMS dims;
    SECT_OUTLINE(SHAPE_RECT, B, H, dims, o);
    return o;
}

TEST(Projections, LeastAndGreatestAlongTheAxisDirection)
{
    const OUTLINE o = rectangle(400, 600);
    float v = 0;
    // At ψ = 0 the projection is x − d, so the sides x = 0 and x = 400 give −100 and 300.
    MIN_PROJ(0.0f, 100.0f, v, o);
    EXPECT_FLOAT_EQ(v, -100);
    MAX_PROJ(0.0f, 100.0f, v, o);
    EXPECT_FLOAT_EQ(v, 300);

    OUTLINE none;
    // An outline without points yields 100000 − d, here 99975: a huge positive minimum rather than
    // zero.
    MIN_PROJ(0.3f, 25.0f, v, none);
    EXPECT_FLOAT_EQ(v, 100000 - 25);
    // Every point on the negative side: D = −d.
    MAX_PROJ(std::numbers::pi_v<float>, 40.0f, v, o);
    EXPECT_FLOAT_EQ(v, -40);
}

TEST(AngleReach, StartEndAlreadyBeyondReturnsAtOnce)
{
    // 400 × 600 at d = 375: ψ = 0 reaches 25 beyond the axis.
    const OUTLINE o = rectangle(400, 600);
    float psi = -1;
    ANGLE_REACH(psi, 0.0f, 1.5f, 375.0f, o, 0);
    EXPECT_EQ(psi, 0.0f);
}

TEST(AngleReach, StopsWithinTheWantedReach)
{
    // d = 590: ψ = 0 reaches nowhere (400 − 590), ψ = π/2 reaches 10; the
    // upward search ends where the reach lies in [20, 21).
    const OUTLINE o = rectangle(400, 600);
    float psi = 0;
    ANGLE_REACH(psi, 0.0f, 1.2f, 590.0f, o, 0);
    float reach = 0;
    MAX_PROJ(psi, 590.0f, reach, o);
    EXPECT_GE(reach, 20.0f);
    EXPECT_LT(reach, 21.0f);

    // A last argument of 1 searches down from the upper end. Both ends fall short of 20, with
    // about 12 at 0.4 and 10 at π/2, while the diagonal of 721 reaches 131 near 0.98, so the stop
    // must lie between them.
    ANGLE_REACH(psi, 0.4f, std::numbers::pi_v<float> / 2, 590.0f, o, 1);
    MAX_PROJ(psi, 590.0f, reach, o);
    EXPECT_GE(reach, 20.0f);
    EXPECT_LT(reach, 21.0f);
}

TEST(AngleReach, NoAngleReachingEndsAtTheFarEnd)
{
    const OUTLINE o = rectangle(400, 600);
    float up = 0, down = 0;
    ANGLE_REACH(up, 0.0f, 1.0f, 5000.0f, o, 0);
    ANGLE_REACH(down, 0.0f, 1.0f, 5000.0f, o, 1);
    EXPECT_FLOAT_EQ(up, 1.0f);
    EXPECT_FLOAT_EQ(down, 0.0f);
    // A range that is not a number ends at once.
    ANGLE_REACH(up, NAN, 1.0f, 5000.0f, o, 0);
    EXPECT_TRUE(std::isnan(up));
}

TEST(StartBarAreas, FlangedShapesRaiseToATenMillimetreBar)
{
    float As = 200, A1 = 0, A2 = 0, A3 = 0;
    // Four bars sharing 200 would get 50 each, so they are raised to 78.5 and As is rewritten to 4
    // · 78.5 = 314. That is why As is set again before the next call.
    START_BAR_AREAS(As, SHAPE_T_INV, A1, A2, A3, 2, 1, 1, 0, 0);
    EXPECT_FLOAT_EQ(A1, 78.5f);
    EXPECT_FLOAT_EQ(A2, 78.5f);
    EXPECT_FLOAT_EQ(A3, 78.5f);
    EXPECT_FLOAT_EQ(As, 314.0f);

    As = 200;
    START_BAR_AREAS(As, SHAPE_T, A1, A2, A3, 4, 0, 0, 0, 0);
    EXPECT_EQ(A2, 0);
    EXPECT_EQ(A3, 0);
}

TEST(StartBarAreas, RectangleWeightsTheGroups)
{
    float As = 1000, A1 = 0, A2 = 0, A3 = 0;
    // The shares satisfy A1 · (4 + 0.5 · 2 + 0.25 · 2) = As, so A1 = 1000 / 5.5 and the groups add
    // up to As, which stays unchanged.
    START_BAR_AREAS(As, SHAPE_RECT, A1, A2, A3, 4, 2, 2, 0.5f, 0.25f);
    EXPECT_FLOAT_EQ(A1, 1000.0f / 5.5f);
    EXPECT_FLOAT_EQ(A2, A1 / 2);
    EXPECT_FLOAT_EQ(A3, A1 / 4);
    EXPECT_FLOAT_EQ(As, 1000);

    // No bars: nothing to share, no division.
    START_BAR_AREAS(As, SHAPE_RECT, A1, A2, A3, 0, 0, 0, 0.5f, 0.25f);
    EXPECT_EQ(A1, 0);
    START_BAR_AREAS(As, SHAPE_L_BR, A1, A2, A3, 0, 0, 0, 0, 0);
    EXPECT_EQ(A1, 0);
    EXPECT_FLOAT_EQ(As, 1000);
}

TEST(Centroids, BarsCountModularRatioTimes)
{
    auto bars = std::make_unique<BAR_LAYOUT>();
    bars->g1.count = 2;
    bars->g1.x[0] = 0, bars->g1.y[0] = 0;
    bars->g1.x[1] = 100, bars->g1.y[1] = 0;
    bars->g3.count = 1;
    bars->g3.x[0] = 100, bars->g3.y[0] = 100;
    float x = -1, y = -1;
    // Concrete 1000 at (50, 50); bars 10·(100, 100, 200).
    TRANSFORMED_CENTROID(*bars, 100, 0, 200, 50, 50, 1000, 10, x, y);
    EXPECT_FLOAT_EQ(x, (1000 * 50 + 1000 * 100 + 2000 * 100) / 5000.0f);
    EXPECT_FLOAT_EQ(y, (1000 * 50 + 2000 * 100) / 5000.0f);

    auto fibers = std::make_unique<FIBERS>();
    fibers->count = 1;
    // One fibre of 10 × 100 at (50, 50) replaces the concrete area of 1000, so the x of 70 found
    // above must come out again.
    fibers->x[0] = 50, fibers->y[0] = 50, fibers->w[0] = 10, fibers->h[0] = 100;
    FIBER_CENTROID(10, *fibers, *bars, 100, 0, 200, x, y);
    EXPECT_FLOAT_EQ(x, (1000 * 50 + 1000 * 100 + 2000 * 100) / 5000.0f);

    // No weight at all: left as it was.
    auto empty = std::make_unique<BAR_LAYOUT>();
    x = y = 7;
    TRANSFORMED_CENTROID(*empty, 0, 0, 0, 1, 1, 0, 10, x, y);
    EXPECT_EQ(x, 7);
}

TEST(BandArea, CentreChordAndBeyondTheCircle)
{
    float v = -1;
    // The band is empty at offset 0 and the whole area from the radius outward, whichever sign the
    // offset has.
    BAND_AREA(1000, 20, 0, v);
    EXPECT_NEAR(v, 0, 1e-4);
    BAND_AREA(1000, 20, 25, v);
    EXPECT_EQ(v, 1000);
    BAND_AREA(1000, 20, -20, v);
    EXPECT_EQ(v, 1000);
    // r = 0: the whole area, no division.
    BAND_AREA(1000, 0, 0, v);
    EXPECT_EQ(v, 1000);
}

}  // namespace

namespace {

TEST(ConcreteCurve, SquareExponentAgreesWithThePower)
{
    // The fibre sums' fast square gives the power's value along the curve.
    for (float eps = 0.0f; eps < 0.002f; eps += 0.0000137f) {
        const float r = 1.0f - eps / 0.002f;
        EXPECT_FLOAT_EQ(SIGMA_C(14.3f, 2.0f, 0.002f, eps),
                        14.3f * (1.0f - std::pow(r, 2.0f)))
            << eps;
    }
}

}  // namespace
