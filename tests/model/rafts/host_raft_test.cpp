// The stand-in host's raft-outline services, on their own.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "plothost/plothost.h"
#include "shared/model_limits.h"

namespace {

TEST(HostRaft, ArcCentreOfAGridLine)
{
    PlotHost host;
    std::vector<int16_t> arcs(model_limits::kArcData, 0);
    std::vector<int32_t> index(model_limits::kLineIndex, 0);
    arcs[4] = -1;  // A(5) < 0: the line indexed at 5 is an arc about A(6)
    arcs[5] = 42;
    arcs[7] = 3;   // A(8) >= 0: straight
    index[1] = 5;
    index[2] = 8;
    index[3] = model_limits::kArcData;  // index past the arc data
    struct Case { int32_t line, centre, v; };
    const Case cases[] = {{2, 42, 1}, {3, 0, 0}, {4, 0, 0}, {1, 0, 0}, {0, 0, 0}, {model_limits::kLineIndex + 1, 0, 0}};
    for (const Case& c : cases) {
        int32_t node = 7, centre = -1, v = -1;
        host.NODENEIGHBORS(c.line, node, centre, v, arcs.data(), index.data());
        EXPECT_EQ(centre, c.centre) << c.line;
        EXPECT_EQ(v, c.v) << c.line;
        EXPECT_EQ(node, 7);
    }
    int32_t node = 1, centre = -1, v = -1;
    host.NODENEIGHBORS(2, node, centre, v, nullptr, nullptr);
    EXPECT_EQ(centre, 0);
}

using Edge = std::array<float, 8>;  // x1, y1, x2, y2, offset, arc flag, xc, yc

// The units digit of the code is the end of e1 at the joint, the tens digit the end of e2. The
// result holds both ends of e1 after its offset, with the joint end moved to the corner. Flag 1
// means the moved edges have no crossing, so e1 is only offset: the parallel case gives x = -600
// and ignores the 500 of e2.
TEST(HostRaft, JointCornerOfMovedEdges)
{
    PlotHost host;
    struct Case {
        const char* name;
        Edge e1, e2;
        int32_t code;
        std::array<float, 4> corner;
        int32_t flag;
    };
    // The arc's radius of 5000 grows to 5500, and the line moved to x = -500 lies 4500 from the
    // centre, so they cross 3162.3 above it.
    const float y = 3000.0f + std::sqrt(5500.0f * 5500.0f - 4500.0f * 4500.0f);
    const Case cases[] = {
        {"two lines, joint at end 1", {0, 6000, 8000, 6000, 500, 0, 0, 0}, {0, 0, 0, 6000, 500, 0, 0, 0}, 21,
         {-500, 6500, 8000, 6500}, 0},
        {"two lines, joint at end 2", {0, 0, 0, 6000, 500, 0, 0, 0}, {0, 6000, 8000, 6000, 500, 0, 0, 0}, 12,
         {-500, 0, -500, 6500}, 0},
        {"parallel lines", {0, 3000, 0, 6000, 600, 0, 0, 0}, {0, 0, 0, 3000, 500, 0, 0, 0}, 21,
         {-600, 3000, -600, 6000}, 1},
        {"arc and line", {0, 6000, 8000, 6000, 500, 1, 4000, 3000}, {0, 0, 0, 6000, 500, 0, 0, 0}, 21,
         {-500, y, 8400, 6300}, 0},
        {"circles apart", {0, 10, 0, -10, 0, 1, 0, 0}, {100, 10, 100, -10, 0, 1, 100, 0}, 11,
         {0, 10, 0, -10}, 1},
    };
    for (const Case& c : cases) {
        std::array<float, 4> corner{};
        int32_t flag = -1;
        host.JOINTCORNER(c.e1.data(), c.e2.data(), c.code, corner.data(), flag);
        EXPECT_EQ(flag, c.flag) << c.name;
        for (std::size_t k = 0; k < 4; ++k) EXPECT_NEAR(corner[k], c.corner[k], 0.05) << c.name << " value " << k;
    }
}

// Points 2 and 3 lie 3 apart and count as duplicates: point 2 takes tag 3 from its neighbour, but
// neither point is removed.
TEST(HostRaft, RebuildKeepsPointsAndTagsDuplicatesAlike)
{
    PlotHost host;
    const std::array<float, 4> x{0, 1000, 1003, 0};
    const std::array<float, 4> y{0, 0, 0, 1000};
    const std::array<float, 4> s{0, 0, 0, 0};
    const std::array<int32_t, 4> tag{1, 2, 3, 4};
    std::array<float, 4> xr{}, yr{};
    std::array<int32_t, 4> tagr{};
    int32_t m = -1;
    host.REBUILDOUTLINE(4, x.data(), y.data(), s.data(), tag.data(), m, xr.data(), yr.data(), tagr.data());
    EXPECT_EQ(m, 4);
    EXPECT_EQ(xr, x);
    EXPECT_EQ(yr, y);
    EXPECT_EQ(tagr, (std::array<int32_t, 4>{1, 3, 3, 4}));
}

}  // namespace
