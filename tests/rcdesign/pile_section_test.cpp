/*
 * Exercises RC_DESIGN, which picks a design method from the code number and the section shape. A
 * fixture fills a SectionInput, the test changes a few fields, and the call returns success or
 * failure while writing a SectionResult. Both arguments are taken by reference: the flange widths
 * of the input can be rewritten, and result fields that a path does not write keep their old
 * values. Several tests therefore preload the result with odd numbers to tell a written field from
 * an untouched one.
 */
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "design_fixtures.h"
#include "rcdesign/circular_section.h"
#include "rcdesign/pile_section.h"
#include "rcdesign/rect_section.h"

namespace {

TEST(PileSection, GbCircleAsTheLateralPileAnalysisCallsIt)
{
    // Code 1 with a second dimension of 0: the circle of diameter b.
    SectionInput in = gbCircle(800, 60, 2000, 600, 8000);
    SectionResult out;
    ASSERT_TRUE(RC_DESIGN(in, out));
    // 3944.4 is the total steel, so a face gets 1972.2. The ratio divides the total by the
    // circle's area, 3944.4 / 502656 = 0.00785, and is a fraction here, not a percentage.
    expectClose(out.AsFace, 3944.4 / 2, 5e-3);
    expectClose(out.rho, 3944.4 / (3.1416 * 400 * 400), 5e-3);
    EXPECT_EQ(out.reduction, 1.0f);
    EXPECT_EQ(in.section.b, 800.0f);
    // The circle leaves the minimum ratio as it was.
    out.rhoMin = 0.123f;
    ASSERT_TRUE(RC_DESIGN(in, out));
    EXPECT_EQ(out.rhoMin, 0.123f);
}

TEST(PileSection, GbRectangleAndWall)
{
    SectionInput in = gbRectangle(400, 600, 40, 1000, 300, 4000);
    SectionResult out;
    ASSERT_TRUE(RC_DESIGN(in, out));
    // These are the figures the RECT_SECT test derives by hand for the same column, so the
    // dispatch must reach that method with its input unchanged.
    expectClose(out.AsFace, 801.27, 1e-3);
    expectClose(out.xi, 0.311503, 1e-4);

    in = gbWall();
    ASSERT_TRUE(RC_DESIGN(in, out));
    expectClose(out.AsFace, 1350.86, 1e-3);
    expectClose(out.gammaRE, 0.85);
}

TEST(PileSection, BsAndAciByCapacitySearch)
{
    // One row per code variant, with the limits as fractions. The expected stresses are 0.45 · 30
    // = 13.5 for BS and 0.85 · 28 = 23.8 for ACI; the seismic row differs only in its lower
    // maximum ratio.
    struct Case {
        const char* name;
        int32_t code;
        float concrete;
        int32_t combination;
        double blockStress, rhoMax, rhoMin, reduction;
    };
    for (const Case& c : std::vector<Case>{{"BS", design_code::bs, 30, 0, 13.5, 0.08, 0.004, 1.0},
                                           {"ACI", design_code::aci, 28, 0, 23.8, 0.09, 0.01, 0.7},
                                           {"ACI, second code value", design_code::aci2, 28, 0, 23.8, 0.09, 0.01, 0.7},
                                           {"ACI, seismic row", design_code::aci, 28, 1, 23.8, 0.07, 0.01, 0.7}}) {
        SCOPED_TRACE(c.name);
        SectionInput in = gbRectangle(400, 400, 50, 1000, 150, 4000);
        in.code = c.code;
        in.concrete = c.concrete;
        in.fy = 420.0f;
        in.combination = c.combination;
        SectionResult out;
        ASSERT_TRUE(RC_DESIGN(in, out));
        expectClose(out.fc, c.blockStress);
        expectClose(out.rhoMax, c.rhoMax);
        expectClose(out.rhoMin, c.rhoMin);
        EXPECT_EQ(out.gammaRE, 1.0f);
        // A lower bound, since the factor may come out above the value in the row.
        EXPECT_GE(out.reduction, static_cast<float>(c.reduction));
        // The ratio in percent of the total steel, half of it per face.
        expectClose(out.rho, 100 * 2 * out.AsFace / 160000);
        // out.rho is in percent on this path, so the fractional limit is scaled by 100: for BS,
        // 0.004 becomes 0.4. The factor 0.999 leaves room for rounding.
        EXPECT_GE(out.rho, 100 * c.rhoMin * 0.999);
        // The steel found must carry at least the applied N of 1000, within 0.1 %.
        EXPECT_GE(out.axialCapacity, 1000 * 0.999);
    }
}

TEST(PileSection, BsStartsFromTheMinimumRatio)
{
    // The load is light enough for the minimum steel to suffice.
    SectionInput in = gbRectangle(400, 400, 50, 100, 10, 4000);
    in.code = design_code::bs;
    in.fy = 460.0f;
    SectionResult out;
    ASSERT_TRUE(RC_DESIGN(in, out));
    // 0.004 · 160000 / 2 = 320 per face. The comparison is exact, so the search must stop at its
    // starting ratio without adding a step.
    EXPECT_EQ(out.AsFace, 0.004f * 160000 / 2);
}

TEST(PileSection, UnknownCodeWritesOnlyTheFactors)
{
    SectionInput in = gbRectangle(400, 400, 50, 1000, 150, 4000);
    in.code = 5;
    SectionResult out;
    // Values the call would not produce by itself: the factors must be reset to 1 even for an
    // unknown code, while the steel and its ratio must survive untouched.
    out.gammaRE = 0.5f;
    out.AsFace = 77.0f;
    out.rho = 0.3f;
    EXPECT_FALSE(RC_DESIGN(in, out));
    EXPECT_EQ(out.gammaRE, 1.0f);
    EXPECT_EQ(out.reduction, 1.0f);
    EXPECT_EQ(out.AsFace, 77.0f);
    EXPECT_EQ(out.rho, 0.3f);
}

TEST(PileSection, ThinFlangeDroppedForTheCaller)
{
    SectionInput in = gbRectangle(400, 600, 40, 1000, 300, 4000);
    // The first flange is wide but only 0.5 thick, and the second is narrower than the web of 400.
    // Both widths must come back as 400, and the steel must match the plain rectangle's 801.27.
    in.section.bf = 800.0f;
    in.section.hf = 0.5f;
    in.section.bf2 = 300.0f;
    in.section.hf2 = 100.0f;
    SectionResult out;
    ASSERT_TRUE(RC_DESIGN(in, out));
    EXPECT_EQ(in.section.bf, 400.0f);
    EXPECT_EQ(in.section.bf2, 400.0f);
    expectClose(out.AsFace, 801.27, 1e-3);
}

TEST(PileSection, HeightOfExactlyATenthRunsTheRectangularDesigner)
{
    // The area test is h > 0.1 and the choice h < 0.1: a section 0.1 high
    // goes to the rectangle, which has no depth for its bars.
    SectionInput in = gbRectangle(500, 0.1f, 50, 1000, 100, 4000);
    SectionResult out;
    out.AsFace = 55.0f;
    EXPECT_FALSE(RC_DESIGN(in, out));
    // Clearing the preloaded 55 shows that a design method was entered and failed; a rejected code
    // would have left it in place.
    EXPECT_EQ(out.AsFace, 0.0f);
}

// Degenerate sections and loads end with a failure and finite results.
TEST(DegenerateInput, FailureWithFiniteResults)
{
    struct Case {
        const char* name;
        SectionInput in;
    };
    // Takes the input by value, so each case changes its own copy and the shared rect and circle
    // stay as built.
    auto with = [](SectionInput in, auto change) {
        change(in);
        return in;
    };
    const SectionInput rect = gbRectangle(400, 600, 40, 1000, 300, 4000);
    const SectionInput circle = gbCircle(800, 60, 2000, 600, 8000);
    // The bar distances sit exactly on the limit: 300 is half the height of 600, which makes h -
    // 2·as zero, and 400 is the circle's radius. Comparisons with a NaN are false, so a plain
    // range test may not stop those loads.
    const std::vector<Case> cases = {
        {"rectangle without width", with(rect, [](SectionInput& i) { i.section.b = 0; })},
        {"rectangle with bars past its middle", with(rect, [](SectionInput& i) { i.as = 300; })},
        {"rectangle without concrete", with(rect, [](SectionInput& i) { i.concrete = 0; })},
        {"rectangle without bars", with(rect, [](SectionInput& i) { i.fy = 0; })},
        {"circle without diameter", with(circle, [](SectionInput& i) { i.section.b = 0; })},
        {"circle with bars at its centre", with(circle, [](SectionInput& i) { i.as = 400; })},
        {"circle without bars", with(circle, [](SectionInput& i) { i.fy = 0; })},
        {"BS without width", with(rect, [](SectionInput& i) { i.code = design_code::bs; i.section.b = 0; })},
        {"BS without cover", with(rect, [](SectionInput& i) { i.code = design_code::bs; i.as = 0; })},
        {"ACI circle without diameter",
         with(circle, [](SectionInput& i) { i.code = design_code::aci; i.section.b = 0; })},
        {"rectangle under a force that is not a number",
         with(rect, [](SectionInput& i) { i.N = std::numeric_limits<float>::quiet_NaN(); })},
        {"circle under an infinite moment",
         with(circle, [](SectionInput& i) { i.M = std::numeric_limits<float>::infinity(); })},
        {"circle under a force that is not a number",
         with(circle, [](SectionInput& i) { i.N = std::numeric_limits<float>::quiet_NaN(); })},
        {"BS with an infinite length", with(rect, [](SectionInput& i) {
             i.code = design_code::bs;
             i.section.h = std::numeric_limits<float>::infinity();
         })},
        {"ACI bars no stronger than the concrete",
         with(rect, [](SectionInput& i) { i.code = design_code::aci; i.concrete = 28; i.fy = 23.8f; })},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // RC_DESIGN needs an input it can modify, and the case is const.
        SectionInput in = c.in;
        SectionResult out;
        // Nonzero starting values prove that a failed design clears the steel and the ratio, so a
        // caller that ignores the return value does not read old results.
        out.AsFace = 99.0f;
        out.rho = 0.5f;
        EXPECT_FALSE(RC_DESIGN(in, out));
        expectFinite(out);
        EXPECT_EQ(out.AsFace, 0.0f);
        EXPECT_EQ(out.rho, 0.0f);
    }
}

// Zero forces and moments on sound sections are designed, with finite results.
TEST(DegenerateInput, ZeroLoadsAreDesigned)
{
    for (int32_t code : {design_code::gb, design_code::bs, design_code::aci}) {
        // Rectangles and circles with no load, with moment only and with force only; the last
        // circle has a negative N, which is tension.
        for (const SectionInput& base :
             {gbRectangle(400, 600, 40, 0, 0, 4000), gbRectangle(400, 600, 40, 0, 200, 4000),
              gbRectangle(400, 600, 40, 1500, 0, 4000), gbCircle(800, 60, 0, 0, 8000),
              gbCircle(800, 60, 0, 300, 8000), gbCircle(800, 60, 1500, 0, 8000), gbCircle(800, 60, -800, 0, 8000)}) {
            SectionInput in = base;
            in.code = code;
            // The concrete value used by the ACI rows of the capacity search test.
            if (code == design_code::aci) in.concrete = 28;
            SCOPED_TRACE(testing::Message() << "code " << code << " N " << in.N << " M " << in.M << " h "
                                            << in.section.h);
            SectionResult out;
            EXPECT_TRUE(RC_DESIGN(in, out));
            expectFinite(out);
            // Only the sign is checked, because the steel required at zero load differs with the
            // code and the shape.
            EXPECT_GE(out.AsFace, 0.0f);
        }
    }
}

}  // namespace
