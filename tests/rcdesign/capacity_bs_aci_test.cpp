/*
 * These tests check the axial force and moment a reinforced concrete section can carry, and the
 * steel search built on that calculation. The first group holds single capacity points against
 * hand-derived ends of the interaction curve, against the load line and against the strength
 * factor. The second runs the design, then feeds 90 % of its steel back into the capacity function
 * to show that less would not do. The capacity function takes N and N·mm and the steel of one
 * face, while the design takes kN and kN·m and returns the total of both faces.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "design_fixtures.h"
#include "rcdesign/capacity_bs_aci.h"
#include "rcdesign/materials.h"

namespace {

NmMaterial bsMaterial(float fcu, float fy)
{
    const CodeParams p = CONC_BS(fcu, fy);
    return {p.blockStress, fy, p.Es, p.ecu, p.blockDepthFactor, p.blockStressFactor};
}

NmMaterial aciMaterial(float fcp, float fy)
{
    const CodeParams p = CONC_ACI(fcp, fy, 0.0f);
    return {p.blockStress, fy, p.Es, p.ecu, p.blockDepthFactor, p.blockStressFactor};
}

// The eccentricity argument is 0 in every case, so the end of the curve is chosen by the signs and
// zeros of the last two arguments, N and M.
TEST(CapacityPoint, EndsOfTheInteractionCurve)
{
    // 300 × 500, d 450, as 50, fcu 30 (block 13.5), fy 460, As 1000 per face.
    const NmSection s{300, 500, 450, 50};
    const NmMaterial m = bsMaterial(30, 460);
    // The bars displace concrete, so their 2000 mm² comes off the gross area: 920000 + 148000 ·
    // 13.5 = 2.918e6 N.
    const double squash = 2 * 460 * 1000 + (150000 - 2000) * 13.5;
    // Only the tension face counts here: the block is 460000 / (13.5 · 300) = 113.6 deep, the
    // lever arm 450 - 56.8 = 393.2, and the moment about 1.809e8 N·mm.
    const double bending = 1000 * 460 * (450 - 0.5 * 1000 * 460 / (13.5 * 300));
    struct Case {
        const char* name;
        float phi, N, M;
        double Nu, Mu;
    };
    // The ACI rows keep the BS material and differ only by phi 0.7. Squash then takes 0.8 · 0.7 =
    // 0.56, while tension and bending take 0.9, hence 2 · 0.9 = 1.8 for the two faces.
    for (const Case& c : std::vector<Case>{{"BS squash", 1.0f, 1000, 0, squash, 0},
                                           {"BS tension", 1.0f, -1000, 0, -2 * 460 * 1000, 0},
                                           {"BS bending", 1.0f, 0, 1e8f, 0, bending},
                                           {"ACI squash", 0.7f, 1000, 0, 0.56 * squash, 0},
                                           {"ACI tension", 0.7f, -1000, 0, -1.8 * 460 * 1000, 0},
                                           {"ACI bending", 0.7f, 0, 1e8f, 0, 0.9 * bending}}) {
        SCOPED_TRACE(c.name);
        float phi = c.phi, used = 0.0f;
        NmPoint cap;
        NM_CAPACITY(1000.0f, 0.0f, s, m, phi, used, cap, c.N, c.M);
        expectClose(cap.Nu, c.Nu);
        expectClose(cap.Mu, c.Mu);
    }
}

TEST(CapacityPoint, LiesOnTheLoadLine)
{
    const NmSection s{400, 400, 350, 50};
    const NmMaterial m = bsMaterial(30, 460);
    for (float e : {20.0f, 100.0f, 300.0f, 1000.0f}) {
        SCOPED_TRACE(e);
        float phi = 1.0f, used = 0.0f;
        NmPoint cap;
        NM_CAPACITY(1200.0f, e, s, m, phi, used, cap, 1.0e6f, 1.0e6f * e);
        EXPECT_GT(cap.Nu, 0.0f);
        expectClose(cap.Mu, cap.Nu * e, 1e-4);
        EXPECT_EQ(used, 1.0f);
    }
}

TEST(CapacityPoint, AciFactorRaisedAndWrittenBack)
{
    const NmSection s{400, 400, 350, 50};
    float phi = 0.6f, used = 0.0f;
    NmPoint cap;
    // Large eccentricity: a point of low axial force raises the factor above 0.7.
    NM_CAPACITY(1200.0f, 2000.0f, s, aciMaterial(28, 420), phi, used, cap, 1.0e5f, 2.0e8f);
    EXPECT_EQ(phi, 0.7f);
    EXPECT_GT(used, 0.7f);
    EXPECT_LE(used, 0.9f);
    // Bars above 420: the factor stays at its input for compressive points.
    phi = 0.7f;
    NM_CAPACITY(1200.0f, 100.0f, s, aciMaterial(28, 460), phi, used, cap, 1.0e6f, 1.0e8f);
    EXPECT_EQ(used, 0.7f);
}

// N is in kN and M in kN·m; h = 0 marks a circle whose diameter is b.
struct DesignCase {
    const char* name;
    bool aci;
    float b, h, as, N, M;
};

// The accepted steel carries the load, 10 % less steel does not, and the
// result is never below the starting ratio.
TEST(CapacityDesign, SmallestSufficientSteel)
{
    const std::vector<DesignCase> cases = {
        {"BS column", false, 400, 400, 50, 1000, 150}, {"BS bending", false, 400, 400, 50, 0, 100},
        {"BS tension", false, 400, 400, 50, -200, 50}, {"BS squat", false, 400, 400, 50, 3000, 50},
        {"BS circle", false, 600, 0, 50, 1500, 300},   {"BS slight tension", false, 400, 400, 50, -0.2f, 100},
        {"ACI column", true, 400, 400, 50, 1000, 150},
        {"ACI bending", true, 400, 400, 50, 0, 100},   {"ACI circle", true, 600, 0, 50, 1500, 300},
    };
    for (const DesignCase& c : cases) {
        SCOPED_TRACE(c.name);
        const NmMaterial m = c.aci ? aciMaterial(28, 420) : bsMaterial(30, 460);
        const float phi = c.aci ? 0.7f : 1.0f;
        const float rho0 = c.aci ? 0.01f : 0.004f;
        const NmDesign d = NM_DESIGN(c.b, c.h, c.as, m, c.N, c.M, phi, c.aci ? 0.09f : 0.08f, rho0);
        ASSERT_TRUE(d.ok);
        const double A = c.h < 0.1f ? 3.14159 * c.b * c.b / 4 : c.b * c.h;
        EXPECT_GE(d.AsTotal, A * rho0 * 0.999);
        expectClose(d.ratio, 100 * d.AsTotal / A);
        EXPECT_GE(d.Mu, c.M * 0.999);
        EXPECT_GE(std::abs(d.Nu), std::max(std::abs(c.N), 0.5f) * 0.999);

        // A result at the starting ratio may have capacity to spare, so the check with less steel
        // applies only clearly above it.
        if (d.AsTotal > A * rho0 * 1.05) {
            NmSection s{c.b, c.h, c.h - c.as, c.as};
            // The circle becomes a rectangle of equal area, 0.8 of the diameter high, with its bar
            // layers two thirds of the bar circle apart. For b 600 and as 50 that is 589 × 480, as
            // = 240 - 500/3 = 73.3 and d = 406.7.
            if (c.h < 0.1f) s = {static_cast<float>(A / (0.8 * c.b)), 0.8f * c.b, 0, 0.4f * c.b - (c.b - 2 * c.as) / 3};
            s.d = s.h - s.as;
            float p = phi, used = 0.0f;
            NmPoint cap;
            // A force within 500 N of zero is designed as ±500 N.
            const float N = std::abs(c.N) < 0.5f ? std::copysign(500.0f, c.N) : 1000.0f * c.N;
            NM_CAPACITY(0.9f * d.AsTotal / 2, c.M * 1e6f / N, s, m, p, used, cap, N, c.M * 1e6f);
            // Falling short in either moment or force is enough; the absolute values let tension
            // rows use the same test.
            EXPECT_FALSE(cap.Mu >= c.M * 1e6f && std::abs(cap.Nu) >= std::abs(N));
        }
    }
}

TEST(CapacityDesign, StartingRatioThatCarriesTheLoad)
{
    const NmDesign d = NM_DESIGN(400, 400, 50, bsMaterial(30, 460), 100, 10, 1.0f, 0.08f, 0.004f);
    ASSERT_TRUE(d.ok);
    EXPECT_EQ(d.AsTotal, 0.004f * 160000);
    expectClose(d.ratio, 0.4);
}

TEST(CapacityDesign, SearchGoesBeyondTheMostSteelButNotBeyondTheSection)
{
    // More than the largest ratio: the steel is still found, and reported.
    NmDesign d = NM_DESIGN(300, 300, 40, bsMaterial(30, 460), 500, 500, 1.0f, 0.08f, 0.004f);
    ASSERT_TRUE(d.ok);
    // The ratio is a percentage, so 8 corresponds to the limit 0.08 passed in.
    EXPECT_GT(d.ratio, 8.0f);
    EXPECT_GE(d.Mu, 500.0f * 0.999f);
    // A load that no steel within the section's own area carries.
    d = NM_DESIGN(300, 300, 40, bsMaterial(30, 460), 500, 20000, 1.0f, 0.08f, 0.004f);
    EXPECT_FALSE(d.ok);
    EXPECT_EQ(d.AsTotal, 0.0f);
}

}  // namespace
