#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "rcdesign/axis_projection.h"
#include "rcdesign/fiber_forces.h"
#include "rcdesign/fiber_mesh.h"

namespace {

constexpr float kHalfPi = std::numbers::pi_v<float> / 2.0f;

struct Cell {
    float e, Ac, At, x, y;
};

Cell compress_sc(float x0, float y0, float w, float h, float s, float c, float d)
{
    Cell r{};
    CELL_COMPRESSION(x0, y0, w, h, s, c, d, r.e, r.Ac, r.At, r.x, r.y);
    return r;
}

Cell compress(float x0, float y0, float w, float h, float psi, float d)
{
    return compress_sc(x0, y0, w, h, std::sin(psi), std::cos(psi), d);
}

// Horizontal axis y = d, compressed above, with the exact sine and cosine
// that the force sum snaps to.
Cell compress_above(float x0, float y0, float w, float h, float d)
{
    return compress_sc(x0, y0, w, h, 1.0f, 0.0f, d);
}

TEST(FiberCell, SidesOfTheAxis)
{
    // 50 × 50 fibre centred at (25, 25); horizontal axes (ψ = π/2) at y = d.
    const Cell whole = compress_above(25, 25, 50, 50, -10);
    EXPECT_FLOAT_EQ(whole.Ac, 2500);
    EXPECT_FLOAT_EQ(whole.At, 0);
    EXPECT_NEAR(whole.e, 35, 1e-4);

    const Cell none = compress_above(25, 25, 50, 50, 60);
    EXPECT_FLOAT_EQ(none.Ac, 0);
    EXPECT_FLOAT_EQ(none.At, 2500);

    // Farthest corner 0.1 beyond the axis: not cut, uncompressed.
    const Cell sliver = compress_above(25, 25, 50, 50, 49.9f);
    EXPECT_FLOAT_EQ(sliver.Ac, 0);
    EXPECT_FLOAT_EQ(sliver.At, 2500);
}

TEST(FiberCell, NearestCornerOnTheAxisIsWholeCompressed)
{
    // The axis along the fibre's lower edge: the whole fibre lies on the
    // compressed side and counts fully.
    const Cell c = compress_above(25, 75, 50, 50, 50);
    EXPECT_FLOAT_EQ(c.Ac, 2500);
    EXPECT_FLOAT_EQ(c.At, 0);
    EXPECT_FLOAT_EQ(c.y, 75);
}

TEST(FiberCell, AxisParallelCuts)
{
    // Axis y = 40 through the fibre [0, 50] × [0, 50].
    const Cell cx = compress_above(25, 25, 50, 50, 40);
    EXPECT_NEAR(cx.Ac, 500, 1e-3);
    EXPECT_NEAR(cx.At, 2000, 1e-3);
    EXPECT_NEAR(cx.y, 45, 1e-4);
    EXPECT_NEAR(cx.x, 25, 1e-4);
    EXPECT_NEAR(cx.e, 5, 1e-4);

    // Axis x = 10 (ψ = 0): compressed part [10, 50] × [0, 50].
    const Cell cy = compress(25, 25, 50, 50, 0.0f, 10);
    EXPECT_NEAR(cy.Ac, 2000, 1e-3);
    EXPECT_NEAR(cy.At, 500, 1e-3);
    EXPECT_NEAR(cy.x, 30, 1e-4);
    EXPECT_NEAR(cy.e, 20, 1e-4);
}

TEST(FiberCell, ObliqueCutIsTheClippedPolygon)
{
    // ψ = π/4 through the fibre [0, 50]²: the axis x + y = 70 leaves the
    // corner triangle (20, 50), (50, 20), (50, 50) compressed.
    const float psi = std::numbers::pi_v<float> / 4.0f;
    const float d = 70.0f * std::cos(psi);
    const Cell c = compress(25, 25, 50, 50, psi, d);
    EXPECT_NEAR(c.Ac, 450, 0.01);
    EXPECT_NEAR(c.At, 2050, 0.01);
    EXPECT_NEAR(c.x, 40, 1e-3);
    EXPECT_NEAR(c.y, 40, 1e-3);
    EXPECT_NEAR(c.e, (80.0f - 70.0f) * std::cos(psi), 1e-3);

    // The same cut seen from a fibre far from the origin keeps its precision.
    const Cell far = compress(10025, 10025, 50, 50, psi, d + 20000.0f * std::cos(psi));
    EXPECT_NEAR(far.Ac, 450, 0.5);
    EXPECT_NEAR(far.x - 10000, 40, 0.05);
}

TEST(FiberCell, CrossingBesideAFarCornerIsTakenAsTheCorner)
{
    // A steep axis through (0.03, 0) and (0.01, 50) of the fibre [0, 50]²,
    // compressed to the right.  The crossing with the bottom edge, away from
    // the most compressed corner (50, 50), lies within 0.05 of (0, 0) and is
    // taken as that corner: the area is 2500 − 0.25, not the exact 2499.
    const float len = std::sqrt(50.0f * 50.0f + 0.02f * 0.02f);
    const float c = 50.0f / len;
    const float s = 0.02f / len;
    const Cell cell = compress_sc(25, 25, 50, 50, s, c, 0.03f * c);
    EXPECT_NEAR(cell.Ac, 2499.75, 0.01);

    // The crossing on an edge beside that corner stays where it is.
    const float psi = std::numbers::pi_v<float> / 4.0f;
    const Cell corner = compress(25, 25, 50, 50, psi, 50.02f * std::cos(psi));
    EXPECT_NEAR(corner.Ac, 49.98 * 49.98 / 2, 0.01);
}

TEST(PolyArea, EitherOrientation)
{
    float x[5] = {0, 1, 1, 0};
    float y[5] = {0, 0, 1, 1};
    float area = 0, xc = 0, yc = 0;
    POLY_AREA(x, y, 4, area, xc, yc);
    EXPECT_FLOAT_EQ(area, 1);
    EXPECT_FLOAT_EQ(xc, 0.5f);
    EXPECT_FLOAT_EQ(yc, 0.5f);

    float xr[5] = {0, 0, 1, 1};
    float yr[5] = {0, 1, 1, 0};
    POLY_AREA(xr, yr, 4, area, xc, yc);
    EXPECT_FLOAT_EQ(area, 1);
    EXPECT_FLOAT_EQ(xc, 0.5f);
    EXPECT_FLOAT_EQ(yc, 0.5f);
}

// A rectangle 400 × 600 with four corner bars at 35 mm cover.
struct Rectangle {
    Rectangle()
    {
        SECT_DIMS dims;
        FIBER_MESH(SHAPE_RECT, 400.0f, 600.0f, dims, *fibers, outline);
        const float xs[] = {35, 365, 35, 365};
        const float ys[] = {35, 35, 565, 565};
        for (int k = 0; k < 4; ++k) {
            bars->g1.x[k] = xs[k];
            bars->g1.y[k] = ys[k];
        }
        bars->g1.count = 4;
    }
    std::unique_ptr<FIBERS> fibers = std::make_unique<FIBERS>();
    std::unique_ptr<BAR_LAYOUT> bars = std::make_unique<BAR_LAYOUT>();
    OUTLINE outline;
};

struct Forces {
    float N, Mx, My;
};

Forces forces(const Rectangle& r, float d, float psi, float D, const FIBER_MATERIAL& mat,
              float bar_area)
{
    Forces f{};
    const BAR_AREAS_KN a{bar_area * 0.001f, 0, 0};
    AXIS_FORCES(d, psi, D, mat, 200.0f, 300.0f, a, *r.fibers, *r.bars, 240000.0f, f.N, f.Mx, f.My);
    return f;
}

// The whole compressed zone on the plateau of the concrete curve: a
// uniform stress block.
FIBER_MATERIAL plateau()
{
    FIBER_MATERIAL m;
    m.fc = 14.3f;
    m.fy = 360.0f;
    m.n = 2.0f;
    m.eps0 = 1e-9f;
    m.epscu = 0.0033f;
    m.Es = 200000.0f;
    return m;
}

TEST(AxisForces, HorizontalAxisGivesTheStressBlockAndYieldedBars)
{
    // Axis y = 300, zone depth 300: block 400 × 300 at fc, resultant at
    // y = 450; top bars at strain 0.0029 (yielded, +360), bottom bars −360.
    const Rectangle r;
    const float bar = 490.9f;
    const Forces f = forces(r, 300.0f, kHalfPi, 300.0f, plateau(), bar);
    const double block = 14.3 * 400 * 300 * 0.001;              // kN
    const double steel = 360.0 * bar * 0.001;                   // kN per bar
    EXPECT_NEAR(f.N, block, block * 1e-4);
    const double my = block * 150 * 0.001 + 4 * steel * 265 * 0.001;  // kN·m
    EXPECT_NEAR(f.My, my, my * 1e-4);
    EXPECT_NEAR(f.Mx, 0.0, 1e-2);
}

TEST(AxisForces, DiagonalAxisGivesTheTriangularBlock)
{
    // 400 × 400 square, axis through (0, 400) and (400, 0): the compressed
    // triangle of area 80000 with its centroid at (266.7, 266.7).
    SECT_DIMS dims;
    auto fibers = std::make_unique<FIBERS>();
    auto bars = std::make_unique<BAR_LAYOUT>();
    OUTLINE outline;
    FIBER_MESH(SHAPE_RECT, 400.0f, 400.0f, dims, *fibers, outline);
    const float psi = std::numbers::pi_v<float> / 4.0f;
    const float d = 400.0f * std::cos(psi);
    float D = 0;
    MAX_PROJ(psi, d, D, outline);
    EXPECT_NEAR(D, 400.0 * std::cos(std::numbers::pi / 4), 1e-3);

    Forces f{};
    AXIS_FORCES(d, psi, D, plateau(), 200.0f, 200.0f, BAR_AREAS_KN{}, *fibers, *bars, 160000.0f,
                f.N, f.Mx, f.My);
    const double N = 14.3 * 80000 * 0.001;
    EXPECT_NEAR(f.N, N, N * 1e-3);
    EXPECT_NEAR(f.Mx, N * (800.0 / 3 - 200) * 0.001, 0.01);
    EXPECT_NEAR(f.My, N * (800.0 / 3 - 200) * 0.001, 0.01);
}

TEST(AxisForces, ParabolicBlockMatchesTheIntegral)
{
    // ε0 = 0.002, εcu = 0.0033, zone depth x = 300: the parabola up to
    // t0 = x·ε0/εcu from the axis, the plateau beyond.
    const Rectangle r;
    FIBER_MATERIAL m = plateau();
    m.eps0 = 0.002f;
    const Forces f = forces(r, 300.0f, kHalfPi, 300.0f, m, 0.0f);
    const double x = 300, t0 = x * 0.002 / 0.0033, b = 400, fc = 14.3;
    const double N = fc * b * (2.0 / 3.0 * t0 + x - t0) * 0.001;
    const double S = fc * b * (5.0 / 12.0 * t0 * t0 + (x * x - t0 * t0) / 2.0) * 0.001;  // about the axis
    // Within the error of the 50 mm rows' midpoint strains.
    EXPECT_NEAR(f.N, N, N * 0.01);
    EXPECT_NEAR(f.My, S * 0.001, S * 0.001 * 0.01);  // the axis passes through the centroid
}

TEST(AxisForces, BarsOnTheAxisCarryNothingAndYieldBeyondFy)
{
    auto fibers = std::make_unique<FIBERS>();
    auto bars = std::make_unique<BAR_LAYOUT>();
    bars->g2.count = 3;
    const float ys[] = {100.0f, 110.0f, 0.0f};  // on the axis, 10 beyond it, 100 behind it
    for (int k = 0; k < 3; ++k) bars->g2.x[k] = 0, bars->g2.y[k] = ys[k];
    Forces f{};
    FIBER_MATERIAL m = plateau();
    // Zone depth 100: strain 0.00033 at 10 beyond (66 N/mm²), −0.0033 behind
    // (yielded, −360).
    AXIS_FORCES(100.0f, kHalfPi, 100.0f, m, 0.0f, 0.0f, BAR_AREAS_KN{0, 1.0f, 0}, *fibers, *bars,
                0.0f, f.N, f.Mx, f.My);
    EXPECT_NEAR(f.N, 66.0 - 360.0, 1e-3);
    EXPECT_NEAR(f.My, (66.0 * 110) * 0.001, 1e-4);
}

TEST(AxisForces, AnglesWithinTheSnapAreAxisParallel)
{
    const Rectangle r;
    const FIBER_MATERIAL m = plateau();
    const Forces exact = forces(r, 150.0f, 0.0f, 250.0f, m, 300.0f);
    const Forces near = forces(r, 150.0f, 0.00005f, 250.0f, m, 300.0f);
    EXPECT_EQ(exact.N, near.N);
    EXPECT_EQ(exact.Mx, near.Mx);
    EXPECT_EQ(exact.My, near.My);

    const Forces top = forces(r, 300.0f, kHalfPi, 300.0f, m, 300.0f);
    const Forces top_near = forces(r, 300.0f, kHalfPi - 0.00005f, 300.0f, m, 300.0f);
    EXPECT_EQ(top.N, top_near.N);
    EXPECT_EQ(top.My, top_near.My);
}

TEST(AxisForces, NoZoneDepthLeavesEveryBarYieldedInTension)
{
    const Rectangle r;
    for (const float D : {0.0f, -50.0f}) {
        const Forces f = forces(r, 700.0f, kHalfPi, D, plateau(), 100.0f);
        EXPECT_NEAR(f.N, -4 * 36.0, 1e-3) << D;
        EXPECT_TRUE(std::isfinite(f.Mx) && std::isfinite(f.My));
    }
}

struct ReductionCase {
    float phi;
    float fy;
    float ratio;    // N before reduction over 0.1·fc·A·0.001/max(φ, 0.7)
    double factor;  // expected reduction
};

class StrengthReduction : public ::testing::TestWithParam<ReductionCase> {};

TEST_P(StrengthReduction, ScalesForceAndMomentsAlike)
{
    // One bar, yielded in compression or tension, and no concrete.
    const ReductionCase& c = GetParam();
    auto fibers = std::make_unique<FIBERS>();
    auto bars = std::make_unique<BAR_LAYOUT>();
    bars->g1.count = 1;
    bars->g1.x[0] = 100.0f;
    bars->g1.y[0] = c.ratio > 0 ? 200.0f : 0.0f;
    FIBER_MATERIAL m = plateau();
    m.fc = 20.0f;
    m.fy = c.fy;
    m.phi = c.phi;
    const float N0 = (c.ratio > 0 ? 1.0f : -1.0f) * c.fy * 1.0f;  // a = 1.0 (1000 mm²)
    const float phi0 = std::max(c.phi, 0.7f);
    // Gross area chosen so that N0 = ratio · Plim.
    const float A = c.ratio != 0 ? std::fabs(N0) / std::fabs(c.ratio) * phi0 / (0.1f * m.fc * 0.001f)
                                 : 1.0f;
    Forces f{};
    AXIS_FORCES(100.0f, kHalfPi, 100.0f, m, 0.0f, 0.0f, BAR_AREAS_KN{1.0f, 0, 0}, *fibers, *bars,
                A, f.N, f.Mx, f.My);
    EXPECT_NEAR(f.N, N0 * c.factor, std::fabs(N0) * 1e-5);
    EXPECT_NEAR(f.Mx, N0 * c.factor * 100 * 0.001, std::fabs(N0) * 1e-6);
    EXPECT_NEAR(f.My, N0 * c.factor * bars->g1.y[0] * 0.001, std::fabs(N0) * 1e-6);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StrengthReduction,
    ::testing::Values(ReductionCase{1.0f, 400, 0.5f, 1.0},     // 1.0: no reduction
                      ReductionCase{0.0f, 400, 0.5f, 1.0},     // outside (0, 1)
                      ReductionCase{0.75f, 400, 0.5f, 0.825},  // half way up to 0.9
                      ReductionCase{0.6f, 400, 2.0f, 0.7},     // raised to 0.7, above Plim
                      ReductionCase{0.6f, 400, 0.5f, 0.8},     // from 0.7 half way up
                      ReductionCase{0.75f, 500, 0.5f, 0.75},   // strong bars keep φ0
                      ReductionCase{0.75f, 500, -0.5f, 0.9},   // tension: 0.9
                      ReductionCase{0.75f, 400, -0.5f, 0.9}));

}  // namespace
