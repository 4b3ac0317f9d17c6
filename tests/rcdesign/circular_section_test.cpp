#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "design_fixtures.h"
#include "rcdesign/circular_section.h"

namespace {

constexpr double kFc30 = 0.88 * 0.76 * 30 / 1.4;  // 14.3314

TEST(CircularSection, CompressionWithMoment)
{
    // D 800, as 60, l0 8000, N 2000 kN, M 600 kN·m.  By hand: ei = 326.67,
    // η = 1.16181, Md = 7.5905e8 N·mm, n = N/C = 0.27763; solving both
    // equilibrium equations gives α = 0.39098 and As = 3944.4 (ρ 0.785 %).
    const SectionInput in = gbCircle(800, 60, 2000, 600, 8000);
    SectionResult out;
    float alpha = -1.0f;
    ASSERT_TRUE(CIRC_SECT(in, out, alpha));
    expectClose(alpha, 0.39098, 2e-3);
    expectClose(out.eta, 1.16181, 1e-4);
    expectClose(out.AsFace, 3944.4 / 2, 5e-3);
    expectClose(out.rho, 3944.4 / (3.1416 * 400 * 400), 5e-3);
    expectClose(out.fc, kFc30);
    expectClose(out.fcUsed, kFc30);
    expectClose(out.rhoMax, 0.05);
    expectClose(out.AsMin, 0.006 * 3.1416 * 400 * 400);
    expectClose(out.muN, 2.0e6 / (kFc30 * 3.1416 * 400 * 400));
    expectClose(out.phi, 1 / (1 + 0.002 * (8000 / 692.82 - 8) * (8000 / 692.82 - 8)), 1e-4);
    EXPECT_EQ(out.AsAxial, 0.0f);
}

TEST(CircularSection, ClosedFormNearFiveTwelfths)
{
    // N = 2428.4 kN puts n = N/C within 0.0003 of α(1 − sin 2πα/(2πα)) at
    // α = 5/12 (0.33709): As = (Md − (2/3)·C·r·sin³(1.309)/π)/(fy·rs·2·sin(1.309)/π)
    // with η = 1.14843, Md = 9.9312e8: As = 7047.5.
    const SectionInput in = gbCircle(800, 60, 2428.4f, 800, 8000);
    SectionResult out;
    float alpha = 0.0f;
    ASSERT_TRUE(CIRC_SECT(in, out, alpha));
    EXPECT_FLOAT_EQ(alpha, 5.0f / 12.0f);
    expectClose(out.eta, 1.14843, 1e-4);
    expectClose(out.AsFace, 7047.5 / 2, 2e-3);
}

TEST(CircularSection, HighAxialForceSearchesAboveFiveTwelfths)
{
    // N 6000 kN, M 500 kN·m: n = 0.8329 lies above the closed-form value, so
    // the search runs over [0.41666767, 1]; both equations give α = 0.58629
    // and As = 7761.5.
    const SectionInput in = gbCircle(800, 60, 6000, 500, 8000);
    SectionResult out;
    float alpha = 0.0f;
    ASSERT_TRUE(CIRC_SECT(in, out, alpha));
    expectClose(alpha, 0.58629, 2e-3);
    expectClose(out.AsFace, 7761.5 / 2, 5e-3);
}

TEST(CircularSection, TensionWithMoment)
{
    // D 600, as 50, N −500 kN, M 200 kN·m: the interaction Nd/T + Md/Mu = 1
    // with T = fy·As gives α = 0.28839 and As = 4697.6.
    const SectionInput in = gbCircle(600, 50, -500, 200, 6000);
    SectionResult out;
    float alpha = -1.0f;
    ASSERT_TRUE(CIRC_SECT(in, out, alpha));
    expectClose(alpha, 0.28839, 2e-3);
    expectClose(out.AsFace, 4697.6 / 2, 5e-3);
}

TEST(CircularSection, PureTensionAndPureCompression)
{
    SectionResult out;
    float alpha = -1.0f;
    // Pure tension of a seismic row: γRE 0.85 and the factor 0.85/0.75;
    // As = 500e3·0.85·(0.85/0.75)/min(360·1.0, 300).
    SectionInput in = gbCircle(600, 50, -500, 0, 6000);
    in.fy = 360.0f;
    in.grade = 2;
    in.combination = combination_kind::seismic;
    ASSERT_TRUE(CIRC_SECT(in, out, alpha));
    expectClose(out.AsFace, 500e3 * 0.85 * (0.85 / 0.75) / 300 / 2);
    EXPECT_EQ(out.AsAxial, 0.0f);
    EXPECT_EQ(alpha, 0.0f);

    // A moment of at most 0.1 N·mm: the axial steel alone.
    in = gbCircle(500, 50, 4000, 1.0e-7f, 6000);
    ASSERT_TRUE(CIRC_SECT(in, out, alpha));
    EXPECT_GT(out.AsAxial, 0.0f);
    EXPECT_EQ(out.AsFace, out.AsAxial / 2);
    EXPECT_EQ(alpha, 0.0f);
}

TEST(CircularSection, ConcreteAloneCarriesASmallMoment)
{
    const SectionInput in = gbCircle(800, 60, 2000, 20, 4000);
    SectionResult out;
    float alpha = -1.0f;
    ASSERT_TRUE(CIRC_SECT(in, out, alpha));
    EXPECT_EQ(alpha, 0.0f);
    EXPECT_EQ(out.AsFace, 0.0f);
}

TEST(CircularSection, ZeroAxialForce)
{
    // N = 0, M > 0: Nd is taken as 1e-8 N; bending alone needs steel.
    const SectionInput in = gbCircle(800, 60, 0, 300, 8000);
    SectionResult out;
    float alpha = -1.0f;
    ASSERT_TRUE(CIRC_SECT(in, out, alpha));
    expectFinite(out);
    EXPECT_GT(alpha, 0.0f);
    EXPECT_GT(out.AsFace, 1000.0f);
}

// A pile under 300 mm reports 0.8·fc and designs with it: D 280, as 40,
// N 200 kN, M 30 kN·m.  The angle and steel it returns satisfy the axial
// equation N = α·α1·fc′·A·(1 - sin 2πα/(2πα)) + (α - αt)·fy·As with
// fc′ = 0.8·fc (α1 = 1 for C30), and not with the full fc.
TEST(CircularSection, SmallPileDesignsWithTheReducedStrengthItReports)
{
    SectionInput in = gbCircle(280, 40, 200, 30, 3000);
    SectionResult out;
    float alpha = 0.0f;
    ASSERT_TRUE(CIRC_SECT(in, out, alpha));
    expectClose(out.fc, kFc30);
    expectClose(out.fcUsed, 0.8 * kFc30);
    ASSERT_GT(alpha, 0.0f);
    const double pi = 3.14159265, A = 3.1416 * 140 * 140, As = 2.0 * out.AsFace;
    const double at = alpha > 0.625 ? 0.0 : 1.25 - 2.0 * alpha;
    const auto axial = [&](double fc) {
        return alpha * fc * A * (1 - std::sin(2 * pi * alpha) / (2 * pi * alpha)) + (alpha - at) * 300.0 * As;
    };
    EXPECT_NEAR(axial(0.8 * kFc30), 200e3, 200e3 * 2e-3);
    EXPECT_GT(std::abs(axial(kFc30) - 200e3), 200e3 * 0.05);
    // The axial-compression ratio is taken with the strength designed with.
    expectClose(out.muN, 200e3 / (0.8 * kFc30 * A));
}

// Under a seismic combination the ratio is N/(fc·A), as the rectangle's,
// not multiplied by γRE: D 600, N 1500 kN, grade 2, γRE 0.8.
TEST(CircularSection, SeismicAxialRatioIsThatOfTheForce)
{
    SectionInput in = gbCircle(600, 50, 1500, 100, 3000);
    in.grade = 2;
    in.combination = combination_kind::seismic;
    SectionResult circle;
    float alpha = 0.0f;
    ASSERT_TRUE(CIRC_SECT(in, circle, alpha));
    expectClose(circle.gammaRE, 0.8);
    expectClose(circle.muN, 1500e3 / (kFc30 * 3.1416 * 300 * 300));
}

TEST(CircularSection, AmplifiedStrengthsKeepTheLimitsOfTheBars)
{
    SectionInput in = gbCircle(800, 60, 2000, 600, 8000);
    in.combination = combination_kind::amplified;
    in.fy = 360.0f;
    SectionResult out;
    float alpha = 0.0f;
    ASSERT_TRUE(CIRC_SECT(in, out, alpha));
    expectClose(out.fc, 1.2 * kFc30);
    // The ratio limits see fy 360 (ρmin 0.006 − 0.001), not 457.2.
    expectClose(out.AsMin, 0.005 * 3.1416 * 400 * 400);
}

TEST(CircularSection, NoAngleWorksIsAFailureWithoutStaleSteel)
{
    SectionResult out;
    float alpha = 0.0f;
    ASSERT_TRUE(CIRC_SECT(gbCircle(800, 60, 2000, 600, 8000), out, alpha));
    ASSERT_GT(out.AsFace, 0.0f);
    // A moment that even 8 % of steel cannot carry.
    EXPECT_FALSE(CIRC_SECT(gbCircle(300, 40, 100, 400, 3000), out, alpha));
    EXPECT_EQ(out.AsFace, 0.0f);
    EXPECT_EQ(out.rho, 0.0f);
    EXPECT_EQ(out.AsAxial, 0.0f);
    expectFinite(out);
}

TEST(CircularSection, TensionSteelIsNotCappedByTheLargestRatio)
{
    // In tension the bar force grows without bound towards α = 5/12, so a
    // huge moment is still designed; the ratio shows it above ρmax.
    SectionResult out;
    float alpha = 0.0f;
    ASSERT_TRUE(CIRC_SECT(gbCircle(600, 50, -500, 5000, 6000), out, alpha));
    EXPECT_GT(out.rho, out.rhoMax);
    EXPECT_LT(alpha, 5.0f / 12.0f);
    expectFinite(out);
}

TEST(CircularSection, TheCallersDiameterIsKept)
{
    const SectionInput in = gbCircle(800, 60, 2000, 600, 8000);
    SectionResult out;
    float alpha = 0.0f;
    CIRC_SECT(in, out, alpha);
    EXPECT_EQ(in.section.b, 800.0f);
}

TEST(CircularResidual, ClosedFormAngleAndTensionMarks)
{
    const float C = 7.2e6f, r = 400.0f, rs = 340.0f;
    // At α = 0.3 in compression: F = (Mc + (Nd − Nc)/d·rs·k)/Md − 1.
    const double pi = 3.14159265358979;
    const double a = 0.3, at = 1.25 - 2 * a, d = a - at;
    const double Nc = a * (1 - std::sin(2 * pi * a) / (2 * pi * a)) * C;
    const double Mc = 2.0 / 3 * C * r * std::pow(std::sin(pi * a), 3) / pi;
    const double k = (std::sin(pi * a) + std::sin(pi * at)) / pi;
    const double expected = (Mc + (2e6 - Nc) / d * rs * k) / 7.6e8 - 1;
    expectClose(CIRC_RESID(0.3f, C, r, rs, 2e6f, 7.6e8f, 2e6f), expected, 1e-4);
    // In tension a tiny angle has no capacity, and a moment above the
    // capacity is marked too.
    EXPECT_EQ(CIRC_RESID(1.0e-10f, C, r, rs, 5e5f, 2e8f, -5e5f), 7.0f);
    EXPECT_EQ(CIRC_RESID(0.05f, C, r, rs, 5e5f, 1e12f, -5e5f), 7.0f);
}

}  // namespace
