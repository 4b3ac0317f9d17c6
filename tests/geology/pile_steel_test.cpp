// RFTC, DIEDAI and PILEGJ: sections whose steel is known beforehand (forces
// worked forward from a chosen angle and steel area), the status texts and
// ratio limits, and the steel of a round pile by both editions.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "geology/pile/pile_steel.h"
#include "plothost/host_cell.h"
#include "plothost/plothost.h"
#include "rcdesign/pile_section.h"
#include "shared/cjsmethod.h"
#include "support/recording_host.h"

namespace {

constexpr double kPi = 3.1416;

// The section equations, worked by hand from the design rules: concrete force
// ratio, concrete moment, steel moment factor at angle a.
double ratio(double a) { return a * (1 - std::sin(2 * kPi * a) / (2 * kPi * a)); }
double concrete_moment(double a, double Fc, double R) { return 2.0 / 3 * Fc * R * std::pow(std::sin(kPi * a), 3) / kPi; }
double steel_factor(double a)
{
    return (std::sin(kPi * a) + std::sin(kPi * std::max(0.0, 1.25 - 2 * a))) / kPi;
}

struct Result {
    float A = -1, fy = 0, Asmin = -1, As = -1;
    std::string text;
};

// RFTC with no slenderness (l0 0), factors 1, flag 0, N positive in
// compression.
Result design(float R, float M, float N, int grade, float fcm, float fy, float fc, float l0 = 0.0f)
{
    Result r;
    r.fy = fy;
    char text[6] = {'x', 'x', 'x', 'x', 'x', 'x'};
    RFTC(R, M, N, grade, 1.0f, l0, l0, r.A, fcm, r.fy, fc, 2, r.Asmin, r.As, 1.0f, text, 6, 0);
    r.text.assign(text, 6);
    return r;
}

constexpr float kFcm = 13500.0f, kFc = 12500.0f, kFy = 31.0f;  // older C25, grade 2 steel in kN

TEST(Rftc, NoForceGivesNoSteel)
{
    const Result r = design(0.4f, 0.0f, 0.0f, 5, kFcm, kFy, kFc);
    EXPECT_EQ(r.As, 0.0f);
    EXPECT_EQ(r.text, pile_steel::kRegular);
    EXPECT_EQ(r.Asmin, -1.0f);  // not computed
    EXPECT_FLOAT_EQ(r.A, 3.1416f * 0.16f);
}

TEST(Rftc, PureTensionIsCarriedByTheSteel)
{
    // N = -500 kN, fy 31 kN/cm^2: As = 500 / 31; a higher fy is capped at 31.
    const Result r = design(0.4f, 0.0f, -500.0f, 5, kFcm, 36.0f, kFc);
    EXPECT_NEAR(r.As, 500.0f / 31.0f, 1e-4f);
    EXPECT_EQ(r.fy, 31.0f);
    EXPECT_EQ(r.text, pile_steel::kRegular);
    EXPECT_NEAR(r.Asmin, 0.004f * 3.1416f * 0.16f * 10000.0f, 1e-3f);
}

TEST(Rftc, MinimumRatioBySeismicGrade)
{
    // rho_min = 2 (0.0045 - 0.0005 grade) below grade 5, else 0.004.
    for (const int grade : {1, 2, 3, 4, 5, 9}) {
        const double rho = grade < 5 ? 2 * (0.0045 - 0.0005 * grade) : 0.004;
        const Result r = design(0.4f, 0.0f, -100.0f, grade, kFcm, kFy, kFc);
        EXPECT_NEAR(r.Asmin, rho * 3.1416 * 0.16 * 10000, 1e-3) << grade;
    }
}

// Forces of a section of radius R with AS cm^2 of steel at the angle A in
// compression: N = c Fc + As fy (a - at), M = Mc + As fy rs k; the
// eccentricity is kept large, so that the design moment is M itself.
struct Forces {
    double N, M;
};
Forces compression_forces(double R, double fcm_used, double As, double a)
{
    const double Fc = fcm_used * kPi * R * R;
    const double rs = R - 0.04;
    const double delta = a - std::max(0.0, 1.25 - 2 * a);
    return {ratio(a) * Fc + As * kFy * delta, concrete_moment(a, Fc, R) + As * kFy * rs * steel_factor(a)};
}

TEST(Rftc, CompressionFindsTheSteelTheForcesWereMadeWith)
{
    struct Case {
        double R, As, a;
    };
    for (const Case c : {Case{0.4, 40.0, 0.3}, Case{0.4, 25.0, 0.35}, Case{0.6, 90.0, 0.45}, Case{0.5, 30.0, 0.25}}) {
        SCOPED_TRACE(testing::Message() << "R " << c.R << " alpha " << c.a);
        const Forces f = compression_forces(c.R, kFcm, c.As, c.a);
        ASSERT_GT(f.M / f.N, 0.3 * (2 * c.R - 0.04));  // no added eccentricity
        const Result r = design(static_cast<float>(c.R), static_cast<float>(f.M), static_cast<float>(f.N), 5, kFcm,
                                kFy, kFc);
        EXPECT_NEAR(r.As, c.As, 0.002 * c.As);
        EXPECT_EQ(r.text, pile_steel::kRegular);
    }
}

TEST(Rftc, SmallSectionTakesEightTenthsOfTheFlexuralStrength)
{
    // R = 0.12 m: the forces made with 0.8 fcm give back their steel.
    const Forces f = compression_forces(0.12, 0.8 * kFcm, 6.0, 0.3);
    const Result r = design(0.12f, static_cast<float>(f.M), static_cast<float>(f.N), 5, kFcm, kFy, kFc);
    EXPECT_NEAR(r.As, 6.0f, 0.012f);
}

TEST(Rftc, TensionWithMomentFindsTheSteelTheForcesWereMadeWith)
{
    // At a = 0.27 the steel's force is T = -c Fc / (a - at) = As fy, and Mu
    // = T rs k + Mc; the forces Nd = 0.4 T and Md = 0.6 Mu meet the
    // interaction Nd / T + Md / Mu = 1.
    const double R = 0.4, Fc = kFcm * kPi * R * R, a = 0.27;
    const double T = -ratio(a) * Fc / (a - (1.25 - 2 * a));
    const double As = T / kFy;
    const double Mu = T * (R - 0.04) * steel_factor(a) + concrete_moment(a, Fc, R);
    const Result r = design(0.4f, static_cast<float>(0.6 * Mu), static_cast<float>(-0.4 * T), 5, kFcm, kFy, kFc);
    EXPECT_NEAR(r.As, As, 0.002 * As);
    EXPECT_EQ(r.text, pile_steel::kRegular);
}

TEST(Rftc, ResidualVanishesAtTheAngleOfTheSection)
{
    const double R = 0.4, Fc = kFcm * kPi * R * R;
    const Forces f = compression_forces(R, kFcm, 40.0, 0.3);
    float g = 1.0f;
    DIEDAI(0.3f, g, static_cast<float>(Fc), 0.4f, 0.36f, static_cast<float>(f.N), static_cast<float>(f.M), 1.0f);
    EXPECT_NEAR(g, 0.0f, 1e-5f);
    DIEDAI(0.2f, g, static_cast<float>(Fc), 0.4f, 0.36f, static_cast<float>(f.N), static_cast<float>(f.M), 1.0f);
    EXPECT_GT(std::fabs(g), 0.01f);
    // Tension: a moment beyond the capacity at that angle gives 7.
    DIEDAI(0.3f, g, static_cast<float>(Fc), 0.4f, 0.36f, 100.0f, 1.0e6f, -1.0f);
    EXPECT_EQ(g, 7.0f);
}

TEST(Rftc, StatusTextsForLargeSteel)
{
    // Steel between 3 % and the 5 % limit is marked; above the limit the
    // section cannot be designed.
    const double R = 0.4, area_cm2 = kPi * R * R * 10000;
    const Forces f35 = compression_forces(R, kFcm, 0.035 * area_cm2, 0.35);
    const Result r35 = design(0.4f, static_cast<float>(f35.M), static_cast<float>(f35.N), 5, kFcm, kFy, kFc);
    EXPECT_NEAR(r35.As, 0.035 * area_cm2, 0.01 * area_cm2 * 0.035);
    EXPECT_EQ(r35.text, pile_steel::kOverThreePercent);
    const Result huge = design(0.4f, 5000.0f, 100.0f, 5, kFcm, kFy, kFc);
    EXPECT_EQ(huge.As, pile_steel::kImpossibleArea);
    EXPECT_EQ(huge.text, pile_steel::kImpossible);
    // Tension beyond the most steel allowed.
    const Result pull = design(0.4f, 10.0f, -0.06f * static_cast<float>(area_cm2) * kFy, 5, kFcm, kFy, kFc);
    EXPECT_EQ(pull.As, pile_steel::kImpossibleArea);
    EXPECT_EQ(pull.text, pile_steel::kImpossible);
}

TEST(Rftc, SlenderPileBeyondFiftyCannotBeDesigned)
{
    // l0 / 2R = 45: lambda = 1.15538 x 45 + 0.0104 = 52.0 > 50.
    const Result r = design(0.4f, 50.0f, 800.0f, 5, kFcm, kFy, kFc, 36.0f);
    EXPECT_EQ(r.As, pile_steel::kImpossibleArea);
    EXPECT_EQ(r.text, pile_steel::kImpossible);
}

class PileSteel : public ::testing::Test {
protected:
    void TearDown() override { CJSMETHOD = {}; }
    PlotHost plot;
    RecordingHost host{&plot};
    ScopedHost installed{&host};
};

TEST_F(PileSteel, OlderEditionDesignsWithTheOlderValues)
{
    // C25 and grade 2 of the older edition: fcm 13.5, fc 12.5, fy 310 N/mm^2,
    // seismic grade 4 (rho_min 0.005).
    CJSMETHOD.PCMETHOD = 1;
    const Forces f = compression_forces(0.4, kFcm, 40.0, 0.3);
    float As = -1, Asmin = -1;
    ASSERT_TRUE(PILEGJ(0.8f, static_cast<float>(f.M), static_cast<float>(f.N), 0.0f, 25.0f, 2.0f, As, Asmin));
    EXPECT_NEAR(As, 40.0f, 0.08f);
    EXPECT_NEAR(Asmin, 0.005f * 3.1416f * 0.16f * 10000.0f, 1e-3f);
}

TEST_F(PileSteel, NewerEditionTakesMetresAndGivesSquareCentimetres)
{
    // The same pile through the GB circle designer in millimetres: the steel
    // comes back in cm^2, the larger of the bending steel and the axial
    // check's, and close to the older edition's for the same forces.
    const Forces f = compression_forces(0.4, kFcm, 40.0, 0.3);
    const float M = static_cast<float>(f.M), N = static_cast<float>(f.N);
    CJSMETHOD.PCMETHOD = 4;
    float As = -1, Asmin = -1;
    ASSERT_TRUE(PILEGJ(0.8f, M, N, 4.0f, 25.0f, 2.0f, As, Asmin));
    SectionInput in;
    in.section.b = 800.0f;
    in.as = 40.0f;
    in.l0x = in.l0y = 4000.0f;
    in.concrete = 25.0f;
    in.fy = in.fyw = 300.0f;
    in.grade = 0;
    in.slender = 0;
    in.N = N;
    in.M = M;
    SectionResult out;
    ASSERT_TRUE(RC_DESIGN(in, out));
    EXPECT_FLOAT_EQ(As, std::max(2 * out.AsFace, out.AsAxial) / 100.0f);
    EXPECT_FLOAT_EQ(Asmin, out.AsMin / 100.0f);
    EXPECT_GT(As, 25.0f);
    EXPECT_LT(As, 60.0f);
    const float area_cm2 = 3.1416f * 0.16f * 10000.0f;
    EXPECT_GT(Asmin / area_cm2, 0.002f);
    EXPECT_LT(Asmin / area_cm2, 0.02f);
}

TEST_F(PileSteel, GradesOutsideTheTablesDesignNothing)
{
    for (const int method : {1, 4}) {
        CJSMETHOD.PCMETHOD = method;
        float As = -1, Asmin = -2;
        EXPECT_FALSE(PILEGJ(0.8f, 100.0f, 500.0f, 4.0f, 90.0f, 2.0f, As, Asmin));
        EXPECT_FALSE(PILEGJ(0.8f, 100.0f, 500.0f, 4.0f, 25.0f, 7.0f, As, Asmin));
        EXPECT_EQ(As, -1.0f);
        EXPECT_EQ(Asmin, -2.0f);
    }
    EXPECT_EQ(host.of("PROMPT").size(), 4u);
}

} // namespace
