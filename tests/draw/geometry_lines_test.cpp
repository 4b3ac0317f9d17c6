/*
 * Checks moving a segment sideways and intersecting the lines through two segments. The
 * intersection is found on the endless lines, and a flag for each segment then tells where the
 * point lies on it. Parallel, nearly parallel and zero-length input gives no point, and the
 * outputs must then keep their old values.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "draw/segment_geometry.h"

namespace {

struct Seg {
    float x1, y1, x2, y2;
};

struct OffsetCase {
    std::string name;
    Seg in;
    float d;
    Seg out;
};

void PrintTo(const OffsetCase& c, std::ostream* os) { *os << c.name; }

class SegmentOffset : public ::testing::TestWithParam<OffsetCase> {};

// A positive distance goes to the left of the direction of travel. For (0, 0) to (3, 4) the unit
// normal is (-0.8, 0.6), so a distance of 5 moves both ends by (-4, 3). A segment of zero length
// has no normal and stays in place.
TEST_P(SegmentOffset, MovesAlongLeftNormal)
{
    const OffsetCase& c = GetParam();
    Seg o{};
    OFFSET_SEG(c.in.x1, c.in.y1, c.in.x2, c.in.y2, c.d, o.x1, o.y1, o.x2, o.y2);
    EXPECT_NEAR(o.x1, c.out.x1, 1e-4);
    EXPECT_NEAR(o.y1, c.out.y1, 1e-4);
    EXPECT_NEAR(o.x2, c.out.x2, 1e-4);
    EXPECT_NEAR(o.y2, c.out.y2, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(
    Segments, SegmentOffset,
    ::testing::Values(OffsetCase{"Left", {0, 0, 10, 0}, 5, {0, 5, 10, 5}},
                      OffsetCase{"Right", {0, 0, 10, 0}, -5, {0, -5, 10, -5}},
                      OffsetCase{"Reversed", {10, 0, 0, 0}, 5, {10, -5, 0, -5}},
                      OffsetCase{"Upward", {0, 0, 0, 10}, 2, {-2, 0, -2, 10}},
                      OffsetCase{"Diagonal", {0, 0, 3, 4}, 5, {-4, 3, -1, 7}},
                      OffsetCase{"ZeroLength", {3, 4, 3, 4}, 7, {3, 4, 3, 4}}),
    [](const auto& info) { return info.param.name; });

// Flag 1 means near the segment's first point, 2 near its second, 3 between them, 0 beyond either
// end, and -1 that there is no point. When there is no point, both flags are -1.
struct CrossCase {
    std::string name;
    Seg l1, l2;
    float tol;
    int32_t ip1, ip2;
    float xp, yp;  // checked when the flags are not -1
};

void PrintTo(const CrossCase& c, std::ostream* os) { *os << c.name; }

class LineIntersection : public ::testing::TestWithParam<CrossCase> {};

TEST_P(LineIntersection, PointAndPositionFlags)
{
    const CrossCase& c = GetParam();
    // Values that no case expects, so an output left unwritten can be told from a computed one.
    float xp = -777.0f, yp = -777.0f;
    int32_t ip1 = 99, ip2 = 99;
    LINXPZ(c.l1.x1, c.l1.y1, c.l1.x2, c.l1.y2, c.l2.x1, c.l2.y1, c.l2.x2, c.l2.y2, c.tol, xp, yp,
           ip1, ip2);
    EXPECT_EQ(ip1, c.ip1);
    EXPECT_EQ(ip2, c.ip2);
    if (c.ip1 == -1) {
        // No point: the outputs are not written.
        EXPECT_EQ(xp, -777.0f);
        EXPECT_EQ(yp, -777.0f);
    } else {
        EXPECT_NEAR(xp, c.xp, 1e-3);
        EXPECT_NEAR(yp, c.yp, 1e-3);
    }
}

// The tolerance is a distance to the end points: 0.5 from the first point is within 0.9001 and
// gives 1, while on a segment of length 1 both ends are 0.5 away and the second wins. It also
// decides what counts as steep: x extents of 0.5 and 0.3 both fall within 0.9001, so those two
// lines give no point although they differ by about 1.1 degrees. In the small angle case, 1 + x /
// 256 = 0 puts the point at x = -256.
INSTANTIATE_TEST_SUITE_P(
    Kinds, LineIntersection,
    ::testing::Values(
        CrossCase{"Crossing", {0, 0, 10, 0}, {5, -5, 5, 5}, 0.0001f, 3, 3, 5, 0},
        CrossCase{"CrossingSloped", {0, 0, 10, 10}, {0, 10, 10, 0}, 0.0001f, 3, 3, 5, 5},
        CrossCase{"SteepWithSloped", {3, -10, 3, 10}, {0, 0, 10, 10}, 0.0001f, 3, 3, 3, 3},
        CrossCase{"SlopedWithSteep", {0, 0, 10, 10}, {3, -10, 3, 10}, 0.0001f, 3, 3, 3, 3},
        CrossCase{"TouchingEndOfFirst", {0, 0, 10, 0}, {10, -5, 10, 5}, 0.0001f, 2, 3, 10, 0},
        CrossCase{"TouchingStartOfSecond", {0, 0, 10, 0}, {5, 0, 5, 5}, 0.0001f, 3, 1, 5, 0},
        CrossCase{"CornerToCorner", {0, 0, 10, 0}, {10, 0, 10, 5}, 0.0001f, 2, 1, 10, 0},
        CrossCase{"BeyondFirst", {0, 0, 10, 0}, {20, -5, 20, 5}, 0.0001f, 0, 3, 20, 0},
        CrossCase{"BeforeBoth", {0, 0, 10, 10}, {-2, -1, -10, 5}, 0.0001f, 0, 0, -1.4285714f,
                  -1.4285714f},
        CrossCase{"NearFirstWithinTol", {0, 0, 10, 0}, {0.5f, -5, 0.5f, 5}, 0.9001f, 1, 3, 0.5f, 0},
        CrossCase{"TieGoesToSecondPoint", {0, 0, 1, 0}, {0.5f, -5, 0.5f, 5}, 0.9001f, 2, 3, 0.5f, 0},
        CrossCase{"NegativeTolNeverNearAPoint", {0, 0, 10, 0}, {0.5f, -5, 0.5f, 5}, -0.9001f, 3, 3,
                  0.5f, 0},
        CrossCase{"ParallelFlat", {0, 0, 10, 0}, {0, 5, 10, 5}, 0.0001f, -1, -1, 0, 0},
        CrossCase{"ParallelSteep", {0, 0, 0, 10}, {5, 0, 5, 10}, 0.0001f, -1, -1, 0, 0},
        CrossCase{"ParallelSloped", {0, 0, 10, 10}, {0, 5, 10, 15}, 0.0001f, -1, -1, 0, 0},
        CrossCase{"Collinear", {0, 0, 10, 0}, {5, 0, 15, 0}, 0.0001f, -1, -1, 0, 0},
        CrossCase{"BothSteepWithinTol", {0, 0, 0.5f, 10}, {5, 0, 5.3f, 10}, 0.9001f, -1, -1, 0, 0},
        // 10 long at 0.05 degree: tan = 0.000872665.
        CrossCase{"NearlyParallel", {0, 0, 10, 0}, {0, 1, 10, 1.00872665f}, 0.0001f, -1, -1, 0, 0},
        // Slope 1/256 (0.22 degree) is above the 0.1 degree limit: the far
        // point is found.
        CrossCase{"SmallAngleFound", {0, 0, 10, 0}, {0, 1, 8, 1.03125f}, 0.0001f, 0, 0, -256, 0},
        // The lines meet at x = 8e38, beyond a REAL: no point rather than a
        // non-finite one.
        CrossCase{"MeetingBeyondRange", {0, 0, 1, 0}, {3.0e38f, -1.0e36f, 3.4e38f, -9.2e35f},
                  0.0001f, -1, -1, 0, 0},
        CrossCase{"ZeroLengthFirst", {2, 2, 2, 2}, {0, 0, 10, 10}, 0.0001f, -1, -1, 0, 0},
        CrossCase{"ZeroLengthSecond", {0, 0, 10, 0}, {4, 4, 4, 4}, 0.9001f, -1, -1, 0, 0}),
    [](const auto& info) { return info.param.name; });

}  // namespace
