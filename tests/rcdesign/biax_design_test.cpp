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

}  // namespace
