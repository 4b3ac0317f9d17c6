#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "biax_check_support.h"
#include "rcdesign/biax_design.h"
#include "rcdesign/biax_search.h"

namespace {

struct ShapeCase {
    std::string name;
    int32_t shape;
    float B, H;
    SECT_DIMS dims;
};

std::vector<ShapeCase> shapes()
{
    const SECT_DIMS L{700, 150, 0, 0, 0, 0, 0};
    return {{"T", 1, 300, 700, {600, 120, 150, 0, 0, 0, 0}},
            {"T_inv", 2, 300, 700, {600, 120, 150, 0, 0, 0, 0}},
            {"L_br", 3, 250, 800, L},
            {"L_bl", 4, 250, 800, L},
            {"L_tl", 5, 250, 800, L},
            {"L_tr", 6, 250, 800, L},
            {"I", 7, 200, 900, {500, 100, 150, 0, 600, 150, 250}},
            {"cross", 8, 300, 800, {800, 200, 250, 150, 0, 0, 0}}};
}

BIAX_DESIGN_IN design_in(const ShapeCase& c, float N)
{
    BIAX_DESIGN_IN in;
    in.N = N;
    in.fy = 360.0f;
    in.fc = 14.3f;
    in.B = c.B;
    in.H = c.H;
    in.dims = c.dims;
    in.cover = 35.0f;
    in.Ec = 30000.0f;
    in.Es = 200000.0f;
    in.AsMin = 1000.0f;
    in.rhoMax = 0.05f;
    return in;
}

// The loads of the confirmation: axial force and the two moments (kN,
// kN·m), heavy enough that the steel exceeds the minimum.
const float kLoads[][3] = {{1500, 150, 250}, {900, 250, 120}, {2500, 100, 300}, {1200, 400, 500}};

class Design : public ::testing::TestWithParam<ShapeCase> {};

// The steel found carries the load back: at the axis the design ends on,
// an independent fibre calculation of that steel (a grid of 4 mm cells,
// the concrete curve written out) balances the axial force within the
// search's 0.15 % and covers the governing moment within its band (-0.25 %
// to +0.5 %), each widened by the difference of the design's 50 mm fibres
// from the grid (3.5 % of N, 1 % of the moment: a compressed zone of about
// 100 mm, two fibres deep, carries the larger part).  Where the least steel is
// already too strong (status -1) it covers the moment.
TEST_P(Design, SteelFoundCarriesTheLoadBack)
{
    const ShapeCase& c = GetParam();
    int32_t designed = 0;
    for (const auto& l : kLoads) {
        SCOPED_TRACE(::testing::Message() << c.name << " N " << l[0] << " Mx " << l[1] << " My " << l[2]);
        BIAX_DESIGN_IO io;
        io.Mx = l[1];
        io.My = l[2];
        io.shape = c.shape;
        BIAX_DESIGN(design_in(c, l[0]), io);
        ASSERT_TRUE(io.status == biax_status::inside || io.status == biax_status::strong) << io.status;
        const float total = io.a1 + io.a2 + io.a3;
        EXPECT_GE(total, 1000.0f - 0.5f);

        const CheckSection check(c.shape, c.B, c.H, c.dims, 35.0f);
        ASSERT_TRUE(check.ok);
        ASSERT_EQ(check.bars->g1.count, io.k1);
        ASSERT_EQ(check.bars->g2.count, io.k2);
        ASSERT_EQ(check.bars->g3.count, io.k3);
        const auto per_bar = [](float total, int32_t k) { return k > 0 ? total / k : 0.0; };
        const FibreCheck f = check.forces(io.d, io.psi, per_bar(io.a1, io.k1), per_bar(io.a2, io.k2),
                                          per_bar(io.a3, io.k3));
        const bool xGoverns = l[1] > l[2];
        const double demand = xGoverns ? l[1] : l[2];
        const double capacity = xGoverns ? f.Mx : f.My;
        EXPECT_GE(capacity, demand * (1 - 0.0025 - 0.01));
        if (io.status == biax_status::inside) {
            EXPECT_NEAR(f.N, l[0], std::max(0.0015 * l[0], 0.5) + 0.035 * l[0]);
            EXPECT_LE(capacity, demand * (1 + 0.005 + 0.01));
            ++designed;
        }
    }
    EXPECT_GT(designed, 0);
}

INSTANTIATE_TEST_SUITE_P(Shapes, Design, ::testing::ValuesIn(shapes()),
                         [](const auto& info) { return info.param.name; });

// Each row: shape, quadrant, the folded shape and the dimensions it leaves
// (BF, HF, EF, DF, BF2, HF2, EF2).  Input: B 300, H 900, BF 800, HF 150,
// EF 100, DF 200, BF2 700, HF2 120, EF2 150; the mirror of a web offset is
// BF - B - EF (800 - 300 - 100 = 400; 700 - 300 - 150 = 250) and of a
// flange depth H - DF - HF (900 - 200 - 150 = 550).
struct FoldCase {
    int32_t shape, quadrant, folded;
    SECT_DIMS out;
};

TEST(QuadrantFold, MirrorsShapeAndOffsetsByQuadrant)
{
    const SECT_DIMS in{800, 150, 100, 200, 700, 120, 150};
    const FoldCase cases[] = {
        {1, 1, 1, in},
        {1, 2, 1, {800, 150, 400, 200, 700, 120, 150}},
        {1, 3, 2, {800, 150, 400, 200, 700, 120, 150}},
        {1, 4, 2, in},
        {2, 2, 2, {800, 150, 400, 200, 700, 120, 150}},
        {2, 3, 1, {800, 150, 400, 200, 700, 120, 150}},
        {2, 4, 1, in},
        {3, 2, 4, in}, {3, 3, 5, in}, {3, 4, 6, in},
        {4, 2, 3, in}, {4, 3, 6, in}, {4, 4, 5, in},
        {5, 2, 6, in}, {5, 3, 3, in}, {5, 4, 4, in},
        {6, 2, 5, in}, {6, 3, 4, in}, {6, 4, 3, in},
        {7, 2, 7, {800, 150, 400, 200, 700, 120, 250}},
        {7, 3, 7, {700, 120, 250, 200, 800, 150, 400}},
        {7, 4, 7, {700, 120, 150, 200, 800, 150, 100}},
        {8, 2, 8, {800, 150, 400, 200, 700, 120, 150}},
        {8, 3, 8, {800, 150, 400, 550, 700, 120, 150}},
        {8, 4, 8, {800, 150, 100, 550, 700, 120, 150}},
        {0, 3, 0, in},
    };
    for (const FoldCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "shape " << c.shape << " quadrant " << c.quadrant);
        int32_t shape = c.shape;
        SECT_DIMS out{};
        QUADRANT_FOLD(shape, c.quadrant, 300.0f, 900.0f, in, out);
        EXPECT_EQ(shape, c.folded);
        EXPECT_EQ(out.BF, c.out.BF);
        EXPECT_EQ(out.HF, c.out.HF);
        EXPECT_EQ(out.EF, c.out.EF);
        EXPECT_EQ(out.DF, c.out.DF);
        EXPECT_EQ(out.BF2, c.out.BF2);
        EXPECT_EQ(out.HF2, c.out.HF2);
        EXPECT_EQ(out.EF2, c.out.EF2);
    }
}

// A load in the third quadrant on a T with its web off centre is the load
// turned positive on the inverted T mirrored by hand: the same steel, axis
// and capacities; the caller's dimensions are kept.
TEST(BiaxDesign, ThirdQuadrantIsTheMirroredSection)
{
    const ShapeCase t{"T", 1, 300, 700, {600, 120, 100, 0, 0, 0, 0}};
    BIAX_DESIGN_IN in = design_in(t, 1500.0f);
    BIAX_DESIGN_IO folded;
    folded.Mx = -150.0f;
    folded.My = -250.0f;
    folded.shape = SHAPE_T;
    BIAX_DESIGN(in, folded);
    EXPECT_EQ(folded.shape, SHAPE_T_INV);
    EXPECT_EQ(folded.Mx, 150.0f);
    EXPECT_EQ(folded.My, 250.0f);
    EXPECT_EQ(in.dims.EF, 100.0f);

    const ShapeCase mirrored{"T_inv", 2, 300, 700, {600, 120, 600 - 300 - 100, 0, 0, 0, 0}};
    BIAX_DESIGN_IO direct;
    direct.Mx = 150.0f;
    direct.My = 250.0f;
    direct.shape = SHAPE_T_INV;
    BIAX_DESIGN(design_in(mirrored, 1500.0f), direct);
    EXPECT_EQ(folded.status, direct.status);
    EXPECT_EQ(folded.a1, direct.a1);
    EXPECT_EQ(folded.a2, direct.a2);
    EXPECT_EQ(folded.a3, direct.a3);
    EXPECT_EQ(folded.d, direct.d);
    EXPECT_EQ(folded.psi, direct.psi);
    EXPECT_EQ(folded.Myc, direct.Myc);
}

// The least steel raises a lighter result by one factor: with As,min 6000
// on a light load every group total grows alike and they sum to 6000.
TEST(BiaxDesign, LeastSteelScalesTheGroupsAlike)
{
    const ShapeCase i{"I", 7, 200, 900, {500, 100, 150, 0, 600, 150, 250}};
    BIAX_DESIGN_IN in = design_in(i, 1500.0f);
    BIAX_DESIGN_IO light;
    light.Mx = 20.0f, light.My = 30.0f, light.shape = SHAPE_I;
    BIAX_DESIGN(in, light);
    in.AsMin = 6000.0f;
    BIAX_DESIGN_IO io;
    io.Mx = 20.0f, io.My = 30.0f, io.shape = SHAPE_I;
    BIAX_DESIGN(in, io);
    EXPECT_NEAR(io.a1 + io.a2 + io.a3, 6000.0f, 1.0f);
    // Starting at the least steel, every bar has the same area.
    const float per_bar = 6000.0f / static_cast<float>(io.k1 + io.k2 + io.k3);
    EXPECT_NEAR(io.a1, per_bar * io.k1, 1.0f);
    EXPECT_NEAR(io.a2, per_bar * io.k2, 1.0f);
    EXPECT_GT(light.a1 + light.a2 + light.a3, 1000.0f - 0.5f);
}

// Neither a load without moment nor one without axial force is a 0/0: the
// first takes the load angle π/2 and the least steel carries it, the
// second is designed for its moments and its steel confirmed at the axis.
TEST(BiaxDesign, PureAxialAndZeroAxialLoads)
{
    const ShapeCase t{"T", 1, 300, 700, {600, 120, 150, 0, 0, 0, 0}};
    BIAX_DESIGN_IO axial;
    axial.shape = SHAPE_T;
    BIAX_DESIGN(design_in(t, 2000.0f), axial);
    EXPECT_TRUE(axial.status == biax_status::inside || axial.status == biax_status::strong);
    for (float v : {axial.a1, axial.a2, axial.a3, axial.d, axial.psi, axial.Nc, axial.Mxc, axial.Myc})
        EXPECT_TRUE(std::isfinite(v));
    EXPECT_GE(axial.a1 + axial.a2 + axial.a3, 1000.0f - 0.5f);

    BIAX_DESIGN_IO bending;
    bending.Mx = 120.0f, bending.My = 200.0f, bending.shape = SHAPE_T;
    BIAX_DESIGN(design_in(t, 0.0f), bending);
    ASSERT_EQ(bending.status, biax_status::inside);
    const CheckSection check(SHAPE_T, 300, 700, t.dims, 35.0f);
    const FibreCheck f = check.forces(bending.d, bending.psi, bending.a1 / bending.k1,
                                      bending.a2 / bending.k2, bending.a3 / bending.k3);
    EXPECT_NEAR(f.N, 0.0, 20.0);
    EXPECT_NEAR(f.My, 200.0, 200.0 * 0.015);
}

}  // namespace
