// PILESPXS, PILFREE and the deformation factor: the head coefficients against
// the pile code's table for a long pile and against the formulas evaluated on
// an independently solved series, for several reduced lengths and each
// bottom condition; the free-tip conditions; the calculation width and m = 0.
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "geology/pile/head_coefficients.h"
#include "plothost/host_cell.h"
#include "plothost/plothost.h"
#include "shared/cjsmethod.h"
#include "support/recording_host.h"

namespace {

// The series functions A to D (rows) and their derivatives (columns) at z,
// from a Runge-Kutta solution of y'''' = -z y (see series_test.cpp).
std::array<std::array<double, 4>, 4> functions_at(double z_end)
{
    std::array<std::array<double, 4>, 4> out{};
    for (int row = 0; row < 4; ++row) {
        std::array<double, 4> y{};
        y[static_cast<std::size_t>(row)] = 1.0;
        const auto f = [](double z, const std::array<double, 4>& s) {
            return std::array<double, 4>{s[1], s[2], s[3], -z * s[0]};
        };
        const int steps = 4000;
        const double h = z_end / steps;
        double z = 0.0;
        for (int n = 0; n < steps; ++n) {
            const auto k1 = f(z, y);
            std::array<double, 4> t{};
            for (int i = 0; i < 4; ++i) t[i] = y[i] + h / 2 * k1[i];
            const auto k2 = f(z + h / 2, t);
            for (int i = 0; i < 4; ++i) t[i] = y[i] + h / 2 * k2[i];
            const auto k3 = f(z + h / 2, t);
            for (int i = 0; i < 4; ++i) t[i] = y[i] + h * k3[i];
            const auto k4 = f(z + h, t);
            for (int i = 0; i < 4; ++i) y[i] += h / 6 * (k1[i] + 2 * k2[i] + 2 * k3[i] + k4[i]);
            z += h;
        }
        out[static_cast<std::size_t>(row)] = y;
    }
    return out;
}

struct Head {
    float kh = 0, hh = 0, mh = 0, hm = 0, mm = 0;
};

constexpr float kAlpha = 0.5f, kEI = 1000.0f, kM0 = 40.0f, kD = 0.8f;

Head head(int ic, float ah)
{
    Head r;
    EXPECT_TRUE(PILESPXS(ic, kAlpha, kM0, kEI, kD, ah / kAlpha, r.kh, r.hh, r.mh, r.hm, r.mm));
    return r;
}

TEST(HeadCoefficients, TipInSoilMatchesThePileCodeTable)
{
    // The pile code's coefficients of a pile whose tip rests in soil, kh = 0:
    // dHH a^3 EI, dMH a^2 EI and dMM a EI at alpha h = 3.0 and 3.5; at 4.0
    // (and beyond, taken at 4.0) dHH and dMM are 2.441 and 1.751.
    struct Row {
        float ah, hh, mh, mm;
    };
    for (const Row& w : {Row{3.0f, 2.727f, 1.758f, 1.818f}, Row{3.5f, 2.502f, 1.641f, 1.757f},
                         Row{4.0f, 2.441f, 0.0f, 1.751f}, Row{6.0f, 2.441f, 0.0f, 1.751f}}) {
        SCOPED_TRACE(w.ah);
        const Head r = head(tip::kInSoil, w.ah);
        EXPECT_EQ(r.kh, 0.0f);
        EXPECT_NEAR(r.hh * kAlpha * kAlpha * kAlpha * kEI, w.hh, 0.001f);
        if (w.mh != 0.0f) {
            EXPECT_NEAR(r.mh * kAlpha * kAlpha * kEI, w.mh, 0.001f);
        }
        EXPECT_NEAR(r.mm * kAlpha * kEI, w.mm, 0.001f);
        EXPECT_EQ(r.hm, r.mh);
    }
}

TEST(HeadCoefficients, EachBottomConditionAgainstTheSolvedSeries)
{
    const double i0 = 3.1415925 * std::pow(kD, 4) / 64;
    for (const int ic : {tip::kInSoil, tip::kOnRock, tip::kInRock}) {
        for (const float ah : {1.5f, 2.0f, 2.5f, 3.0f, 3.5f, 4.0f}) {
            SCOPED_TRACE(testing::Message() << "ic " << ic << " alpha h " << ah);
            const auto f = functions_at(ah);
            const auto& A = f[0];
            const auto& B = f[1];
            const auto& C = f[2];
            const auto& D = f[3];
            // Columns 0 to 3 are the function and its derivatives (1 to 4 in
            // the formulas).
            double hh = 0, mh = 0, mm = 0, kh = 0;
            if (ic == tip::kInRock) {
                const double n = A[1] * B[0] - A[0] * B[1];
                hh = (B[1] * D[0] - B[0] * D[1]) / n;
                mh = (A[1] * D[0] - A[0] * D[1]) / n;
                mm = (A[1] * C[0] - A[0] * C[1]) / n;
            } else {
                const bool long_pile = ic == tip::kInSoil ? ah > 2.5f : ah > 3.5f;
                kh = long_pile ? 0.0 : kM0 * (ah / kAlpha) * i0 / kEI / kAlpha;
                const auto x = [](const std::array<double, 4>& p, const std::array<double, 4>& q, int i, int j) {
                    return p[i] * q[j] - p[j] * q[i];
                };
                const double n = x(A, B, 1, 3) * kh + x(A, B, 2, 3);
                hh = (x(B, D, 1, 3) * kh + x(B, D, 2, 3)) / n;
                mh = (x(A, D, 1, 3) * kh + x(A, D, 2, 3)) / n;
                mm = (x(A, C, 1, 3) * kh + x(A, C, 2, 3)) / n;
            }
            const Head r = head(ic, ah);
            EXPECT_NEAR(r.kh, kh, 1e-6 * (1 + kh));
            const double a = kAlpha;
            EXPECT_NEAR(r.hh, hh / (kEI * a * a * a), 2e-5 * std::abs(hh / (kEI * a * a * a)));
            EXPECT_NEAR(r.mh, mh / (kEI * a * a), 2e-5 * std::abs(mh / (kEI * a * a)));
            EXPECT_NEAR(r.mm, mm / (kEI * a), 2e-5 * std::abs(mm / (kEI * a)));
        }
    }
}

TEST(HeadCoefficients, TipRotationStiffnessOnlyForShortPiles)
{
    // kh = m0 h I0 / (EI alpha): alpha h = 3.0 (h = 6 m) counts for a tip on
    // rock, not for a tip in soil.
    const float kh = kM0 * 6.0f * (3.1415925f * kD * kD * kD * kD / 64) / kEI / kAlpha;
    EXPECT_EQ(head(tip::kInSoil, 3.0f).kh, 0.0f);
    EXPECT_NEAR(head(tip::kOnRock, 3.0f).kh, kh, 1e-7f);
    EXPECT_EQ(head(tip::kOnRock, 3.6f).kh, 0.0f);
    // An embedded tip is stiffer than a free one: smaller head displacement.
    EXPECT_LT(head(tip::kInRock, 2.0f).hh, head(tip::kInSoil, 2.0f).hh);
}

TEST(HeadCoefficients, UnknownConditionScalesWhatItWasGiven)
{
    float kh = 9, hh = 8, mh = 4, hm = 0, mm = 2;
    ASSERT_TRUE(PILESPXS(7, 2.0f, kM0, 1.0f, kD, 3.0f, kh, hh, mh, hm, mm));
    EXPECT_EQ(kh, 9.0f);
    EXPECT_EQ(hh, 1.0f);  // 8 / 2^3
    EXPECT_EQ(mh, 1.0f);  // 4 / 2^2
    EXPECT_EQ(hm, 1.0f);
    EXPECT_EQ(mm, 1.0f);  // 2 / 2
    // No stiffness: nothing written.
    EXPECT_FALSE(PILESPXS(1, 0.0f, kM0, kEI, kD, 3.0f, kh, hh, mh, hm, mm));
    EXPECT_EQ(hh, 1.0f);
}

TEST(HeadCoefficients, FreeTipHasNoMomentAndNoShearAtTheTip)
{
    // At the tip the combined functions' second and third derivatives are
    // (0,0), (0,0), (0,1), (1,0), (0,0), (0,0) for rows 1 to 6.
    const float tip_depth = 2.2f;
    PILFREE(tip_depth, 0);
    PILFREE(tip_depth, 1);
    const float want3[6] = {0, 0, 0, 1, 0, 0};
    const float want4[6] = {0, 0, 1, 0, 0, 0};
    for (int r = 0; r < 6; ++r) {
        EXPECT_NEAR(CPILEFREE.FREECOEF[2][r], want3[r], 1e-5f) << "row " << r + 1;
        EXPECT_NEAR(CPILEFREE.FREECOEF[3][r], want4[r], 1e-5f) << "row " << r + 1;
    }
    // At the head the displacement row starts from K1 (A = 1, B = D = 0).
    PILFREE(0.0f, 1);
    EXPECT_FLOAT_EQ(CPILEFREE.FREECOEF[0][0], CPILEFREE.FREEK[0]);
    EXPECT_FLOAT_EQ(CPILEFREE.FREECOEF[1][0], CPILEFREE.FREEK[1]);
}

TEST(DeformationFactor, CalculationWidthOfRoundAndSquarePiles)
{
    EXPECT_FLOAT_EQ(calculation_width(0.8f), 0.9f * 1.7f);   // 0.9 (1.5 d + 0.5)
    EXPECT_FLOAT_EQ(calculation_width(1.2f), 0.9f * 2.2f);   // 0.9 (d + 1)
    EXPECT_FLOAT_EQ(calculation_width(-0.8f), 1.7f);         // 1.5 b + 0.5
    EXPECT_FLOAT_EQ(calculation_width(-1.2f), 2.2f);         // b + 1
    EXPECT_FLOAT_EQ(calculation_width(1.0f), 0.9f * 2.0f);   // both rules meet at 1 m
}

TEST(DeformationFactor, FifthRootOfStiffnessRatio)
{
    PlotHost plot;
    RecordingHost host{&plot};
    ScopedHost installed{&host};
    // m b0 / EI = 10 x 1.53 / 489.6 = 1/32, whose fifth root is 0.5.
    float alpha = 0;
    ASSERT_TRUE(deformation_factor(10.0f, 1.53f, 489.6f, alpha));
    EXPECT_FLOAT_EQ(alpha, 0.5f);
    ASSERT_TRUE(deformation_factor(32.0f, 1.0f, 1.0f, alpha));
    EXPECT_FLOAT_EQ(alpha, 2.0f);
    EXPECT_TRUE(host.of("PROMPT").empty());
    // m = 0 (no geology and nothing entered) is refused.
    alpha = 7.0f;
    EXPECT_FALSE(deformation_factor(0.0f, 1.53f, 489.6f, alpha));
    EXPECT_FALSE(deformation_factor(-3.0f, 1.53f, 489.6f, alpha));
    EXPECT_EQ(alpha, 7.0f);
    ASSERT_EQ(host.of("PROMPT").size(), 2u);
    EXPECT_NE(host.of("PROMPT")[0].text(0).find(utf8(u8"桩周土水平 m 不大于 0")), std::string::npos);
}

} // namespace
