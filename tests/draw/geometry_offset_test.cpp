#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "draw/polygon_offset.h"

namespace {

using Points = std::vector<std::pair<float, float>>;

std::vector<float> flatten(const Points& pts)
{
    std::vector<float> xy;
    for (const auto& [x, y] : pts) {
        xy.push_back(x);
        xy.push_back(y);
    }
    return xy;
}

// The output of one offset, sized for the worst case (two points a corner).
struct Offset {
    int32_t n = -1;
    std::vector<float> xy;
    std::vector<int16_t> idx;

    explicit Offset(std::size_t corners) : xy(4 * corners, -999.0f), idx(2 * corners, -9) {}

    Points points() const
    {
        Points pts;
        for (int32_t k = 0; k < n; ++k) pts.emplace_back(xy[2 * k], xy[2 * k + 1]);
        return pts;
    }
    std::vector<int16_t> indexes() const { return {idx.begin(), idx.begin() + n}; }
};

void expect_points(const Points& got, const Points& want)
{
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t k = 0; k < want.size(); ++k) {
        EXPECT_NEAR(got[k].first, want[k].first, 1e-3) << "point " << k + 1;
        EXPECT_NEAR(got[k].second, want[k].second, 1e-3) << "point " << k + 1;
    }
}

Offset modify_room(const Points& poly, const std::vector<float>& d)
{
    const std::vector<float> xy = flatten(poly);
    const int32_t n = static_cast<int32_t>(poly.size());
    Offset out(poly.size());
    MODIFY_ROOM(n, xy.data(), d.data(), out.n, out.xy.data(), out.idx.data());
    return out;
}

struct RoomCase {
    std::string name;
    Points poly;
    std::vector<float> d;
    Points want;
    std::vector<int16_t> idx;
};

void PrintTo(const RoomCase& c, std::ostream* os) { *os << c.name; }

class OffsetPolygon : public ::testing::TestWithParam<RoomCase> {};

TEST_P(OffsetPolygon, CornersOfMovedSides)
{
    const RoomCase& c = GetParam();
    const Offset out = modify_room(c.poly, c.d);
    expect_points(out.points(), c.want);
    EXPECT_EQ(out.indexes(), c.idx);
}

const Points kSquare{{0, 0}, {100, 0}, {100, 100}, {0, 100}};

INSTANTIATE_TEST_SUITE_P(
    Outlines, OffsetPolygon,
    ::testing::Values(
        RoomCase{"SquareInward", kSquare, {10, 10, 10, 10},
                 {{90, 10}, {90, 90}, {10, 90}, {10, 10}}, {1, 2, 3, 4}},
        RoomCase{"SquareOutward", kSquare, {-10, -10, -10, -10},
                 {{110, -10}, {110, 110}, {-10, 110}, {-10, -10}}, {1, 2, 3, 4}},
        RoomCase{"SquareOneSideOnly", kSquare, {0, 25, 0, 0},
                 {{75, 0}, {75, 100}, {0, 100}, {0, 0}}, {1, 2, 3, 4}},
        RoomCase{"ClockwiseGrows", {{0, 0}, {0, 100}, {100, 100}, {100, 0}}, {10, 10, 10, 10},
                 {{-10, 110}, {110, 110}, {110, -10}, {-10, -10}}, {1, 2, 3, 4}},
        RoomCase{"ConcaveL", {{0, 0}, {20, 0}, {20, 10}, {10, 10}, {10, 20}, {0, 20}},
                 {2, 2, 2, 2, 2, 2},
                 {{18, 2}, {18, 8}, {8, 8}, {8, 18}, {2, 18}, {2, 2}}, {1, 2, 3, 4, 5, 6}},
        RoomCase{"Triangle", {{0, 0}, {40, 0}, {0, 30}}, {5, 5, 5},
                 {{25, 5}, {5, 20}, {5, 5}}, {1, 2, 3}},
        // Unequal offsets at a straight corner keep both moved ends, the
        // second marked 0.
        RoomCase{"StraightCornerUnequal", {{0, 0}, {50, 0}, {100, 0}, {100, 100}, {0, 100}},
                 {10, 20, 10, 10, 10},
                 {{50, 10}, {50, 20}, {90, 20}, {90, 90}, {10, 90}, {10, 10}},
                 {1, 0, 2, 3, 4, 5}},
        // Two sides are the same segment both ways: each corner pairs the
        // start of the first with the end of the second, point numbers
        // matched in the order start-start, end-start.
        RoomCase{"TwoSides", {{0, 0}, {100, 0}}, {10, 10},
                 {{0, 10}, {0, -10}, {100, -10}, {100, 10}}, {1, 0, 2, 0}},
        // One side from the point to itself: the two starts coincide and
        // one point is left.
        RoomCase{"OneSide", {{5, 7}}, {10}, {{5, 7}}, {1}}),
    [](const auto& info) { return info.param.name; });

// A point in the middle of a side is a straight corner; with equal offsets it
// gives one point, wherever it stands in the list.
class StraightCorner : public ::testing::TestWithParam<int> {};

TEST_P(StraightCorner, GivesOnePointWhereverItIsListed)
{
    // Offset corner of each point of the outline.
    const Points base{{0, 0}, {50, 0}, {100, 0}, {100, 100}, {0, 100}};
    const Points corner{{10, 10}, {50, 10}, {90, 10}, {90, 90}, {10, 90}};
    const std::size_t n = base.size();
    const std::size_t s = static_cast<std::size_t>(GetParam());

    Points poly;
    Points want;
    for (std::size_t k = 0; k < n; ++k) poly.push_back(base[(k + s) % n]);
    for (std::size_t k = 1; k <= n; ++k) want.push_back(corner[(k + s) % n]);

    const Offset out = modify_room(poly, std::vector<float>(n, 10.0f));
    expect_points(out.points(), want);
    EXPECT_EQ(out.indexes(), (std::vector<int16_t>{1, 2, 3, 4, 5}));
}

INSTANTIATE_TEST_SUITE_P(ListStarts, StraightCorner, ::testing::Range(0, 5));

TEST(OffsetPolygon, RepeatedPointGivesFiniteStraightCorners)
{
    // Point 2 repeats point 1: the zero-length side stays where it is and
    // meets its neighbours as straight corners, both ends kept (10 apart).
    const Offset out = modify_room({{0, 0}, {0, 0}, {100, 0}, {100, 100}, {0, 100}},
                                   {10, 10, 10, 10, 10});
    expect_points(out.points(),
                  {{0, 0}, {0, 10}, {90, 10}, {90, 90}, {10, 90}, {10, 0}, {0, 0}});
    EXPECT_EQ(out.indexes(), (std::vector<int16_t>{1, 0, 2, 3, 4, 5, 0}));
}

TEST(OffsetPolygon, EmptyChainGivesNothing)
{
    Offset out(1);
    MODIFY_ROOM(0, nullptr, nullptr, out.n, out.xy.data(), out.idx.data());
    EXPECT_EQ(out.n, 0);
}

// The explicit loop: segments listed in either direction, by point number.
struct RomCase {
    std::string name;
    Points points;
    std::vector<int16_t> seg;  // start, end pairs
    std::vector<float> d;      // per segment number
    std::vector<int16_t> loop;
    Points want;
    std::vector<int16_t> idx;
};

void PrintTo(const RomCase& c, std::ostream* os) { *os << c.name; }

class OffsetLoop : public ::testing::TestWithParam<RomCase> {};

TEST_P(OffsetLoop, CornersOfMovedSegments)
{
    const RomCase& c = GetParam();
    const std::vector<float> xy = flatten(c.points);
    const int32_t n = static_cast<int32_t>(c.loop.size());
    Offset out(c.loop.size());
    MODIFY_ROM(n, c.loop.data(), xy.data(), c.seg.data(), c.d.data(), out.n, out.xy.data(),
               out.idx.data());
    expect_points(out.points(), c.want);
    EXPECT_EQ(out.indexes(), c.idx);
}

INSTANTIATE_TEST_SUITE_P(
    Loops, OffsetLoop,
    ::testing::Values(
        // Segment 2 runs backwards, so it moves by -10 to go inward.
        RomCase{"ReversedSegment", kSquare, {1, 2, 3, 2, 3, 4, 4, 1}, {10, -10, 10, 10},
                {1, 2, 3, 4}, {{90, 10}, {90, 90}, {10, 90}, {10, 10}}, {1, 2, 3, 4}},
        // The loop order differs from the segment numbers.
        RomCase{"LoopOrder", kSquare, {3, 4, 1, 2, 4, 1, 2, 3}, {10, 10, 10, 10}, {2, 4, 1, 3},
                {{90, 10}, {90, 90}, {10, 90}, {10, 10}}, {2, 4, 1, 3}},
        // Straight corners between segments that share their end points or
        // their start points: the ends at the shared point are taken.
        RomCase{"StraightEndToEnd", {{0, 0}, {50, 0}, {100, 0}, {100, 100}, {0, 100}},
                {1, 2, 3, 2, 3, 4, 4, 5, 5, 1}, {10, -20, 10, 10, 10}, {1, 2, 3, 4, 5},
                {{50, 10}, {50, 20}, {90, 20}, {90, 90}, {10, 90}, {10, 10}}, {1, 0, 2, 3, 4, 5}},
        RomCase{"StraightStartToStart", {{0, 0}, {50, 0}, {100, 0}, {100, 100}, {0, 100}},
                {2, 1, 2, 3, 3, 4, 4, 5, 5, 1}, {-10, 20, 10, 10, 10}, {1, 2, 3, 4, 5},
                {{50, 10}, {50, 20}, {90, 20}, {90, 90}, {10, 90}, {10, 10}}, {1, 0, 2, 3, 4, 5}}),
    [](const auto& info) { return info.param.name; });

}  // namespace
