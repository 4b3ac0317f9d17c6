// Geometry services of the stand-in host: the pure functions and the
// operations that wrap them.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "host/kf_records.h"
#include "plothost/plothost.h"
#include "plothost/services.h"

namespace {

using svc::Point;

// Checks plane geometry at two levels: first by calling the svc functions directly, mostly with
// tables of named cases, then through PlotHost operations, which hand results back through their
// reference and array arguments. The table tests feed each row to a function and compare the
// result with the values in the same row, with SCOPED_TRACE naming the row that failed. Outlines
// travel as parallel x and y float arrays that the functions change in place, with a count telling
// how many entries are still valid. The operation tests preset their outputs with unlikely values,
// so that an output left alone can be told from one that was written.
constexpr double kEps = 1e-4;

// The tolerance is absolute, so it is strict for large coordinates and loose for very small ones.
void expect_point(Point p, double x, double y)
{
    EXPECT_NEAR(p.x, x, kEps);
    EXPECT_NEAR(p.y, y, kEps);
}

// The flags on1 and on2 place the crossing on each segment: 3 between the ends, 1 within tol of
// the first point, 2 within tol of the second, 0 on the line but outside the segment, -1 when
// there is no single crossing.
struct LineCase {
    const char* name;
    Point a1, a2, b1, b2;
    double tol;
    int on1, on2;
    Point p;  // checked when the flags are not -1
};

// In "near the first point" the crossing lies 0.5 from the start, which is less than the tol of
// 0.9, so on1 is 1 and not 3. In "beyond both" the lines y = x and x + y = 10 meet at (5, 5),
// outside both segments, so the flags are 0 but the point is still delivered.
const LineCase kLineCases[] = {
    {"crossing", {0, 0}, {10, 0}, {5, -5}, {5, 5}, 1e-4, 3, 3, {5, 0}},
    {"parallel", {0, 0}, {10, 0}, {0, 1}, {10, 1}, 1e-4, -1, -1, {}},
    {"collinear overlap", {0, 0}, {10, 0}, {5, 0}, {20, 0}, 1e-4, -1, -1, {}},
    {"touching at an end", {0, 0}, {10, 0}, {10, -5}, {10, 5}, 0.01, 2, 3, {10, 0}},
    {"near the first point", {0, 0}, {10, 0}, {0.5, -5}, {0.5, 5}, 0.9, 1, 3, {0.5, 0}},
    {"beyond the first segment", {0, 0}, {10, 0}, {20, -5}, {20, 5}, 1e-4, 0, 3, {20, 0}},
    {"beyond both", {0, 0}, {1, 1}, {10, 0}, {11, -1}, 1e-4, 0, 0, {5, 5}},
    {"line without length", {3, 3}, {3, 3}, {0, 0}, {10, 10}, 1e-4, -1, -1, {}},
    {"turned lines", {0, 0}, {10, 10}, {0, 10}, {10, 0}, 1e-4, 3, 3, {5, 5}},
};

TEST(SvcGeometry, LineIntersectionTable)
{
    for (const LineCase& c : kLineCases) {
        SCOPED_TRACE(c.name);
        const svc::LineHit hit = svc::intersect_lines(c.a1, c.a2, c.b1, c.b2, c.tol);
        EXPECT_EQ(hit.on1, c.on1);
        EXPECT_EQ(hit.on2, c.on2);
        // Testing on1 alone is enough, because the rows with -1 have it in both flags.
        if (c.on1 >= 0) expect_point(hit.p, c.p.x, c.p.y);
    }
}

struct InsideCase {
    const char* name;
    Point p;
    bool inside;
};

// The boundary counts as inside, with some slack: a point 0.0005 outside the left edge is still
// accepted. The row "level with a vertex" has y = 5, the height of the corners (10, 5) and (5, 5),
// where a method that counts edge crossings can easily count a corner twice or not at all.
TEST(SvcGeometry, PointInConcavePolygon)
{
    // An L: the square 0..10 without its upper right quarter.
    const std::vector<float> x = {0, 10, 10, 5, 5, 0};
    const std::vector<float> y = {0, 0, 5, 5, 10, 10};
    const InsideCase cases[] = {
        {"inside", {2, 2}, true},
        {"in the arm", {2, 8}, true},
        {"in the notch", {8, 8}, false},
        {"outside", {15, 5}, false},
        {"on an edge", {10, 2}, true},
        {"on a vertex", {5, 5}, true},
        {"a hair off an edge", {-0.0005, 5}, true},
        {"level with a vertex", {-1, 5}, false},
    };
    for (const InsideCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(svc::inside_polygon(x, y, c.p), c.inside);
    }
    // Two points enclose nothing, so the result is false even though (5, 0) lies right on the line
    // between them.
    EXPECT_FALSE(svc::inside_polygon(std::span(x).first(2), std::span(y).first(2), {5, 0}));
}

// One row type serves both circle tables, so c2_or_l1 is the second centre in one and the first
// point of the line in the other. A count of -1 means no hit, and a count of 1 is reported with p1
// and p2 equal.
struct CircleCase {
    const char* name;
    Point c1;
    double r1;
    Point c2_or_l1;
    double r2;       // circle_circle only
    Point l2;        // circle_line only
    double tol;
    int count;
    Point p1, p2;
};

void expect_hits(const svc::CircleHits& h, const CircleCase& c)
{
    EXPECT_EQ(h.count, c.count);
    // Without a hit the points have no agreed value, so they are not compared.
    if (c.count < 0) return;
    expect_point(h.p1, c.p1.x, c.p1.y);
    expect_point(h.p2, c.p2.x, c.p2.y);
}

// Hits come in the direction from the first line point to the second, so swapping the line's ends
// swaps p1 and p2. With radius 5 and the line at height 3 the half chord is sqrt(25 - 9) = 4. A
// line at 5.5 misses by 0.5, within the tol of 1, and yields the point of the line nearest the
// centre, (0, 5.5), which is not on the circle. At height 7 the miss of 2 is too large.
TEST(SvcGeometry, CircleLineTable)
{
    const CircleCase cases[] = {
        {"two points", {0, 0}, 5, {-10, 3}, 0, {10, 3}, 0.1, 2, {-4, 3}, {4, 3}},
        {"ordered along the line", {0, 0}, 5, {10, 3}, 0, {-10, 3}, 0.1, 2, {4, 3}, {-4, 3}},
        {"tangent", {0, 0}, 5, {-10, 5}, 0, {10, 5}, 0.1, 1, {0, 5}, {0, 5}},
        {"misses within tol", {0, 0}, 5, {-10, 5.5}, 0, {10, 5.5}, 1, 1, {0, 5.5}, {0, 5.5}},
        {"misses", {0, 0}, 5, {-10, 7}, 0, {10, 7}, 1, -1, {}, {}},
        {"zero radius", {0, 0}, 0, {-10, 0}, 0, {10, 0}, 1, -1, {}, {}},
        {"line without length", {0, 0}, 5, {1, 1}, 0, {1, 1}, 1, -1, {}, {}},
    };
    for (const CircleCase& c : cases) {
        SCOPED_TRACE(c.name);
        expect_hits(svc::circle_line(c.c1, c.r1, c.c2_or_l1, c.l2, c.tol), c);
    }
}

// The first hit is the one to the left when looking from c1 to c2. Centres 8 apart with radii 5
// meet halfway, at x = 4 and y = sqrt(25 - 16) = 3. For a near miss the point is taken on the
// first circle: the gap of 0.5 at distance 10.5 gives (5, 0), not the middle of the gap.
// Concentric circles give -1 even with equal radii, since there is no direction between the
// centres.
TEST(SvcGeometry, CircleCircleTable)
{
    const CircleCase cases[] = {
        {"two points, left first", {0, 0}, 5, {8, 0}, 5, {}, 0.1, 2, {4, 3}, {4, -3}},
        {"touching outside", {0, 0}, 5, {10, 0}, 5, {}, 0.1, 1, {5, 0}, {5, 0}},
        {"miss within tol", {0, 0}, 5, {10.5, 0}, 5, {}, 1, 1, {5, 0}, {5, 0}},
        {"apart", {0, 0}, 5, {20, 0}, 5, {}, 1, -1, {}, {}},
        {"touching inside", {0, 0}, 5, {4, 0}, 1, {}, 0.1, 1, {5, 0}, {5, 0}},
        {"one inside the other", {0, 0}, 5, {1, 0}, 1, {}, 0.1, -1, {}, {}},
        {"concentric", {0, 0}, 5, {0, 0}, 5, {}, 1, -1, {}, {}},
        {"zero radius", {0, 0}, 0, {3, 0}, 5, {}, 1, -1, {}, {}},
    };
    for (const CircleCase& c : cases) {
        SCOPED_TRACE(c.name);
        expect_hits(svc::circle_circle(c.c1, c.r1, c.c2_or_l1, c.r2, c.tol), c);
    }
}

// The foot is clamped to the segment, and the distance is measured to the clamped point. For (-3,
// 4) the foot on the endless line would be (-3, 0) at distance 4, but the expected result is the
// start (0, 0) at distance 5. Equal ends act as a single point.
TEST(SvcGeometry, FootPointIsOnTheSegment)
{
    struct Case {
        const char* name;
        Point a, b, p;
        Point foot;
        double dist;
    };
    const Case cases[] = {
        {"over the middle", {0, 0}, {10, 0}, {5, 5}, {5, 0}, 5},
        {"before the start", {0, 0}, {10, 0}, {-3, 4}, {0, 0}, 5},
        {"past the end", {0, 0}, {10, 0}, {13, -4}, {10, 0}, 5},
        {"equal ends", {2, 2}, {2, 2}, {5, 6}, {2, 2}, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const svc::Foot f = svc::foot_point(c.a, c.b, c.p);
        expect_point(f.p, c.foot.x, c.foot.y);
        EXPECT_NEAR(f.dist, c.dist, kEps);
    }
}

TEST(SvcGeometry, DirectionsAndPolarPoints)
{
    struct Case {
        Point b;
        double deg;
    };
    // The direction (-1, -1e-7) points a hair below the negative x axis and must come out near
    // 180, not near -180. Equal points have no direction and give 0.
    for (const Case& c : {Case{{1, 0}, 0}, Case{{0, 1}, 90}, Case{{-1, 0}, 180}, Case{{0, -1}, 270},
                          Case{{-1, -1e-7}, 180}, Case{{0, 0}, 0}}) {
        SCOPED_TRACE(c.deg);
        const double d = svc::direction_deg({0, 0}, c.b);
        EXPECT_NEAR(d, c.deg, 1e-3);
        EXPECT_GE(d, 0.0);
        // The range is half open, so a full turn has to be reported as 0.
        EXPECT_LT(d, 360.0);
    }
    // The angle here is in radians, unlike the degrees that direction_deg returns: a quarter turn
    // and a distance of 2 lead from (1, 1) to (1, 3).
    expect_point(svc::polar_point({1, 1}, std::numbers::pi / 2, 2), 1, 3);
}

// Side 1 is the left when going from a to b and -1 the right, so reversing the segment moves side
// 1 from y = 5 to y = -5. A segment without length has no sides and stays where it is.
TEST(SvcGeometry, OffsetLineSides)
{
    const svc::Segment s{{0, 0}, {10, 0}};
    const svc::Segment left = svc::offset_line(s, 5, 1);
    expect_point(left.a, 0, 5);
    expect_point(left.b, 10, 5);
    const svc::Segment right = svc::offset_line(s, 5, -1);
    expect_point(right.a, 0, -5);
    expect_point(right.b, 10, -5);
    const svc::Segment back = svc::offset_line({{10, 0}, {0, 0}}, 5, 1);
    expect_point(back.a, 10, -5);
    const svc::Segment still = svc::offset_line({{3, 4}, {3, 4}}, 5, 1);
    expect_point(still.a, 3, 4);
    expect_point(still.b, 3, 4);
}

// The vectors keep their size when points are dropped, so entries past the returned count are
// leftovers.
struct Outline {
    std::vector<float> x, y;
};

// The outline must be taken by reference: callers change it in the call that yields n, and the
// order in which arguments are evaluated is not fixed, so a copy could hold the old points. The
// assertion on the count comes first because the loop indexes by the size of want.
void expect_outline(const Outline& o, int n, const std::vector<Point>& want)
{
    ASSERT_EQ(static_cast<std::size_t>(n), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) {
        SCOPED_TRACE(i);
        expect_point({o.x[i], o.y[i]}, want[i].x, want[i].y);
    }
}

// A positive distance grows the outline and a negative one shrinks it, whether the points run
// clockwise or not, so callers need not sort out the direction first. The order and the starting
// corner are kept: (0, 0) moves to (-10, -10) in both directions of travel.
TEST(SvcGeometry, OffsetPolygonGrowsWhicheverWayRound)
{
    Outline ccw{{0, 100, 100, 0}, {0, 0, 100, 100}};
    expect_outline(ccw, svc::offset_polygon(4, ccw.x.data(), ccw.y.data(), 0.001, 10),
                   {{-10, -10}, {110, -10}, {110, 110}, {-10, 110}});

    Outline cw{{0, 0, 100, 100}, {0, 100, 100, 0}};
    expect_outline(cw, svc::offset_polygon(4, cw.x.data(), cw.y.data(), 0.001, 10),
                   {{-10, -10}, {-10, 110}, {110, 110}, {110, -10}});

    Outline shrink{{0, 100, 100, 0}, {0, 0, 100, 100}};
    expect_outline(shrink, svc::offset_polygon(4, shrink.x.data(), shrink.y.data(), 0.001, -10),
                   {{10, 10}, {90, 10}, {90, 90}, {10, 90}});
}

// A closing point equal to the first is kept and moved along with it, so 5 points stay 5. A
// repeated corner inside the list is dropped and the count falls to 4. A point in the middle of a
// straight edge survives: (50, 0) moves straight out to (50, -10), although its two edges are
// parallel and their shifted lines have no single crossing.
TEST(SvcGeometry, OffsetPolygonKeepsClosingPointDropsDuplicatesAndStraightCorners)
{
    Outline closed{{0, 100, 100, 0, 0}, {0, 0, 100, 100, 0}};
    expect_outline(closed, svc::offset_polygon(5, closed.x.data(), closed.y.data(), 0.001, 10),
                   {{-10, -10}, {110, -10}, {110, 110}, {-10, 110}, {-10, -10}});

    Outline twice{{0, 100, 100, 100, 0}, {0, 0, 0, 100, 100}};
    expect_outline(twice, svc::offset_polygon(5, twice.x.data(), twice.y.data(), 0.001, 10),
                   {{-10, -10}, {110, -10}, {110, 110}, {-10, 110}});

    Outline straight{{0, 50, 100, 100, 0}, {0, 0, 0, 100, 100}};
    expect_outline(straight, svc::offset_polygon(5, straight.x.data(), straight.y.data(), 0.001, 10),
                   {{-10, -10}, {50, -10}, {110, -10}, {110, 110}, {-10, 110}});
}

// An outline without area has no outside to grow towards, so count and coordinates come back as
// they were. Null arrays are accepted together with a count of 0.
TEST(SvcGeometry, OffsetPolygonLeavesDegenerateOutlines)
{
    Outline line{{0, 10, 20}, {0, 0, 0}};
    EXPECT_EQ(svc::offset_polygon(3, line.x.data(), line.y.data(), 0.001, 5), 3);
    EXPECT_EQ(line.y, (std::vector<float>{0, 0, 0}));
    Outline two{{0, 10}, {0, 0}};
    EXPECT_EQ(svc::offset_polygon(2, two.x.data(), two.y.data(), 0.001, 5), 2);
    EXPECT_EQ(svc::offset_polygon(0, nullptr, nullptr, 0.001, 5), 0);
}

// Of points closer than the tolerance the earlier one stays: (-300, 0.3) is 0.3 from (-300, 0),
// below 0.5, and goes. The second (120, 300) goes as well, which leaves 5 of 7 points.
TEST(SvcGeometry, CleanPolygonDropsNearPointsKeepsCollinearOnes)
{
    Outline o{{-300, -300, -300, -120, 120, 120, 300}, {0, 0.3f, 120, 300, 300, 300, 0}};
    expect_outline(o, svc::clean_polygon(7, o.x.data(), o.y.data(), 0.5),
                   {{-300, 0}, {-300, 120}, {-120, 300}, {120, 300}, {300, 0}});
    Outline exact{{1, 1}, {2, 2}};
    // A tolerance of 0 still removes exact repeats, so a distance equal to the tolerance counts as
    // near.
    EXPECT_EQ(svc::clean_polygon(2, exact.x.data(), exact.y.data(), 0.0), 1);
}

TEST(SvcGeometry, AreaAndInnerPoint)
{
    const std::vector<float> x = {0, 0, 10, 10};
    const std::vector<float> y = {0, 10, 10, 0};
    // These points run clockwise, yet the area is positive, so its sign says nothing about the
    // direction.
    EXPECT_NEAR(svc::polygon_area(x, y), 100.0, kEps);

    // A U whose centroid lies in the gap between its arms.
    const std::vector<float> ux = {0, 30, 30, 20, 20, 10, 10, 0};
    const std::vector<float> uy = {0, 0, 30, 30, 10, 10, 30, 30};
    const Point p = svc::point_inside(ux, uy);
    // The U's centroid is at about (15, 13.6), in the gap, so the centroid alone would fail here.
    // The test accepts any point that lies inside instead of fixing one.
    EXPECT_TRUE(svc::inside_polygon(ux, uy, p));
    EXPECT_FALSE(svc::inside_polygon(ux, uy, {15, 20}));

    const std::vector<float> flat_x = {3, 5, 7};
    const std::vector<float> flat_y = {1, 1, 1};
    // Without area there is no inner point, and the first vertex is returned.
    expect_point(svc::point_inside(flat_x, flat_y), 3, 1);
}

// The code is the first size times 100 plus the second: 12060 splits into 120 and 60. The sign is
// ignored. NaN and 1e12 do not fit an int, and converting them would be undefined, so they are
// expected to give 0 and 0.
TEST(SvcGeometry, StepSizesAreTheTwoHalvesOfTheCode)
{
    struct Case {
        double code;
        int a, b;
    };
    for (const Case& c : {Case{6060.0, 60, 60}, Case{-6060.0, 60, 60}, Case{6030.0, 60, 30},
                          Case{12060.0, 120, 60}, Case{0.0, 0, 0}, Case{NAN, 0, 0}, Case{1e12, 0, 0}}) {
        SCOPED_TRACE(c.code);
        const svc::StepSizes s = svc::step_sizes(c.code);
        EXPECT_EQ(s.a, c.a);
        EXPECT_EQ(s.b, c.b);
    }
}

// The operations, through the host object.
class SvcGeometryOps : public ::testing::Test {
protected:
    PlotHost host;
};

TEST_F(SvcGeometryOps, IntersectionsLeaveThePointWhenThereIsNone)
{
    float x = -7, y = -7;
    int32_t on1 = 9, on2 = 9;
    // The two lines are parallel, so both flags become -1 while x must still hold its preset -7.
    host.SEGINTERSECT(0, 0, 10, 0, 0, 1, 10, 1, 0.01f, x, y, on1, on2);
    EXPECT_EQ(on1, -1);
    EXPECT_EQ(on2, -1);
    EXPECT_EQ(x, -7);
    int32_t code = 9, flag = 9;
    host.LINEINTERSECT(0, 0, 10, 0, 5, -5, 5, 5, 0.01f, x, y, code, flag);
    EXPECT_EQ(code, 3);
    EXPECT_EQ(flag, 3);
    EXPECT_FLOAT_EQ(x, 5);
    EXPECT_FLOAT_EQ(y, 0);
}

// The four line coordinates are both input and output, so a caller that needs the line later must
// keep a copy. The 0 and 90 after the radius do not narrow the result: the hit at x = -4 lies at
// about 143 degrees and is still counted. For the two circles, centres 20 apart exceed the radii
// plus the tolerance, 11, so the centres stay.
TEST_F(SvcGeometryOps, ArcOperationsReplaceTheirInputsOnlyWhenFound)
{
    float x1 = -10, y1 = 3, x2 = 10, y2 = 3;
    int32_t count = 0;
    host.ARCLINEX(0, 0, 5, 0, 90, x1, y1, x2, y2, 10.0f, count);
    EXPECT_EQ(count, 2);
    EXPECT_FLOAT_EQ(x1, -4);
    EXPECT_FLOAT_EQ(x2, 4);

    float c1x = 0, c1y = 0, c2x = 20, c2y = 0;
    int32_t code = 0;
    host.ARCARCX(c1x, c1y, 5, 0, 360, c2x, c2y, 5, 0, 360, 1.0f, code);
    EXPECT_EQ(code, -1);
    EXPECT_EQ(c1x, 0);
    EXPECT_EQ(c2x, 20);
}

TEST_F(SvcGeometryOps, FootPointWritesTheFootIntoTheFirstEnd)
{
    float d = 0, x1 = 0, y1 = 0;
    // The point (4, 3) projects to (4, 0), which replaces the passed start (0, 0).
    host.FOOTPOINT(d, x1, y1, 10, 0, 4, 3);
    EXPECT_FLOAT_EQ(d, 3);
    EXPECT_FLOAT_EQ(x1, 4);
    EXPECT_FLOAT_EQ(y1, 0);
}

TEST_F(SvcGeometryOps, TurnedRectangleCorners)
{
    float x[5] = {}, y[5] = {};
    // The count goes in as the room in the arrays and comes out as the number of corners, so the 4
    // left by the first call is the room for the second.
    int32_t n = 4;
    host.RECTCORNERS(0, 0, 4, 2, 0, n, x, y);
    ASSERT_EQ(n, 4);
    const float want_x[] = {-2, 2, 2, -2}, want_y[] = {-1, -1, 1, 1};
    for (int k = 0; k < 4; ++k) {
        EXPECT_NEAR(x[k], want_x[k], kEps);
        EXPECT_NEAR(y[k], want_y[k], kEps);
    }

    // The angle is in radians. The corner (-2, -1) turned by a quarter becomes (1, -2), and with
    // the centre at (10, 0) it lands at (11, -2).
    host.RECTCORNERS(10, 0, 4, 2, static_cast<float>(std::numbers::pi / 2), n, x, y);
    const float turned_x[] = {11, 11, 9, 9}, turned_y[] = {-2, 2, 2, -2};
    for (int k = 0; k < 4; ++k) {
        EXPECT_NEAR(x[k], turned_x[k], kEps);
        EXPECT_NEAR(y[k], turned_y[k], kEps);
    }

    float small_x[3] = {7, 7, 7}, small_y[3] = {7, 7, 7};
    n = 3;
    // Four corners do not fit into three places, so the count becomes 0 and the arrays are left
    // alone instead of being partly filled.
    host.RECTCORNERS(0, 0, 4, 2, 0, n, small_x, small_y);
    EXPECT_EQ(n, 0);
    EXPECT_EQ(small_x[0], 7);
}

TEST_F(SvcGeometryOps, PointInPolygonBothVariants)
{
    const float x[] = {0, 10, 10, 0};
    const float y[] = {0, 0, 10, 10};
    int32_t in = -1;
    host.PTINPOLY(4, x, y, 5, 5, in);
    EXPECT_EQ(in, 1);
    host.PTINPOLY2(4, x, y, 10, 5, in);
    EXPECT_EQ(in, 1);
    host.PTINPOLY2(4, x, y, 11, 5, in);
    EXPECT_EQ(in, 0);
    host.PTINPOLY(0, x, y, 5, 5, in);
    EXPECT_EQ(in, 0);
}

// An empty range gives 0, and a negative count must not touch the array, which is null here.
TEST_F(SvcGeometryOps, ValuesOfArrays)
{
    const float a[] = {3, -2, 8, 1};
    EXPECT_EQ(host.MAXVAL(4, a), 8);
    EXPECT_EQ(host.MINVAL(4, a), -2);
    EXPECT_EQ(host.MAXVAL(2, a), 3);  // never past n
    EXPECT_EQ(host.MAXVAL(0, a), 0);
    EXPECT_EQ(host.MINVAL(-1, nullptr), 0);
    EXPECT_FLOAT_EQ(host.LERP(10, 40, 1.0f / 3), 20);
    float p = 1, q = 2;
    host.SWAP(p, q);
    EXPECT_EQ(p, 2);
    EXPECT_EQ(q, 1);
}

TEST_F(SvcGeometryOps, SortIntsPutsTheLargestFirstAndZerosLast)
{
    int32_t v[] = {3, 0, 7, 5, 99};
    // The sort covers the first four entries, so the 99 behind them has to stay in place.
    host.SORTINTS(4, v);
    EXPECT_EQ((std::vector<int32_t>(v, v + 5)), (std::vector<int32_t>{7, 5, 3, 0, 99}));
}

// Each operation works on the count the one before it left: cleaning reduces 5 points to the 3
// corners of a triangle of area 50, offsetting by 1 keeps 3 but must raise the area above 50, and
// the solid's point must lie in the grown outline.
TEST_F(SvcGeometryOps, OutlineOperationsKeepCountsWithinTheArrays)
{
    float x[] = {0, 0, 10, 10, 10}, y[] = {0, 0, 0, 10, 10};
    int32_t n = 5;
    host.CLEANPOLY(n, x, y, 0.5f);
    EXPECT_EQ(n, 3);
    host.OFFSETPOLY(n, x, y, 0.001f, 1);
    EXPECT_EQ(n, 3);
    float a = 0, b = 5, c = 6;
    host.POLYMEASURE(n, x, y, a, b, c);
    EXPECT_GT(a, 50);
    float px = -1, py = -1;
    host.RAFTSOLID3(n, x, y, px, py);
    EXPECT_TRUE(svc::inside_polygon(std::span<const float>(x, 3), std::span<const float>(y, 3), {px, py}));
}

TEST_F(SvcGeometryOps, ColumnPositionIsTheNodeMovedByTheOffsets)
{
    // A column takes five values: node, section, shift in x, shift in y, and angle. Columns and
    // nodes are numbered from 1, so column 1 refers to node 2 at (1000, 2000) and ends at (1100,
    // 1950).
    const int16_t columns[] = {2, 1, 100, -50, 0, /* bad node */ 9000, 1, 0, 0, 0};
    const float nodes[] = {0, 0, 1000, 2000};
    float x = -1, y = -1;
    host.COLUMNPOS(1, x, y, columns, nodes, 2);
    EXPECT_FLOAT_EQ(x, 1100);
    EXPECT_FLOAT_EQ(y, 1950);
    x = y = -1;
    host.COLUMNPOS(2, x, y, columns, nodes, 2);  // node out of range
    host.COLUMNPOS(3, x, y, columns, nodes, 2);  // entry out of range
    host.COLUMNPOS(0, x, y, columns, nodes, 2);
    EXPECT_EQ(x, -1);
    EXPECT_EQ(y, -1);
}

TEST_F(SvcGeometryOps, SectionOutlines)
{
    KfSection sections[3] = {};
    sections[0] = {kf::kSectionRect, 400, 600, {}};
    sections[1] = {kf::kSectionRound, 500, 0, {}};
    sections[2] = {7, 400, 600, {}};  // a kind the host does not draw

    float x[4] = {}, y[4] = {};
    int32_t n = -1;
    // A rectangle is centred on the origin, so 400 by 600 starts at (-200, -300) with the opposite
    // corner at index 2.
    host.MEMBERPOLY(n, &sections[0], x, y);
    ASSERT_EQ(n, 4);
    EXPECT_EQ(x[0], -200);
    EXPECT_EQ(y[0], -300);
    EXPECT_EQ(x[2], 200);
    EXPECT_EQ(y[2], 300);
    host.MEMBERPOLY(n, &sections[1], x, y);
    // A count of 1 marks a round section. Its size is in x[1], so callers must read one entry
    // beyond the count and provide room for it.
    EXPECT_EQ(n, 1);
    EXPECT_EQ(x[1], 500);
    host.MEMBERPOLY(n, &sections[2], x, y);
    EXPECT_EQ(n, 0);

    // Column 1: section 1 at node 2 moved by (100, 0), turned by 90 degrees;
    // column 2: round section 2 at node 1; column 3: no section; column 4:
    // section 301, beyond the section table.
    const int16_t columns[] = {2, 1, 100, 0, 90, 1, 2, 0, 0, 0, 1, 0, 0, 0, 0, 1, 301, 0, 0, 0};
    const float nodes[] = {0, 0, 1000, 1000};
    host.COLOUTLINE(1, n, x, y, sections, columns, nodes, 4);
    ASSERT_EQ(n, 4);
    // The corner (-200, -300) turned by 90 degrees becomes (300, -200), and the column stands at
    // (1100, 1000), which gives (1400, 800). The turn comes before the shift, and the table's
    // angle is in degrees, unlike that of RECTCORNERS.
    EXPECT_NEAR(x[0], 1400, kEps);
    EXPECT_NEAR(y[0], 800, kEps);
    host.COLOUTLINE(2, n, x, y, sections, columns, nodes, 4);
    ASSERT_EQ(n, 1);
    EXPECT_EQ(x[0], 0);
    EXPECT_EQ(x[1], 500);
    // Column 5 lies beyond the 4 columns passed. Presetting n to -1 shows that the refusal really
    // writes 0.
    for (int32_t col : {3, 4, 5}) {
        n = -1;
        host.COLOUTLINE(col, n, x, y, sections, columns, nodes, 4);
        EXPECT_EQ(n, 0) << col;
    }
}

TEST_F(SvcGeometryOps, StepSizesOperation)
{
    float a = 0, b = 0;
    host.STEPSIZES(6060.0f, a, b);
    EXPECT_EQ(a, 60);
    EXPECT_EQ(b, 60);
}

}  // namespace
