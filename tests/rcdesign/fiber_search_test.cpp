#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "rcdesign/axis_projection.h"
#include "rcdesign/fiber_search_support.h"

namespace {

constexpr float kHalfPi = 1.5707964f;

struct ShapeCase {
    std::string name;
    int32_t shape;
    float B, H;
    SECT_DIMS dims;
};

std::vector<ShapeCase> shapes()
{
    const SECT_DIMS L{700, 150, 0, 0, 0, 0, 0};
    return {{"rect", 0, 400, 600, {}},
            {"T", 1, 300, 700, {600, 120, 150, 0, 0, 0, 0}},
            {"T_inv", 2, 300, 700, {600, 120, 150, 0, 0, 0, 0}},
            {"L_br", 3, 250, 800, L},
            {"L_bl", 4, 250, 800, L},
            {"L_tl", 5, 250, 800, L},
            {"L_tr", 6, 250, 800, L},
            {"I", 7, 200, 900, {500, 100, 150, 0, 600, 150, 250}},
            {"cross", 8, 300, 800, {800, 200, 250, 150, 0, 0, 0}}};
}

// Axial force, moments with x and y levers (kN, kN·m).
const float kLoads[][3] = {{1500, 0, 200}, {1500, 150, 0},  {1500, 120, 160},
                           {800, 60, 300}, {2500, 300, 100}, {0, 50, 50}};
// The same without the pure bending, whose axial tolerance of 0.5 kN the
// flanged shapes' depth bracket may close on before meeting; the closing
// angle scan then chooses the axis by its force alone.
const float kAxialLoads[][3] = {{1500, 0, 200}, {1500, 150, 0},  {1500, 120, 160},
                                {800, 60, 300}, {2500, 300, 100}};

struct Margin {
    float demand, capacity;
};

Margin margin(const NA_LOAD& load, const NA_STATE& st)
{
    Margin m{};
    MAX_PAIR(load.Mx, load.My, st.Mxc, st.Myc, m.demand, m.capacity);
    return m;
}

float ntol(const NA_LOAD& load)
{
    return std::max(0.0015f * load.N, 0.5f);
}

class Search : public ::testing::TestWithParam<ShapeCase> {};

// Every member of the family ends within its pass limit with a status that
// agrees with the resisting moment it reports.
TEST_P(Search, EndsWithAStatusThatMatchesItsMargin)
{
    const ShapeCase& c = GetParam();
    const SearchSection s(c.shape, c.B, c.H, c.dims);
    ASSERT_TRUE(s.ok);
    for (const auto& l : kLoads) {
        const NA_LOAD load = SearchSection::load(l[0], l[1], l[2]);
        NA_STATE st = s.start();
        search_for_shape(load, s.section(), s.mat, s.areas, st);
        SCOPED_TRACE(::testing::Message() << "N " << l[0] << " Mx " << l[1] << " My " << l[2]);
        EXPECT_LT(st.passes, 1500);
        EXPECT_TRUE(std::isfinite(st.Nc) && std::isfinite(st.Mxc) && std::isfinite(st.Myc));
        EXPECT_GE(st.d, s.geom.lowest - 30.0f);
        EXPECT_LE(st.d, s.geom.R + 30.0f);
        const Margin m = margin(load, st);
        const float up = std::max(0.005f * std::max(load.Mx, load.My), 0.8f);
        const float lo = std::max(-0.0025f * std::max(load.Mx, load.My), -0.8f);
        switch (st.status) {
        case 0: EXPECT_LE(m.capacity - m.demand, up); EXPECT_GE(m.capacity - m.demand, lo); break;
        case 1: EXPECT_LT(m.capacity, m.demand); break;
        case -1: EXPECT_GT(m.capacity, m.demand); break;
        default: ADD_FAILURE() << "status " << st.status;
        }
        // The axial force is balanced unless an L search stopped on a clear
        // excess, which allows 2 %.
        const float allowed = c.shape >= 3 && c.shape <= 6 ? 0.02f * std::fabs(st.Nc) + ntol(load)
                                                          : ntol(load) + 5.0f;
        EXPECT_NEAR(st.Nc, load.N, allowed);
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, Search, ::testing::ValuesIn(shapes()),
                         [](const auto& info) { return info.param.name; });

class GeneralSearch : public ::testing::TestWithParam<ShapeCase> {};

// A load whose moment equals the capacity the search found is met within the
// band: the search converges on the same axis, status 0.
TEST_P(GeneralSearch, ConvergesOnADemandEqualToItsCapacity)
{
    const ShapeCase& c = GetParam();
    const SearchSection s(c.shape, c.B, c.H, c.dims);
    for (const auto& l : kAxialLoads) {
        const NA_LOAD first = SearchSection::load(l[0], l[1], l[2]);
        NA_STATE st = s.start();
        NA_SEARCH(first, s.section(), s.mat, s.areas, st);
        const Margin m = margin(first, st);
        const float f = m.capacity / m.demand;

        const NA_LOAD met = SearchSection::load(l[0], l[1] * f, l[2] * f);
        NA_STATE again = s.start();
        NA_SEARCH(met, s.section(), s.mat, s.areas, again);
        SCOPED_TRACE(::testing::Message() << "N " << l[0] << " Mx " << l[1] << " My " << l[2]);
        EXPECT_EQ(again.status, 0);
        EXPECT_LE(std::fabs(again.Nc - met.N), ntol(met));
        // The resisting moment points along the load.
        if (met.Mx > 0.001f && met.My > 0.001f) {
            EXPECT_NEAR(std::atan(again.Myc / again.Mxc), met.theta, 0.01);
        }

        // More demand than capacity asks for more steel, less for less.
        NA_STATE more = s.start();
        NA_SEARCH(SearchSection::load(l[0], l[1] * f * 1.2f, l[2] * f * 1.2f), s.section(), s.mat,
                  s.areas, more);
        EXPECT_EQ(more.status, 1);
        NA_STATE less = s.start();
        NA_SEARCH(SearchSection::load(l[0], l[1] * f * 0.8f, l[2] * f * 0.8f), s.section(), s.mat,
                  s.areas, less);
        EXPECT_EQ(less.status, -1);
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, GeneralSearch,
                         ::testing::Values(shapes()[0], shapes()[1], shapes()[2], shapes()[7],
                                           shapes()[8]),
                         [](const auto& info) { return info.param.name; });

TEST(RectangleSearch, UniaxialCapacityMatchesAnIndependentDepthBisection)
{
    // Bending about the x axis only (Mx = 0): the single angle π/2.  The
    // capacity at N = 1200 is found by bisecting the depth of a horizontal
    // axis until the internal force equals N.
    const SearchSection s(SHAPE_RECT, 400, 600, {});
    const NA_SECTION sec = s.section();
    const BAR_AREAS_KN a{s.areas.A1 * 0.001f, s.areas.A2 * 0.001f, s.areas.A3 * 0.001f};
    float lo = 0, hi = 600, N = 0, Mx = 0, My = 0;
    for (int k = 0; k < 60; ++k) {
        const float d = (lo + hi) / 2;
        AXIS_FORCES(d, kHalfPi, 600 - d, s.mat, s.geom.xc, s.geom.yc, a, *s.fibers, *s.bars,
                    s.geom.A, N, Mx, My);
        (N > 1200 ? lo : hi) = d;
    }
    const float capacity = My;

    NA_STATE st = s.start();
    const NA_LOAD load = SearchSection::load(1200, 0, capacity);
    NA_SEARCH(load, sec, s.mat, s.areas, st);
    EXPECT_EQ(st.status, 0);
    EXPECT_EQ(st.psi, kHalfPi);
    EXPECT_NEAR(st.Myc, capacity, 0.8);
    EXPECT_NEAR(st.Nc, 1200, 1.8);
}

TEST(SearchLimit, NoAdmissibleAngleEndsAtThePassLimit)
{
    // An outline that never reaches 20 beyond the axis: every pass halves
    // the depth toward the lower bound, until the pass limit.
    SearchSection s(SHAPE_T, 300, 700, {600, 120, 150, 0, 0, 0, 0});
    s.outline.count = 0;
    NA_STATE st = s.start();
    st.lower = 0;
    st.d = 300;
    NA_SEARCH(SearchSection::load(1500, 100, 100), s.section(), s.mat, s.areas, st);
    EXPECT_EQ(st.status, 20);
    EXPECT_EQ(st.passes, 1500);

    NA_STATE l = s.start();
    l.lower = 0;
    l.d = 300;
    NA_SEARCH_L5(SearchSection::load(1500, 100, 100), s.section(), s.mat, s.areas, l);
    EXPECT_EQ(l.status, 20);
}

class DegenerateLoad : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(DegenerateLoad, EndsWithinItsLimitsWithoutNonFiniteForces)
{
    const ShapeCase& c = GetParam();
    const SearchSection s(c.shape, c.B, c.H, c.dims);
    struct Case {
        const char* what;
        NA_LOAD load;
        NA_AREAS areas;
        bool zero_bracket;
    };
    const Case cases[] = {
        {"no load", SearchSection::load(0, 0, 0), s.areas, false},
        {"tension only", SearchSection::load(-800, 0, 0), s.areas, false},
        {"beyond the squash load", SearchSection::load(1e6f, 10, 10), s.areas, false},
        {"no steel", SearchSection::load(1000, 50, 80), NA_AREAS{}, false},
        {"closed bracket", SearchSection::load(1000, 50, 80), s.areas, true},
        {"not a number", NA_LOAD{NAN, NAN, NAN, NAN}, s.areas, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        NA_STATE st = s.start();
        if (k.zero_bracket) st.lower = st.upper = st.d;
        search_for_shape(k.load, s.section(), s.mat, k.areas, st);
        EXPECT_LE(st.passes, 1500);
        EXPECT_LT(st.evaluations, 1500 * 200);
        EXPECT_TRUE(st.status == 0 || st.status == 1 || st.status == -1 || st.status == 20)
            << st.status;
        if (std::isfinite(k.load.N)) {
            EXPECT_TRUE(std::isfinite(st.Nc) && std::isfinite(st.Mxc));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, DegenerateLoad, ::testing::ValuesIn(shapes()),
                         [](const auto& info) { return info.param.name; });

TEST(LSearch, ClearExcessStopsAtOnce)
{
    // The load is the section's own force at the first axis the search
    // tries (depth 0, angle π/2, where the web on the left gives a negative
    // Mx), less 5 kN·m in each moment: the first evaluation exceeds both
    // moments with the axial force matched, status −1 after one evaluation.
    const SearchSection s(SHAPE_L_BR, 250, 800, {700, 150, 0, 0, 0, 0, 0});
    NA_STATE st = s.start();
    st.d = 0;
    float psiA = 0, psiB = 0, psi = 0, D = 0;
    ANGLE_RANGE(psi, 0.0f, kHalfPi, psiA, psiB, st.d, s.outline);
    MAX_PROJ(psiB, st.d, D, s.outline);
    const BAR_AREAS_KN a{s.areas.A1 * 0.001f, s.areas.A2 * 0.001f, s.areas.A3 * 0.001f};
    float N = 0, Mx = 0, My = 0;
    AXIS_FORCES(st.d, psiB, D, s.mat, st.xc, st.yc, a, *s.fibers, *s.bars, s.geom.A, N, Mx, My);

    NA_SEARCH_L3(SearchSection::load(N, Mx - 5, My - 5), s.section(), s.mat, s.areas, st);
    EXPECT_EQ(st.status, -1);
    EXPECT_EQ(st.evaluations, 1);
    EXPECT_EQ(st.passes, 1);
    EXPECT_EQ(st.Nc, N);
}

TEST(MaxPair, TheLargerWithItsCompanion)
{
    float v = 0, c = 0;
    MAX_PAIR(3, 2, 30, 20, v, c);
    EXPECT_EQ(v, 3);
    EXPECT_EQ(c, 30);
    MAX_PAIR(2, 2, 30, 20, v, c);  // equal: the second
    EXPECT_EQ(c, 20);
}

TEST(AngleRange, NoQualifyingAngleReturnsTheEndsCrossed)
{
    const SearchSection s(SHAPE_RECT, 400, 600, {});
    float psi = 0, psiA = 0, psiB = 0;
    ANGLE_RANGE(psi, 0.2f, 1.2f, psiA, psiB, 5000.0f, s.outline);
    EXPECT_FLOAT_EQ(psiA, 1.2f);
    EXPECT_FLOAT_EQ(psiB, 0.2f);
    EXPECT_EQ(psi, psiB);

    ANGLE_RANGE(psi, 0.0f, kHalfPi, psiA, psiB, 300.0f, s.outline);
    EXPECT_LE(psiA, psiB);
}

TEST(AnglePositiveN, EndsAtASmallPositiveForce)
{
    // T section at a depth where the upper end of the range is compressed
    // and the lower end in tension.
    const SearchSection s(SHAPE_T, 300, 700, {600, 120, 150, 0, 0, 0, 0});
    const BAR_AREAS_KN a{s.areas.A1 * 0.001f, s.areas.A2 * 0.001f, s.areas.A3 * 0.001f};
    NA_STATE st = s.start();
    st.d = 560;
    const NA_LOAD load = SearchSection::load(1000, 100, 100);
    float psi = 0;
    ANGLE_POSITIVE_N(load, s.section(), s.mat, a, st, psi, -0.6f, kHalfPi, 0);
    float D = 0, N = 0, Mx = 0, My = 0;
    MAX_PROJ(psi, st.d, D, s.outline);
    AXIS_FORCES(st.d, psi, D, s.mat, st.xc, st.yc, a, *s.fibers, *s.bars, s.geom.A, N, Mx, My);
    EXPECT_GT(N, 0);
    EXPECT_LT(N, 300);
}

TEST(AngleScan, HalfWidthFollowsTheForceDifference)
{
    // The rectangle's force grows as the axis turns from π/2 toward the
    // diagonal at this depth; a force beyond reach drives the scan to the
    // end of its window: ±0.15 for a difference above 20, ±0.1 otherwise.
    const SearchSection s(SHAPE_RECT, 400, 600, {});
    const BAR_AREAS_KN a{s.areas.A1 * 0.001f, s.areas.A2 * 0.001f, s.areas.A3 * 0.001f};
    const NA_LOAD load = SearchSection::load(1e5f, 100, 100);
    for (const float entry : {25.0f, 15.0f}) {
        NA_STATE st = s.start();
        st.d = 400;
        st.psi = 0.8f;
        st.Nc = -1e9f;  // any scanned axis is nearer
        float omega = 0, diff = entry;
        ANGLE_SCAN(load, s.section(), s.mat, a, 0.8f, -0.8f, st, omega, diff);
        const float half = entry > 20 ? 0.15f : 0.1f;
        EXPECT_LE(std::fabs(st.psi - 0.8f), half + 1e-4f) << entry;
        EXPECT_GT(std::fabs(st.psi - 0.8f), half - 0.016f) << entry;
        EXPECT_EQ(st.status, -1);
        EXPECT_NEAR(diff, std::max(st.Mxc, st.Myc) - 100, 1e-3);
    }
}

}  // namespace
