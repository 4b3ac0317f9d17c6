/*
 * Derives concrete, steel and section coefficients from a few strengths, and picks reinforcement
 * ratio limits by member kind, class and grade. The GB, ACI and BS functions keep no state between
 * calls. RHO_LIMIT selects one rule and hands it the caller's record to fill; the column rule also
 * draws on LAMBDA_V. Ratios are plain fractions, so terms written in percent are divided by 100.
 */
#include "rcdesign/materials.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

float clampf(float v, float lo, float hi) { return std::min(std::max(v, lo), hi); }

// Coefficient of variation of the cube strength by fcuk/5 (rows 2 to 12).
float variationGb(float fcuk)
{
    static constexpr std::array<float, 11> delta = {0.24f, 0.21f, 0.18f, 0.16f, 0.14f, 0.13f,
                                                    0.12f, 0.12f, 0.11f, 0.11f, 0.10f};
    // The clamp keeps the index inside the table for very low or high grades. For fcuk = 32, 6.4
    // is cut to 6, which reads entry 4, 0.14.
    const float row = clampf(std::trunc(fcuk / 5.0f), 2.0f, 12.0f);
    return clampf(delta[static_cast<size_t>(row) - 2], 0.10f, 0.24f);
}

// Longitudinal minimum of flexural members (case of RHO_LIMIT for beams).
void flexuralLimits(int32_t kind, int32_t grade, float ft, float fy, float fyv, RatioLimits& r)
{
    const bool transfer = kind == member_kind::transferBeam;
    // Weight that shifts the minimum linearly with the numeric value of kind, so renumbering the
    // kinds would change the limits.
    const float m = static_cast<float>(2 - kind);
    r.rhoMax = kind == member_kind::beamSpan ? 0.04f : 0.025f;
    r.rhoT = 0.24f * ft / fyv;
    if (grade <= 1) {
        // The larger of a fixed ratio and one that follows ft/fy. With m = 1, ft = 1.43 and fy =
        // 360 the second is 0.0032, so 0.004 governs.
        r.rhoMin = std::max(0.003f + 0.001f * m, (65.0f + 15.0f * m) * ft / fy / 100.0f);
        r.rhoT = 0.30f * ft / fyv;
        // The transfer beam values must come last, as they replace the general ones just set.
        if (transfer && grade == 1) { r.rhoT = 0.008f; r.rhoMin = 0.005f; }
        if (transfer && grade == 0) { r.rhoT = 0.009f; r.rhoMin = 0.006f; }
    } else if (grade == 2) {
        r.rhoMin = std::max(0.0025f + 0.0005f * m, (55.0f + 10.0f * m) * ft / fy / 100.0f);
        r.rhoT = 0.28f * ft / fyv;
        if (transfer) { r.rhoT = 0.007f; r.rhoMin = 0.004f; }
    } else if (grade == 3 || grade == 4) {
        r.rhoMin = std::max(0.002f + 0.0005f * m, (45.0f + 10.0f * m) * ft / fy / 100.0f);
        r.rhoT = 0.26f * ft / fyv;
        if (transfer) { r.rhoT = 0.006f; r.rhoMin = 0.0035f; }
    } else if (grade == kNotSeismic) {
        r.rhoMax = 0.04f;
        r.rhoMin = std::max(0.002f, 45.0f * ft / fy / 100.0f);
        if (transfer) { r.rhoT = 0.005f; r.rhoMin = 0.003f; }
    }
}

void torsionLimits(float ft, float fy, float fyv, RatioLimits& r)
{
    r.rhoMax = 0.04f;
    r.rhoMin = 0.6f * ft / fy;
    r.rhoT = 0.28f * ft / fyv;
}

// Builds rhoT from the LAMBDA_V factor and then applies floors by grade; rhoMin takes a base value
// by grade and then small corrections.
void columnLimits(int32_t kind, int32_t memberClass, float fcuk, float fc, float fy, float fyv,
                  int32_t grade, float muN, RatioLimits& r)
{
    const bool strengthened = memberClass == member_class::strengthened;
    r.rhoMax = 0.05f;
    float lambdaV = LAMBDA_V(grade, muN);
    if (fc > 27.4f) {
        lambdaV += 0.02f;
        if (muN > 0.6f) lambdaV += 0.01f;
    }
    if (strengthened) lambdaV += 0.02f;
    // Concrete weaker than 16.7 counts as 16.7. For grade 2, muN = 0.6, fc = 14.3 and fyv = 300,
    // without the strengthened class, this gives 16.7 · 0.13 / 300 = 0.0072, above the 0.006 floor
    // below.
    r.rhoT = std::max(fc, 16.7f) * lambdaV / fyv;
    if (strengthened) r.rhoT = std::max(r.rhoT, 0.015f);

    r.rhoMin = 0.006f;
    if (grade <= 1) {
        r.rhoMin = 0.01f;
        r.rhoT = std::max(r.rhoT, 0.008f);
    } else if (grade == 2) {
        r.rhoMin = 0.008f;
        r.rhoT = std::max(r.rhoT, 0.006f);
    } else if (grade == 3) {
        r.rhoMin = 0.007f;
        r.rhoT = std::max(r.rhoT, 0.004f);
    } else if (grade == 4) {
        // Assigned, not taken as a maximum, so the value computed above plays no part from this
        // grade on.
        r.rhoT = 0.004f;
    } else {
        r.rhoT = 0.0f;
    }
    // These corrections add up and must follow the grade branches, which assign rhoMin afresh. A
    // grade 2 corner column with fcuk = 60 and fy = 360 gets 0.008 + 0.002 + 0.001 - 0.001 =
    // 0.010.
    if (grade < kNotSeismic && kind == member_kind::cornerColumn) r.rhoMin += 0.002f;
    if (fcuk > 59.0f) r.rhoMin += 0.001f;
    if (fy > 359.0f) r.rhoMin -= 0.001f;
}

void wallLimits(int32_t memberClass, float fc, float fyv, int32_t grade, float muN, RatioLimits& r)
{
    r.rhoMax = 0.08f;
    r.rhoVb = 0.2f * fc / fyv;
    // Beyond this grade rhoMin and rhoT keep whatever the caller had in them.
    if (grade > kNotSeismic) return;
    const bool strengthened = memberClass == member_class::strengthened;
    // The axial ratio at which a strengthened wall moves to the last column rises with the grade
    // number: at grade 2, muN = 0.35 gives 0.010 and muN = 0.25 gives 0.008.
    const bool constrained = strengthened && ((grade == 0 && muN >= 0.1f) || (grade == 1 && muN >= 0.2f) ||
                                              (grade == 2 && muN >= 0.3f));
    // Rows: grade 1 or below, 2, 3, 4, 5; columns: class 2, class 3, constrained.
    static constexpr float rhoMin[5][3] = {{0.008f, 0.010f, 0.012f},
                                           {0.006f, 0.008f, 0.010f},
                                           {0.004f, 0.005f, 0.005f},
                                           {0.004f, 0.005f, 0.005f},
                                           {0.004f, 0.004f, 0.004f}};
    const int row = std::max(grade, 1) - 1;
    r.rhoMin = rhoMin[row][constrained ? 2 : (strengthened ? 1 : 0)];
    r.rhoT = grade <= 3 ? 0.0025f : 0.002f;
}

void jointLimits(float fc, float fyv, int32_t grade, RatioLimits& r)
{
    r.rhoMax = 0.08f;
    r.rhoMin = 0.01f;
    const float lambda = grade <= 1 ? 0.12f : grade == 2 ? 0.10f : 0.08f;
    const float floor = grade <= 1 ? 0.006f : grade == 2 ? 0.005f : 0.004f;
    // For grade 2, fc = 14.3 and fyv = 300 the computed 0.0048 is below the floor, so 0.005 is
    // used.
    r.rhoT = std::max(lambda * fc / fyv, floor);
}

}  // namespace

ConcreteGb CONC_GB(float fcuk)
{
    ConcreteGb c;
    // Rises from 0.76 at fcuk = 50 to 0.82 at 80, while ac2 falls from 1 at 40 to 0.87 at 80. For
    // fcuk = 30 both sit at their ends, giving fck = 20.06 and fc = 14.33.
    const float ac1 = clampf(0.76f + 0.06f * (fcuk - 50.0f) / 30.0f, 0.76f, 0.82f);
    const float ac2 = clampf(1.0f - 0.13f * (fcuk - 40.0f) / 40.0f, 0.87f, 1.0f);
    c.fck = 0.88f * ac1 * ac2 * fcuk;
    c.fc = c.fck / 1.4f;
    const float delta = variationGb(fcuk);
    // The variation is at most 0.24, so the base of the second power stays above 0.6 and the root
    // is defined.
    c.ftk = 0.3476f * std::pow(fcuk, 0.55f) * std::pow(1.0f - 1.645f * delta, 0.45f) * ac2;
    c.ft = c.ftk / 1.4f;
    c.Ec = 100000.0f / (2.2f + 34.7f / fcuk);
    return c;
}

SteelGb STEEL_GB(int32_t grade)
{
    // Grades below 1 share this row and grades above 3 share the last, so every integer yields a
    // steel.
    if (grade <= 1) return {210.0f, 235.0f, 210000.0f};
    if (grade == 2) return {300.0f, 335.0f, 200000.0f};
    return {360.0f, 400.0f, 200000.0f};
}

SectionCoefGb COEF_GB(float fcuk, float fy)
{
    SectionCoefGb k;
    // Negative below grade 50, where the limits in the following lines hold each coefficient at
    // its basic value.
    const float d = fcuk - 50.0f;
    k.Es = fy <= 299.0f ? 210000.0f : 200000.0f;
    k.alpha1 = clampf(1.0f - 0.06f * d / 30.0f, 0.94f, 1.0f);
    k.beta1 = clampf(0.8f - 0.06f * d / 30.0f, 0.74f, 0.8f);
    k.betac = clampf(1.0f - 0.2f * d / 30.0f, 0.8f, 1.0f);
    k.ecu = std::min(0.0033f - 0.00001f * d, 0.0033f);
    k.e0 = std::max(0.002f + 0.5f * 0.00001f * d, 0.002f);
    k.n = std::min(2.0f - d / 60.0f, 2.0f);
    // For fcuk = 30 and fy = 360 this is 0.8 / (1 + 360/660) = 0.518. Stronger bars add 0.002 to
    // the yield strain, which lowers the result.
    if (fy < 389.0f) k.xib = k.beta1 / (1.0f + fy / (k.Es * k.ecu));
    else k.xib = k.beta1 / (1.0f + 0.002f / k.ecu + fy / (k.Es * k.ecu));
    k.yieldDepth = fy / (k.ecu * k.Es - fy);
    return k;
}

void RHO_LIMIT(int32_t kind, int32_t memberClass, float fcuk, float fc, float ft, float fy, float fyv,
               int32_t grade, float muN, RatioLimits& limits)
{
    using namespace member_kind;
    using namespace member_class;
    // The first matching rule wins; a combination that matches none leaves limits untouched, so
    // the caller must set its starting values.
    if (memberClass == flexure && (kind <= beamSpan || kind == transferBeam))
        flexuralLimits(kind, grade, ft, fy, fyv, limits);
    else if (kind <= beamSpan && memberClass == torsion)
        torsionLimits(ft, fy, fyv, limits);
    else if (memberClass >= compression && (kind == column || kind == cornerColumn))
        columnLimits(kind, memberClass, fcuk, fc, fy, fyv, grade, muN, limits);
    else if (kind == wall && memberClass >= compression)
        wallLimits(memberClass, fc, fyv, grade, muN, limits);
    else if (kind == joint && memberClass == compression)
        jointLimits(fc, fyv, grade, limits);
}

float LAMBDA_V(int32_t grade, float muN)
{
    static constexpr std::array<float, 8> bounds = {0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.9f, 1.0f};
    // Rows: grade 1 or below, 2, 3; the last column is above the last bound.
    static constexpr float table[3][9] = {
        {0.10f, 0.11f, 0.13f, 0.15f, 0.17f, 0.20f, 0.23f, 0.23f, 0.23f},
        {0.08f, 0.09f, 0.11f, 0.13f, 0.15f, 0.17f, 0.19f, 0.22f, 0.24f},
        {0.06f, 0.07f, 0.09f, 0.11f, 0.13f, 0.15f, 0.17f, 0.20f, 0.22f}};
    if (grade >= 4) return 0.0f;
    // Finds the first bound not below muN, so a value on a bound stays in the lower column. At
    // grade 1, muN = 0.55 reads column 3, 0.15; above 1.0 the search ends at index 8, the extra
    // column.
    const size_t column =
        static_cast<size_t>(std::find_if(bounds.begin(), bounds.end(), [&](float b) { return muN <= b; }) -
                            bounds.begin());
    return table[std::max(grade, 1) - 1][column];
}

CodeParams CONC_ACI(float fcp, float fy, float wc)
{
    CodeParams p;
    const float root = std::sqrt(fcp);
    // A density of zero or less selects the same formula as 2300, so it can stand for unspecified.
    p.Ec = (wc == 2300.0f || wc <= 0.0f) ? 4700.0f * root : 0.043f * std::pow(wc, 1.5f) * root;
    p.Es = 200000.0f;
    p.blockDepthFactor = clampf(0.85f - 0.05f * (fcp - 30.0f) / 7.0f, 0.65f, 0.85f);
    p.blockStress = 0.85f * fcp;
    p.blockStressFactor = 1.0f;
    p.n = 2.0f;
    // Uses the 4700 modulus even when Ec came from the density; fcp = 25 gives 50/23500 = 0.0021.
    p.e0 = 2.0f * fcp / (4700.0f * root);
    p.ecu = 0.003f;
    // The 600 is ecu · Es, so a change to either must be repeated here.
    p.yieldDepth = fy / (600.0f - fy);
    p.balancedTerm = (fcp * p.blockDepthFactor * 1.0f / fy) * 612.0f / (612.0f + fy);
    return p;
}

float PHI_ACI(float Pu, float fcp, float fy, float Ag, float phi)
{
    // Dividing by 1000 turns newtons into kilonewtons, the unit Pu must have.
    const float P0 = 0.1f * fcp * Ag / phi / 1000.0f;
    // A section without area has no low-load range to raise the factor in.
    if (fy > 420.0f || !(P0 > 0.0f) || Pu > P0) return phi;
    // Linear in Pu: with phi = 0.75 and Pu at half of P0 the factor is 0.825. The cap holds it at
    // 0.9 under tension.
    return std::min(std::max(0.9f - 0.15f * Pu / P0, phi), 0.9f);
}

CodeParams CONC_BS(float fcu, float fy)
{
    CodeParams p;
    const float s = std::sqrt(fcu / 1.5f);
    p.blockStress = 0.45f * fcu;
    p.Ec = 5500.0f * s;
    p.Es = 200000.0f;
    p.n = 2.0f;
    p.e0 = 0.00024f * s;
    p.ecu = 0.0035f;
    // Here 700 is ecu · Es, 0.0035 · 200000; fy = 460 gives 460/240 = 1.92.
    p.yieldDepth = fy / (700.0f - fy);
    p.blockStressFactor = 1.0f;
    p.blockDepthFactor = 0.9f;
    return p;
}

float FY_AMPLIFY(float fy)
{
    // Upper bounds are inclusive and tested in rising order, so fy = 300 takes 1.35 and becomes
    // 405.
    if (fy <= 210.0f) return fy * 1.5f;
    if (fy <= 300.0f) return fy * 1.35f;
    if (fy <= 360.0f) return fy * 1.27f;
    return fy * 1.1f;
}
