// The plan placement of the borehole mesh (DZPMT2) and the layer levels at a
// point (SHAPE): corners and inner points after a move and a rotation, edges,
// points outside the mesh, and the mesh as drawn.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "geology/placement/placement.h"
#include "geology/placement/shape.h"
#include "plothost/host_cell.h"
#include "shared/cdzdata.h"
#include "support/recording_host.h"

namespace {

// Four boreholes on a 10 m x 8 m rectangle, elements (1,2,3) and (1,3,4)
// counter-clockwise, two layers.
void make_site()
{
    std::memset(&CDZDATA, 0, sizeof CDZDATA);
    std::memset(&CDZPROP, 0, sizeof CDZPROP);
    CDZDATA.NP = 4;
    CDZDATA.NE = 2;
    CDZDATA.NL = 2;
    const float x[] = {0, 10000, 10000, 0}, y[] = {0, 0, 8000, 8000};
    // Z(b,0..2) and W(b) of each borehole.
    const float z[4][3] = {{0.0f, -2.0f, -9.0f}, {-1.0f, -4.0f, -10.0f}, {-2.0f, -3.0f, -12.0f}, {-0.5f, -2.5f, -8.0f}};
    const float w[] = {-1.0f, -2.0f, -3.0f, -4.0f};
    for (int b = 0; b < 4; ++b) {
        CDZPROP.XB[b] = x[b];
        CDZPROP.YB[b] = y[b];
        for (int l = 0; l < 3; ++l) CDZDATA.Z[l][b] = z[b][l];
        CDZDATA.W[b] = w[b];
    }
    const int ie[2][3] = {{1, 2, 3}, {1, 3, 4}};
    for (int e = 0; e < 2; ++e)
        for (int k = 0; k < 3; ++k) CDZDATA.IE[k][e] = ie[e][k];
}

struct Levels {
    int32_t count = -1;
    float level[3] = {-99, -99, -99};
    float second = -99;
};

Levels at(float x, float y)
{
    Levels r;
    SHAPE(x, y, r.count, r.level, r.second);
    return r;
}

// Levels of boreholes blended by weights that sum to 1.
Levels blend(std::initializer_list<std::pair<int, float>> parts)
{
    Levels r;
    r.count = 2;
    for (float& v : r.level) v = 0;
    r.second = 0;
    for (const auto& [b, weight] : parts) {
        for (int l = 0; l < 3; ++l) r.level[l] += weight * CDZDATA.Z[l][b - 1];
        r.second += weight * CDZDATA.W[b - 1];
    }
    return r;
}

void expect_levels(const Levels& got, const Levels& want, float tol = 1e-5f)
{
    EXPECT_EQ(got.count, want.count);
    for (int l = 0; l < 3; ++l) EXPECT_NEAR(got.level[l], want.level[l], tol) << "level " << l + 1;
    EXPECT_NEAR(got.second, want.second, tol);
}

class Placed : public ::testing::Test {
protected:
    void SetUp() override { make_site(); }
};

TEST_F(Placed, NoPlacementKeepsThePositionsAsRead)
{
    place_boreholes({});
    for (int b = 0; b < 4; ++b) {
        EXPECT_EQ(CDZDATA.X[b], CDZPROP.XB[b]);
        EXPECT_EQ(CDZDATA.Y[b], CDZPROP.YB[b]);
    }
}

TEST_F(Placed, QuarterTurnAboutTheOrigin)
{
    CDZPROP.XB[1] = 1000.0f;
    CDZPROP.YB[1] = 0.0f;
    place_boreholes({0, 0, 0, 0, 90.0f});
    EXPECT_NEAR(CDZDATA.X[1], 0.0f, 1e-3f);
    EXPECT_NEAR(CDZDATA.Y[1], 1000.0f, 1e-3f);
}

// Shifted by (5000, 3000) (the shift is taken off the positions as read) and
// turned by 90 degrees about (5000, 3000): a borehole read at (x, y) lands at
// (5000 - y, 3000 + x).
constexpr Placement kMovedAndTurned{-5000.0f, -3000.0f, 5000.0f, 3000.0f, 90.0f};
float placed_x(float /*x*/, float y) { return 5000.0f - y; }
float placed_y(float x, float /*y*/) { return 3000.0f + x; }

TEST_F(Placed, MovedAndTurnedMesh)
{
    place_boreholes(kMovedAndTurned);
    for (int b = 0; b < 4; ++b) {
        EXPECT_NEAR(CDZDATA.X[b], placed_x(CDZPROP.XB[b], CDZPROP.YB[b]), 2e-3f) << b + 1;
        EXPECT_NEAR(CDZDATA.Y[b], placed_y(CDZPROP.XB[b], CDZPROP.YB[b]), 2e-3f) << b + 1;
    }
}

TEST_F(Placed, LevelsAtTheCornersOfTheMovedMeshAreTheBoreholes)
{
    place_boreholes(kMovedAndTurned);
    for (int b = 1; b <= 4; ++b) {
        SCOPED_TRACE(b);
        expect_levels(at(CDZDATA.X[b - 1], CDZDATA.Y[b - 1]), blend({{b, 1.0f}}));
    }
}

TEST_F(Placed, LevelsInsideAnElementAfterAMoveAndATurn)
{
    place_boreholes(kMovedAndTurned);
    // Read at (7500, 2000): in element (1,2,3) with weights 1/4, 1/2, 1/4
    // (y = 8000 w3, x = 10000 (w2 + w3)).
    expect_levels(at(placed_x(7500, 2000), placed_y(7500, 2000)), blend({{1, 0.25f}, {2, 0.5f}, {3, 0.25f}}));
    // Read at (2000, 6000): in element (1,3,4), x = 10000 w3, y = 8000 (w3 + w4).
    expect_levels(at(placed_x(2000, 6000), placed_y(2000, 6000)), blend({{1, 0.25f}, {3, 0.2f}, {4, 0.55f}}));
    // The midpoint of the shared edge 1-3 is the mean of its ends, and of an
    // outer edge 2-3 likewise.
    expect_levels(at(placed_x(5000, 4000), placed_y(5000, 4000)), blend({{1, 0.5f}, {3, 0.5f}}));
    expect_levels(at(placed_x(10000, 4000), placed_y(10000, 4000)), blend({{2, 0.5f}, {3, 0.5f}}));
}

TEST_F(Placed, OutsideTheMeshTakesTheNearestBorehole)
{
    place_boreholes({});
    // Just outside the right edge: a weight of -0.0008 mm^2 still counts as
    // on the edge (twice the area is 8000 x the distance).
    expect_levels(at(10000.0f + 1.0e-7f, 4000.0f), blend({{2, 0.5f}, {3, 0.5f}}), 1e-4f);
    // Further out, nearest to borehole 3.
    expect_levels(at(13000.0f, 9000.0f), blend({{3, 1.0f}}));
    // Equally far from boreholes 1 and 2: the lower number wins.
    expect_levels(at(5000.0f, -3000.0f), blend({{1, 1.0f}}));
}

TEST_F(Placed, NoLayersWriteNothing)
{
    CDZDATA.NL = 0;
    const Levels r = at(1000.0f, 1000.0f);
    EXPECT_EQ(r.count, -1);
    EXPECT_EQ(r.level[0], -99.0f);
    EXPECT_EQ(r.second, -99.0f);
}

TEST_F(Placed, ElementWithoutAreaIsPassedOver)
{
    // Element 1 collapsed onto one borehole: a point there takes element 2.
    place_boreholes({});
    CDZDATA.IE[1][0] = 1;
    CDZDATA.IE[2][0] = 1;
    expect_levels(at(0.0f, 0.0f), blend({{1, 1.0f}}));
    expect_levels(at(5000.0f, 4000.0f), blend({{1, 0.5f}, {3, 0.5f}}));
}

TEST_F(Placed, MeshIsDrawnAtItsPlacedPositions)
{
    RecordingHost host;
    ScopedHost installed{&host};
    DZPMT2(-5000.0f, -3000.0f, 5000.0f, 3000.0f, 90.0f);
    const auto lines = host.of("POLYLINE");
    ASSERT_EQ(lines.size(), 2u);
    // Element 2 runs through boreholes 1, 3, 4 and back to 1.
    const std::vector<double>& x = lines[1].array(1);
    const std::vector<double>& y = lines[1].array(2);
    ASSERT_EQ(x.size(), 4u);
    const int order[] = {1, 3, 4, 1};
    for (int k = 0; k < 4; ++k) {
        EXPECT_NEAR(x[k], placed_x(CDZPROP.XB[order[k] - 1], CDZPROP.YB[order[k] - 1]), 2e-3);
        EXPECT_NEAR(y[k], placed_y(CDZPROP.XB[order[k] - 1], CDZPROP.YB[order[k] - 1]), 2e-3);
    }
    const auto texts = host.of("TEXT");
    ASSERT_EQ(texts.size(), 4u);
    EXPECT_EQ(texts[2].i(0), 3);
    EXPECT_EQ(texts[2].text(1), "  3");
    // After the count, the text and its length: x, y, width, height, the
    // alignment codes and the angle.
    EXPECT_NEAR(texts[2].r(3), 5000.0 - 8000.0, 2e-3);
    EXPECT_NEAR(texts[2].r(4), 3000.0 + 10000.0, 2e-3);
    EXPECT_EQ(texts[2].r(5), 400.0);
    EXPECT_EQ(texts[2].r(6), 400.0);
    EXPECT_EQ(texts[2].i(7), 3);
    EXPECT_EQ(texts[2].i(8), 2);
    EXPECT_EQ(texts[2].r(9), 0.0);
}

} // namespace
