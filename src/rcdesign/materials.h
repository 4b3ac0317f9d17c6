// Material rules of the design codes: concrete and bar values, section
// coefficients, reinforcement-ratio limits and the small conversions every
// section designer shares.  Units: N/mm^2, mm, mm^2; strains as plain ratios.
// Every routine is a pure function of its arguments.
#pragma once

#include <cmath>
#include <cstdint>

// GB concrete of cube grade fcuk (30 for C30).
struct ConcreteGb {
    float fc = 0.0f;   // design compressive strength
    float ft = 0.0f;   // design tensile strength
    float fck = 0.0f;  // characteristic compressive strength
    float ftk = 0.0f;  // characteristic tensile strength
    float Ec = 0.0f;   // modulus
};
ConcreteGb CONC_GB(float fcuk);

// GB bar grade: 1 (or below) HPB235, 2 HRB335, 3 and above HRB400.
struct SteelGb {
    float fy = 0.0f;
    float fyk = 0.0f;
    float Es = 0.0f;
};
SteelGb STEEL_GB(int32_t grade);

// GB section coefficients for concrete grade fcuk and bar strength fy.
struct SectionCoefGb {
    float Es = 0.0f;
    float xib = 0.0f;         // relative balanced compression depth
    float alpha1 = 0.0f;      // stress factor of the rectangular block
    float betac = 0.0f;       // strength-grade factor
    float beta1 = 0.0f;       // depth factor of the rectangular block
    float ecu = 0.0f;         // ultimate strain
    float e0 = 0.0f;          // strain at peak stress
    float n = 0.0f;           // exponent of the parabola
    float yieldDepth = 0.0f;  // fy / (ecu*Es - fy)
};
SectionCoefGb COEF_GB(float fcuk, float fy);

// Member kinds and classes of the ratio limits.
namespace member_kind {
inline constexpr int32_t beamEnd = 1, beamSpan = 2, column = 3, wall = 4, joint = 6,
                         cornerColumn = 7, transferBeam = 10;
}
namespace member_class {
inline constexpr int32_t flexure = 1, compression = 2, strengthened = 3, torsion = 4;
}
// Seismic grade: 0 above grade one, 1 to 4 grades one to four, 5 not seismic.
inline constexpr int32_t kNotSeismic = 5;

// Reinforcement-ratio limits.  RHO_LIMIT writes only the values its case
// names; the others keep what the caller put in.
struct RatioLimits {
    float rhoMax = 0.0f;
    float rhoMin = 0.0f;
    float rhoT = 0.0f;   // minimum transverse (or distributed web) ratio
    float rhoVb = 0.0f;  // volumetric ratio of a wall's constrained boundary element
};
void RHO_LIMIT(int32_t kind, int32_t memberClass, float fcuk, float fc, float ft, float fy, float fyv,
               int32_t grade, float muN, RatioLimits& limits);

// Stirrup characteristic value of columns at axial-compression ratio muN.
float LAMBDA_V(int32_t grade, float muN);

// Code parameters of the ACI and BS designers.
struct CodeParams {
    float blockStress = 0.0f;  // uniform stress of the rectangular block
    float Ec = 0.0f;
    float Es = 0.0f;
    float n = 0.0f;
    float e0 = 0.0f;
    float ecu = 0.0f;
    float yieldDepth = 0.0f;
    float balancedTerm = 0.0f;  // ACI only
    float blockStressFactor = 0.0f;
    float blockDepthFactor = 0.0f;
};
// ACI concrete of cylinder strength fcp, bars fy, unit weight wc (kg/m^3).
CodeParams CONC_ACI(float fcp, float fy, float wc);
// BS concrete of cube strength fcu, bars fy.
CodeParams CONC_BS(float fcu, float fy);

// ACI strength-reduction factor raised at low axial load Pu (kN) on a gross
// area Ag from the basic factor phi.
float PHI_ACI(float Pu, float fcp, float fy, float Ag, float phi);

// Concrete stress at strain eps on the parabola with exponent n up to the
// peak at e0, and the peak beyond.  Inline: the fibre sums call it per fibre.
inline float SIGMA_C(float peak, float n, float e0, float eps)
{
    if (eps < e0) {
        // The common exponent 2 as a product: the same value at a fraction
        // of the cost of the power.
        const float r = 1.0f - eps / e0;
        return peak * (1.0f - (n == 2.0f ? r * r : std::pow(r, n)));
    }
    return peak;
}

// Bar strength raised for the amplified-strength combinations.
float FY_AMPLIFY(float fy);
