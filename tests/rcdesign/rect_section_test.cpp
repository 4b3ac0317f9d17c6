#include <gtest/gtest.h>

#include <vector>

#include "design_fixtures.h"
#include "rcdesign/eccentricity.h"
#include "rcdesign/rect_section.h"
#include "rcdesign/wall_edge.h"

namespace {

constexpr double kFc30 = 0.88 * 0.76 * 30 / 1.4;  // 14.3314

TEST(RectSection, LargeEccentricityColumn)
{
    // 400 × 600, as 40, l0 4000, N 1000 kN, M 300 kN·m.  By hand: e0 = 300,
    // ei = 320, η = 1 + (4000/600)²·560/(1400·320) = 1.05556, e = 597.78,
    // ξ = N/(fc·b·h0) = 0.31150 below ξb = 0.55, and
    // As = (N·e − (1 − ξ/2)·ξ·fc·b·h0²)/(fy·(h − 2as)) = 801.27.
    SectionInput in = gbRectangle(400, 600, 40, 1000, 300, 4000);
    SectionResult out;
    ASSERT_TRUE(RECT_SECT(in, out));
    expectClose(out.fc, kFc30);
    expectClose(out.fcUsed, kFc30);
    expectClose(out.gammaRE, 1.0);
    expectClose(out.eta, 1.05556, 1e-4);
    expectClose(out.xi, 0.311503, 1e-4);
    expectClose(out.AsFace, 801.27, 1e-3);
    expectClose(out.rho, 2 * 801.27 / 240000, 1e-3);
    expectClose(out.muN, 1.0e6 / (kFc30 * 240000));
    expectClose(out.rhoMax, 0.05);
    expectClose(out.rhoMin, 0.006);
    expectClose(out.AsMin, 0.006 * 240000);
    EXPECT_EQ(out.AsAxial, 0.0f);
    expectClose(out.phi, 1 / 1.008);  // l0/b = 10 about the narrow side
}

TEST(RectSection, SmallEccentricityIteratesToBothEquilibria)
{
    // 400 × 400, N 3000 kN, M 60 kN·m, l0 3000: ξ with no steel is 1.45.
    // Solving N = fc·b·h0·ξ + fy·As − fy·As·(ξ − β1)/(ξb − β1) together with
    // N·e = fc·b·h0²·ξ(1 − ξ/2) + fy·As·(h0 − as), e = 205.53, gives
    // ξ = 0.91112 and As = 2583.8, above half the axial steel (1733.8).
    SectionInput in = gbRectangle(400, 400, 40, 3000, 60, 3000);
    SectionResult out;
    ASSERT_TRUE(RECT_SECT(in, out));
    expectClose(out.eta, 1.13820, 1e-4);
    expectClose(out.xi, 0.91112, 2e-3);
    expectClose(out.AsFace, 2583.8, 2e-3);
    expectClose(out.AsAxial, 3467.7, 1e-3);
}

TEST(RectSection, WallWithBoundaryElements)
{
    // Wall 200 × 2000, as 150, web bars 0.25 % of fyw 210 (Asw = 850), grade 2,
    // seismic combination, bottom strengthened region, N 1500 kN, M 2000 kN·m,
    // l0 3000.  γRE = 0.85 for a wall; ξ = 0.256554; η = 1 (l0/i = 5.2);
    // e = 1000 + 1400 − 150; As = 1350.86 per end.  The boundary element is
    // 450 × 200 (lc = max(300, 450, 0.2·2000)), ρmin 0.008 (not constrained
    // at μN = 0.26 < 0.3).
    SectionInput in = gbWall();
    SectionResult out;
    ASSERT_TRUE(RECT_SECT(in, out));
    expectClose(out.gammaRE, 0.85);
    expectClose(out.eta, 1.0);
    expectClose(out.xi, 0.256554, 1e-4);
    expectClose(out.AsFace, 1350.86, 1e-3);
    expectClose(out.rho, (2 * 1350.86 + 850) / 400000, 1e-3);
    expectClose(out.rhoMin, 0.008);
    expectClose(out.rhoMax, 0.08);
    expectClose(out.AsMin, 0.008 * 450 * 200);

    // A given axial-compression ratio of 0.3 replaces the computed one and
    // asks for a constrained element (ρmin 0.010); 0.001 is ignored.
    in.wallMuN = 0.3f;
    ASSERT_TRUE(RECT_SECT(in, out));
    expectClose(out.muN, 0.3);
    expectClose(out.rhoMin, 0.010);
    in.wallMuN = 0.001f;
    ASSERT_TRUE(RECT_SECT(in, out));
    expectClose(out.muN, 1.5e6 / (kFc30 * 400000));

    // Not designed for earthquakes, a wall takes 452 mm² as its minimum.
    in.grade = 5;
    ASSERT_TRUE(RECT_SECT(in, out));
    EXPECT_EQ(out.AsMin, 452.0f);
}

TEST(RectSection, FlangedSectionWithTheZoneInTheFlange)
{
    // I section: web 200 × 800, flanges 600 × 120, as 40, N 800 kN,
    // M 500 kN·m, l0 4000 (l0/i = 14.4: η = 1).  ξ without the flange
    // overhang is inside the flange, so the section is a rectangle 600 wide:
    // x = N/(fc·600) = 93.04 (ξ 0.12242 above 2as/h0), e = 1011.67 and
    // As = (N·e − fc·600·x·(h0 − x/2))/(fy·(h0 − as)) = 1104.39.
    SectionInput in = gbRectangle(200, 800, 40, 800, 500, 4000);
    in.section = ColumnSection{200, 800, 600, 120, 600, 120};
    SectionResult out;
    ASSERT_TRUE(RECT_SECT(in, out));
    expectClose(out.eta, 1.0);
    expectClose(out.xi, 0.122415, 1e-4);
    expectClose(out.AsFace, 1104.39, 1e-3);
    expectClose(out.AsMin, 0.006 * 256000);
}

TEST(RectSection, FlangedSectionUnderHighAxialForceSettles)
{
    // The compression zone reaches the far flange: the iteration settles.
    SectionInput in = gbRectangle(200, 800, 40, 6000, 300, 4000);
    in.section = ColumnSection{200, 800, 600, 120, 600, 120};
    SectionResult out;
    ASSERT_TRUE(RECT_SECT(in, out));
    expectFinite(out);
    EXPECT_GT(out.xi, 0.55f);
    EXPECT_GE(out.AsFace, out.AsAxial / 2);
    EXPECT_GT(out.AsFace, 0.0f);
}

TEST(RectSection, SmallColumnDesignsWithReducedStrength)
{
    SectionInput in = gbRectangle(250, 250, 35, 500, 20, 3000);
    SectionResult out;
    ASSERT_TRUE(RECT_SECT(in, out));
    expectClose(out.fc, kFc30);
    expectClose(out.fcUsed, 0.8 * kFc30);
    // As a wall it keeps the full strength.
    in.wall = 1;
    ASSERT_TRUE(RECT_SECT(in, out));
    expectClose(out.fcUsed, kFc30);
}

TEST(RectSection, TensionMomentFreeAndPureBending)
{
    SectionResult out;
    // Small eccentric tension, fy 360: e0 = 50 ≤ h/2 − as;
    // As = (200 + 50)·500e3/(400·360)·360/300.
    SectionInput in = gbRectangle(400, 500, 50, -500, 25, 4000);
    in.fy = 360.0f;
    ASSERT_TRUE(RECT_SECT(in, out));
    expectClose(out.AsFace, 250.0 * 500e3 / (400 * 360) * 360 / 300, 1e-4);

    // No moment: ξ reports h and only the axial steel and the minimum govern.
    in = gbRectangle(400, 400, 40, 3000, 0, 3000);
    ASSERT_TRUE(RECT_SECT(in, out));
    EXPECT_EQ(out.xi, 400.0f);
    expectClose(out.AsFace, out.AsAxial / 2);

    // Pure bending: N = 0 runs the large-eccentricity path with a finite result.
    in = gbRectangle(300, 600, 40, 0, 150, 4000);
    ASSERT_TRUE(RECT_SECT(in, out));
    expectFinite(out);
    EXPECT_GT(out.AsFace, 800.0f);
    EXPECT_LT(out.AsFace, 1100.0f);
}

TEST(RectSection, AmplifiedStrengths)
{
    SectionInput in = gbRectangle(400, 600, 40, 1000, 300, 4000);
    in.combination = combination_kind::amplified;
    SectionResult out;
    ASSERT_TRUE(RECT_SECT(in, out));
    expectClose(out.fc, 1.2 * kFc30);
    SectionResult plain;
    in.combination = 0;
    ASSERT_TRUE(RECT_SECT(in, plain));
    EXPECT_LT(out.AsFace, plain.AsFace);
}

TEST(RectSection, NarrowFlangesAreWidenedForTheCaller)
{
    SectionInput in = gbRectangle(400, 600, 40, 1000, 300, 4000);
    in.section.bf = 300.0f;
    in.section.hf = 100.0f;
    SectionResult out;
    ASSERT_TRUE(RECT_SECT(in, out));
    EXPECT_EQ(in.section.bf, 400.0f);
    EXPECT_EQ(in.section.bf2, 400.0f);
}

TEST(Eccentricity, AmplificationAndItsLimits)
{
    // Circle D 800, l0 8000, e0 300, as 60, N 2000 kN: ei = 326.67,
    // η = 1 + 100·740/(1400·326.67).
    Eccentricity e = ETA_ECC(ColumnSection{800, 0, 0, 0, 0, 0}, 8000, 8000, 300, 300, 60, 2.0e6f, 14.33f);
    expectClose(e.eix, 326.667);
    expectClose(e.etax, 1 + 100 * 740 / (1400 * 326.667));
    EXPECT_EQ(e.etay, e.etax);
    // A squat circle (4·l0/D ≤ 17.5) is not amplified.
    e = ETA_ECC(ColumnSection{800, 0, 0, 0, 0, 0}, 3000, 3000, 300, 300, 60, 2.0e6f, 14.33f);
    EXPECT_EQ(e.etax, 1.0f);
    // An eccentricity below 0.1 mm: no initial eccentricity, η = 1.
    e = ETA_ECC(ColumnSection{400, 600, 400, 0, 400, 0}, 8000, 8000, 0.05f, 200, 40, 1.0e6f, 14.33f);
    EXPECT_EQ(e.eix, 0.0f);
    EXPECT_EQ(e.etax, 1.0f);
    expectClose(e.eiy, 220.0);
    EXPECT_GT(e.etay, 1.0f);
    // A squat rectangle (l0/i ≤ 17.5 about x) keeps η = 1 about x only.
    e = ETA_ECC(ColumnSection{400, 600, 400, 0, 400, 0}, 3000, 3000, 300, 300, 40, 1.0e6f, 14.33f);
    EXPECT_EQ(e.etax, 1.0f);
    EXPECT_GT(e.etay, 1.0f);
}

TEST(WallEdge, BoundaryZoneByGradeAndRegion)
{
    struct Case {
        const char* name;
        float bw, hw, bf, hf;
        int32_t grade, region;
        int32_t lc;
        double Ab;
    };
    for (const Case& c : std::vector<Case>{
             {"grade 3: 1.5·bw or 450", 400, 5000, 0, 0, 3, 1, 600, 600 * 0 + 600 * 400},
             {"special grade, no flange", 200, 3000, 200, 0, 0, 1, 750, 750 * 200},
             {"special grade, counting flange", 200, 3000, 1000, 200, 0, 1, 600, 800 * 200 + 600 * 200},
             {"grade 1, flange 4·hf", 250, 4000, 2000, 150, 1, 1, 600, 600 * 150 + 600 * 250},
             {"general region, thin flange", 200, 3000, 200, 0, 2, 0, 600, 400 * 200},
             {"general region, flange over 100", 300, 3000, 900, 200, 2, 0, 450, 500 * 300},
         }) {
        SCOPED_TRACE(c.name);
        const WallEdge e = WALL_EDGE(c.bw, c.hw, c.bf, c.hf, c.grade, c.region);
        EXPECT_EQ(e.lc, c.lc);
        expectClose(e.Ab, c.Ab);
    }
}

}  // namespace
