/*
 * Checks the material rules of the GB, ACI and BS design codes: strengths, moduli, stress-block
 * coefficients, reinforcement limits and the concrete stress curve. Expected values are mostly
 * written as the arithmetic that leads to them, held in tables and run through one loop per test.
 * Computed results go through expectClose, while values read straight from a table or returned
 * unchanged are compared exactly. The traces name the failing row, since the loops share their
 * assertions.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "design_fixtures.h"
#include "rcdesign/materials.h"

namespace {

struct GradeCase {
    float fcuk;
    double fck, fc, ftk, ft, Ec;
};

// Hand-worked from the block and variation rules for every grade; the design
// strengths round to the code's table values (C30: 14.3 and 1.43).
const std::vector<GradeCase> kGrades = {
    {15, 10.0320, 7.1657, 1.2738, 0.9099, 22156.6},  {20, 13.3760, 9.5543, 1.5418, 1.1013, 25413.0},
    {25, 16.7200, 11.9429, 1.7793, 1.2709, 27870.7}, {30, 20.0640, 14.3314, 2.0060, 1.4329, 29791.5},
    {35, 23.4080, 16.7200, 2.2044, 1.5746, 31333.9}, {40, 26.7520, 19.1086, 2.3946, 1.7104, 32599.8},
    {45, 29.6069, 21.1478, 2.5134, 1.7953, 33657.4}, {50, 32.3532, 23.1094, 2.6433, 1.8881, 34554.3},
    {55, 35.4512, 25.3223, 2.7388, 1.9563, 35324.3}, {60, 38.5070, 27.5050, 2.8494, 2.0353, 35992.8},
    {65, 41.5165, 29.6546, 2.9259, 2.0899, 36578.5}, {70, 44.4752, 31.7680, 2.9937, 2.1383, 37095.9},
    {75, 47.3789, 33.8421, 3.0535, 2.1811, 37556.3}, {80, 50.2234, 35.8738, 3.1058, 2.2184, 37968.7},
};

// Up to C40 fck is a fixed share of the grade, 0.6688 · 30 = 20.064 for C30; above that the share
// falls, to 0.628 at C80. The design strengths are the characteristic ones divided by 1.4, as in
// 20.064 / 1.4 = 14.3314.
TEST(ConcreteGb, EveryGradeFromC15ToC80)
{
    for (const GradeCase& g : kGrades) {
        SCOPED_TRACE(g.fcuk);
        const ConcreteGb c = CONC_GB(g.fcuk);
        expectClose(c.fck, g.fck);
        expectClose(c.fc, g.fc);
        expectClose(c.ftk, g.ftk);
        expectClose(c.ft, g.ft);
        expectClose(c.Ec, g.Ec);
    }
}

// The variation coefficient is read by row and not interpolated, while the grade itself enters the
// power unrounded. A grade below the first row must keep that row's value.
TEST(ConcreteGb, VariationRowHeldAtTheLowEnd)
{
    // C5 takes the first row (0.24): ftk = 0.3476 * 5^0.55 * (1 - 1.645*0.24)^0.45.
    expectClose(CONC_GB(5.0f).ftk, 0.3476 * std::pow(5.0, 0.55) * std::pow(1 - 1.645 * 0.24, 0.45));
    // C32 still reads row 6 (0.14), like C30.
    expectClose(CONC_GB(32.0f).ftk, 0.3476 * std::pow(32.0, 0.55) * std::pow(1 - 1.645 * 0.14, 0.45));
}

// Numbers outside 1 to 3 take the nearest end: 0 reads as grade 1 and 7 as grade 3.
TEST(SteelGb, GradesAndTheirEnds)
{
    struct Case {
        int32_t grade;
        float fy, fyk, Es;
    };
    for (const Case& c : std::vector<Case>{{0, 210, 235, 210000},
                                           {1, 210, 235, 210000},
                                           {2, 300, 335, 200000},
                                           {3, 360, 400, 200000},
                                           {7, 360, 400, 200000}}) {
        const SteelGb s = STEEL_GB(c.grade);
        EXPECT_EQ(s.fy, c.fy) << c.grade;
        EXPECT_EQ(s.fyk, c.fyk) << c.grade;
        EXPECT_EQ(s.Es, c.Es) << c.grade;
    }
}

TEST(SectionCoefGb, OrdinaryAndHighStrengthConcrete)
{
    struct Case {
        float fcuk, fy;
        double Es, xib, alpha1, betac, beta1, ecu, e0, n, yieldDepth;
    };
    // The 660 is Es · ecu = 200000 · 0.0033, and 693 is the same with Es = 210000, which goes with
    // fy = 210. The yield depth is fy / (Es · ecu − fy), so 300 / 360 in the first row. At fy =
    // 400 xib gains the term 0.002 / ecu. For C80 ecu drops to 0.003, giving 600 in place of 660:
    // xib = 0.74 / (1 + 360 / 600) and yield depth 360 / 240 = 1.5.
    const std::vector<Case> cases = {
        {30, 300, 200000, 0.8 / (1 + 300.0 / 660), 1, 1, 0.8, 0.0033, 0.002, 2, 300.0 / 360},
        {30, 210, 210000, 0.8 / (1 + 210.0 / 693), 1, 1, 0.8, 0.0033, 0.002, 2, 210.0 / 483},
        {50, 400, 200000, 0.8 / (1 + 0.002 / 0.0033 + 400.0 / 660), 1, 1, 0.8, 0.0033, 0.002, 2, 400.0 / 260},
        {80, 360, 200000, 0.74 / 1.6, 0.94, 0.8, 0.74, 0.003, 0.00215, 1.5, 1.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fcuk);
        const SectionCoefGb k = COEF_GB(c.fcuk, c.fy);
        expectClose(k.Es, c.Es);
        expectClose(k.xib, c.xib);
        expectClose(k.alpha1, c.alpha1);
        expectClose(k.betac, c.betac);
        expectClose(k.beta1, c.beta1);
        expectClose(k.ecu, c.ecu);
        expectClose(k.e0, c.e0);
        expectClose(k.n, c.n);
        expectClose(k.yieldDepth, c.yieldDepth);
    }
}

struct LimitCase {
    const char* name;
    int32_t kind, memberClass;
    float fcuk, fc, ft, fy, fyv;
    int32_t grade;
    float muN;
    RatioLimits expected;  // -1 marks a value the case leaves as passed
};

TEST(RatioLimits, CasesInTheirOrder)
{
    using namespace member_kind;
    using namespace member_class;
    // The member class can override the kind: a beam end in torsion gets a maximum of 0.04, not
    // 0.025. An unknown grade still gets the limits that do not depend on grade, so only part of
    // the result is written. In the column row with a ratio of 0.65 and C60, the stirrup value
    // 0.13 is raised by 0.03, giving 27.5 · 0.16 / 210 = 0.02095.
    const std::vector<LimitCase> cases = {
        {"beam end, grade 1", beamEnd, flexure, 30, 14.3f, 1.43f, 300, 210, 1, 0,
         {0.025f, 0.004f, 0.3f * 1.43f / 210, -1}},
        {"beam span, not seismic", beamSpan, flexure, 30, 14.3f, 1.43f, 300, 210, 5, 0,
         {0.04f, 45 * 1.43f / 300 / 100, 0.24f * 1.43f / 210, -1}},
        {"beam span, grade 2", beamSpan, flexure, 30, 14.3f, 1.43f, 300, 210, 2, 0,
         {0.04f, 55 * 1.43f / 300 / 100, 0.28f * 1.43f / 210, -1}},
        {"transfer beam, special grade", transferBeam, flexure, 30, 14.3f, 1.43f, 300, 210, 0, 0,
         {0.025f, 0.006f, 0.009f, -1}},
        {"transfer beam, grade 3", transferBeam, flexure, 30, 14.3f, 1.43f, 300, 210, 3, 0,
         {0.025f, 0.0035f, 0.006f, -1}},
        {"beam of an unknown grade", beamEnd, flexure, 30, 14.3f, 1.43f, 300, 210, 7, 0,
         {0.025f, -1, 0.24f * 1.43f / 210, -1}},
        {"torsion", beamEnd, torsion, 30, 14.3f, 1.43f, 300, 210, 1, 0,
         {0.04f, 0.6f * 1.43f / 300, 0.28f * 1.43f / 210, -1}},
        {"corner column, grade 1, C60", cornerColumn, compression, 60, 27.5f, 2.04f, 360, 210, 1, 0.5f,
         {0.05f, 0.012f, 27.5f * 0.15f / 210, -1}},
        {"corner column, not seismic", cornerColumn, compression, 30, 14.3f, 1.43f, 300, 210, 5, 0.5f,
         {0.05f, 0.006f, 0.0f, -1}},
        {"column, grade 4", column, compression, 30, 14.3f, 1.43f, 300, 210, 4, 0.9f,
         {0.05f, 0.006f, 0.004f, -1}},
        {"frame-supporting column, grade 2", column, strengthened, 30, 14.3f, 1.43f, 360, 300, 2, 0.7f,
         {0.05f, 0.007f, 0.015f, -1}},
        {"column, grade 3, high ratio and strong concrete", column, compression, 60, 27.5f, 2.04f, 300, 210, 3,
         0.65f, {0.05f, 0.008f, 27.5f * (0.13f + 0.03f) / 210, -1}},
        {"wall end, constrained element", wall, strengthened, 30, 14.3f, 1.43f, 300, 300, 1, 0.25f,
         {0.08f, 0.012f, 0.0025f, 0.2f * 14.3f / 300}},
        {"wall end, below the constraint ratio", wall, strengthened, 30, 14.3f, 1.43f, 300, 300, 1, 0.1f,
         {0.08f, 0.010f, 0.0025f, 0.2f * 14.3f / 300}},
        {"wall, grade 4", wall, compression, 30, 14.3f, 1.43f, 300, 300, 4, 0.5f,
         {0.08f, 0.004f, 0.002f, 0.2f * 14.3f / 300}},
        {"wall of an unknown grade", wall, compression, 30, 14.3f, 1.43f, 300, 300, 6, 0.5f,
         {0.08f, -1, -1, 0.2f * 14.3f / 300}},
        {"joint core, grade 2", joint, compression, 30, 14.3f, 1.43f, 300, 210, 2, 0,
         {0.08f, 0.01f, 0.10f * 14.3f / 210, -1}},
        {"joint core, not seismic, at the floor", joint, compression, 15, 8.0f, 0.91f, 300, 210, 5, 0,
         {0.08f, 0.01f, 0.004f, -1}},
        {"slab band: no rule", 5, compression, 30, 14.3f, 1.43f, 300, 210, 1, 0, {-1, -1, -1, -1}},
    };
    for (const LimitCase& c : cases) {
        SCOPED_TRACE(c.name);
        // RHO_LIMIT writes into the caller's struct and may leave members alone. Presetting −1
        // tells an untouched member from a limit written as 0, as for the stirrups of the
        // non-seismic corner column.
        RatioLimits r{-1, -1, -1, -1};
        RHO_LIMIT(c.kind, c.memberClass, c.fcuk, c.fc, c.ft, c.fy, c.fyv, c.grade, c.muN, r);
        expectClose(r.rhoMax, c.expected.rhoMax);
        expectClose(r.rhoMin, c.expected.rhoMin);
        expectClose(r.rhoT, c.expected.rhoT);
        expectClose(r.rhoVb, c.expected.rhoVb);
    }
}

// Values change in steps with the axial ratio, and a ratio equal to a bound stays in the lower
// step: 0.3 gives 0.10, 0.31 gives 0.11. Ratios past the last step keep its value, grades 0 and −1
// read like grade 1, and grades 4 and 5 give 0.
TEST(StirrupValue, BoundsAreInclusive)
{
    struct Case {
        int32_t grade;
        float muN, lambdaV;
    };
    for (const Case& c : std::vector<Case>{{1, 0.3f, 0.10f},
                                           {1, 0.31f, 0.11f},
                                           {-1, 0.3f, 0.10f},
                                           {1, 0.95f, 0.23f},
                                           {0, 1.5f, 0.23f},
                                           {2, 1.0f, 0.22f},
                                           {2, 1.01f, 0.24f},
                                           {3, 0.5f, 0.09f},
                                           {3, 0.0f, 0.06f},
                                           {4, 0.5f, 0.0f},
                                           {5, 0.5f, 0.0f}})
        EXPECT_EQ(LAMBDA_V(c.grade, c.muN), c.lambdaV) << c.grade << " " << c.muN;
}

TEST(ConcreteAci, ModulusDepthFactorAndBalancedTerm)
{
    // Here e0 = 2 · 30 / Ec = 0.00233, and the yield depth is 420 / (0.003 · 200000 − 420) = 420 /
    // 180.
    const CodeParams p = CONC_ACI(30.0f, 420.0f, 0.0f);
    expectClose(p.Ec, 25742.96);
    expectClose(p.Es, 200000);
    expectClose(p.blockStress, 25.5);
    expectClose(p.blockStressFactor, 1.0);
    expectClose(p.blockDepthFactor, 0.85);
    expectClose(p.n, 2.0);
    expectClose(p.e0, 0.00233073);
    expectClose(p.ecu, 0.003);
    expectClose(p.yieldDepth, 420.0 / 180);
    expectClose(p.balancedTerm, 0.03600498);

    expectClose(CONC_ACI(30.0f, 420.0f, 2300.0f).Ec, 25742.96);
    // A density of 0 or 2300 gives 4700 · √30; at 2400 the density enters as 0.043 · 2400^1.5 ·
    // √30 = 27691.
    expectClose(CONC_ACI(30.0f, 420.0f, 2400.0f).Ec, 27691.47);
    // The factor loses 0.05 per 7 of strength above 30, so 0.85 − 0.05 · 14 / 7 = 0.75 at 44, and
    // is held at 0.65 from 58 on.
    expectClose(CONC_ACI(44.0f, 420.0f, 0.0f).blockDepthFactor, 0.75);
    expectClose(CONC_ACI(58.0f, 420.0f, 0.0f).blockDepthFactor, 0.65);
    expectClose(CONC_ACI(80.0f, 420.0f, 0.0f).blockDepthFactor, 0.65);
}

TEST(ConcreteBs, BlockAndCurve)
{
    // Both modulus and e0 use √(40 / 1.5) = 5.164, times 5500 and 0.00024; the block stress is
    // 0.45 · 40.
    const CodeParams p = CONC_BS(40.0f, 460.0f);
    expectClose(p.blockStress, 18.0);
    expectClose(p.Ec, 28401.88);
    expectClose(p.Es, 200000);
    expectClose(p.n, 2.0);
    expectClose(p.e0, 0.00123935);
    expectClose(p.ecu, 0.0035);
    expectClose(p.yieldDepth, 460.0 / 240);
    expectClose(p.blockStressFactor, 1.0);
    expectClose(p.blockDepthFactor, 0.9);
    expectClose(p.balancedTerm, 0.0);
}

TEST(ReductionFactorAci, RaisedAtLowAxialLoad)
{
    // P0 = 0.1 * 30 * 250000 / 0.7 / 1000 = 1071.43 kN.
    struct Case {
        float Pu, fy, phi;
        double expected;
    };
    // The raise applies at fy = 420 but not at 460. Tension is capped at 0.9, though the line
    // would give more. The last row shows that the result does not drop below the basic factor:
    // with 0.8 the limit P0 is 937.5, and 0.9 − 0.15 · 900 / 937.5 = 0.756 gives way to 0.8.
    for (const Case& c : std::vector<Case>{{0.0f, 420, 0.7f, 0.9},
                                           {500.0f, 420, 0.7f, 0.9 - 0.15 * 500 / 1071.4286},
                                           {1071.0f, 420, 0.7f, 0.9 - 0.15 * 1071 / 1071.4286},
                                           {1200.0f, 420, 0.7f, 0.7},
                                           {0.0f, 460, 0.7f, 0.7},
                                           {-300.0f, 420, 0.7f, 0.9},
                                           {900.0f, 420, 0.8f, 0.8}}) {
        SCOPED_TRACE(c.Pu);
        expectClose(PHI_ACI(c.Pu, 30.0f, c.fy, 250000.0f, c.phi), c.expected);
    }
    // Without area there is no low-load range: the basic factor stays.
    EXPECT_EQ(PHI_ACI(0.0f, 30.0f, 420.0f, 0.0f, 0.7f), 0.7f);
}

TEST(ConcreteStress, ParabolaThenPlateau)
{
    EXPECT_EQ(SIGMA_C(20.0f, 2.0f, 0.002f, 0.0f), 0.0f);
    // Half of e0 gives 20 · (1 − 0.5²) = 15. The plateau starts at e0 itself and has no crushing
    // limit, so a strain of 0.01 still returns the full stress.
    expectClose(SIGMA_C(20.0f, 2.0f, 0.002f, 0.001f), 15.0);
    expectClose(SIGMA_C(20.0f, 1.5f, 0.002f, 0.001f), 20.0 * (1 - std::pow(0.5, 1.5)));
    EXPECT_EQ(SIGMA_C(20.0f, 2.0f, 0.002f, 0.002f), 20.0f);
    EXPECT_EQ(SIGMA_C(20.0f, 2.0f, 0.002f, 0.01f), 20.0f);
}

TEST(SteelAmplification, FactorBySteelStrength)
{
    // The factors are 1.5, 1.35, 1.27 and 1.1. They fall in steps, so the result need not grow
    // with the strength: 400 gives 440, less than the 457.2 for 360.
    expectClose(FY_AMPLIFY(210.0f), 315.0);
    expectClose(FY_AMPLIFY(300.0f), 405.0);
    expectClose(FY_AMPLIFY(360.0f), 457.2);
    expectClose(FY_AMPLIFY(400.0f), 440.0);
}

}  // namespace
