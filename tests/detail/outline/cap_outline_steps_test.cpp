// Step outlines of cap-type rows: rectangles, sharp and cut polygons, listed
// outlines, round caps, and the rows that give no outline.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "detail/outline/cap_outline.h"
#include "detail/outline/cap_outline_rows.h"
#include "draw/polygon_area.h"

namespace {

// Sized-form row head: shape, step count, first and second sizes of step 1.
std::vector<float> sized(float shape, float a, float b)
{
    // Index k holds column k + 1, so r[10] is column 11. Columns not set here stay 0.
    std::vector<float> r(40, 0.0f);
    r[0] = shape;
    r[1] = 1.0f;
    r[10] = a;
    r[11] = b;
    r[12] = 800.0f;
    return r;
}

// The first size is the long side left between two cuts. Each 200 cut lies at 45 degrees and adds
// 200 / sqrt(2) = 141.42, so the sides stand 641.42 from the centre.
const float kD4 = 500.0f + 200.0f / std::sqrt(2.0f);  // apothem of the cut square
// Circumradius of a triangle of side 1500: 1500 / (2 sin 60°) = 866.03. Its bottom side lies at
// half of that, -433.01.
const float kR3 = 1500.0f / (2.0f * std::sin(3.1415925f / 3.0f));

struct StepCase {
    std::string name;
    std::vector<float> row;
    int step;
    float x0, y0, angle;
    PointList want;
};

// GoogleTest finds this by argument lookup and prints the case name in place of the raw bytes of
// the struct.
void PrintTo(const StepCase& c, std::ostream* os) { *os << c.name; }

class StepOutline : public CapRecords, public ::testing::WithParamInterface<StepCase> {};

TEST_P(StepOutline, VerticesCounterClockwise)
{
    const StepCase& c = GetParam();
    set_row(4, c.row);
    std::vector<float> x(kCapOutlinePoints, -1.0f), y(kCapOutlinePoints, -1.0f);
    // A negative start makes a call that leaves n untouched, as a round cap does, fail the check
    // below.
    int32_t n = -7;
    CTSTEPPOLY(4, c.step, n, x.data(), y.data(), c.x0, c.y0, c.angle);
    ASSERT_GE(n, 0);
    PointList got;
    for (int k = 0; k < n; ++k) got.emplace_back(x[k], y[k]);
    expect_points(got, c.want);
    float area = 0.0f, xc = 0.0f, yc = 0.0f;
    // The point order matters as well as the positions: the area has to come out positive for the
    // counter-clockwise lists below.
    ZAREA(n, x.data(), y.data(), area, xc, yc);
    EXPECT_GT(area, 0.0f);
}

// Sizes are grouped by axis, not by step: with two steps, step 2 takes columns 12 and 14. That
// gives 1500 x 1000 and corners at ±750, ±500.
std::vector<float> two_rect_steps()
{
    std::vector<float> r(40, 0.0f);
    r[0] = 2.0f;
    r[1] = 2.0f;
    r[10] = 3000.0f;  // x sizes of steps 1 and 2
    r[11] = 1500.0f;
    r[12] = 2000.0f;  // y sizes
    r[13] = 1000.0f;
    return r;
}

// The negative second column selects the listed form, whose x, y pairs start at column 21, after
// the pile count, pile and column sizes.
std::vector<float> listed_hexagon()
{
    std::vector<float> r(40, 0.0f);
    r[0] = 6.0f;
    r[1] = -1.0f;
    const float v[12] = {500, -866, 1000, 0, 500, 866, -500, 866, -1000, 0, -500, -866};
    for (int k = 0; k < 12; ++k) r[20 + k] = v[k];
    return r;
}

// In the turned rectangle, corner (-1000, -500) goes to (500, -1000) after a quarter turn and to
// (600, -800) after the shift by (100, 200). Its shape of -2 gives a rectangle just as 1 does. The
// listed hexagon gets an angle of 1 radian, yet its first vertex (500, -866) is only shifted by
// (100, 50), to (600, -816).
INSTANTIATE_TEST_SUITE_P(
    Caps, StepOutline,
    ::testing::Values(
        StepCase{"Rectangle", sized(1, 2000, 1000), 1, 0, 0, 0,
                 {{-1000, -500}, {1000, -500}, {1000, 500}, {-1000, 500}}},
        StepCase{"RectangleTurnedAndPlaced", sized(-2, 2000, 1000), 1, 100, 200, 3.1415925f / 2,
                 {{600, -800}, {600, 1200}, {-400, 1200}, {-400, -800}}},
        StepCase{"UpperStepOfTwo", two_rect_steps(), 2, 0, 0, 0,
                 {{-750, -500}, {750, -500}, {750, 500}, {-750, 500}}},
        StepCase{"Triangle", sized(3, 1500, 0), 1, 0, 0, 0,
                 {{750, -kR3 / 2}, {0, kR3}, {-750, -kR3 / 2}}},
        StepCase{"Hexagon", sized(6, 1000, 0), 1, 0, 0, 0,
                 {{500, -866.03f}, {1000, 0}, {500, 866.03f}, {-500, 866.03f}, {-1000, 0},
                  {-500, -866.03f}}},
        StepCase{"SquareTurned", sized(4, 1000, 0), 1, 0, 0, 3.1415925f / 4,
                 {{707.11f, 0}, {0, 707.11f}, {-707.11f, 0}, {0, -707.11f}}},
        StepCase{"CutSquare", sized(4, 1000, 200), 1, 0, 0, 0,
                 {{500, -kD4}, {kD4, -500}, {kD4, 500}, {500, kD4}, {-500, kD4}, {-kD4, 500},
                  {-kD4, -500}, {-500, -kD4}}},
        // Listed outlines are placed but not turned.
        StepCase{"ListedHexagon", listed_hexagon(), 1, 100, 50, 1.0f,
                 {{600, -816}, {1100, 50}, {600, 916}, {-400, 916}, {-900, 50}, {-400, -816}}}),
    [](const auto& info) { return info.param.name; });

class StepOutlineRow : public CapRecords {
protected:
    int32_t outline(const std::vector<float>& row, std::vector<float>& x, std::vector<float>& y)
    {
        set_row(4, row);
        // Four spare slots past the outline limit hold -1, so a small overrun stays inside the
        // vector and can be seen.
        x.assign(kCapOutlinePoints + 4, -1.0f);
        y.assign(kCapOutlinePoints + 4, -1.0f);
        int32_t n = -7;
        CTSTEPPOLY(4, 1, n, x.data(), y.data(), 0.0f, 0.0f, 0.0f);
        return n;
    }
};

TEST_F(StepOutlineRow, CutTriangleIsAHexagonOnOneCircle)
{
    std::vector<float> x, y;
    ASSERT_EQ(outline(sized(3, 1000, 200), x, y), 6);
    // The cap is placed at (0, 0), so the distance of a point from the origin is its radius, and
    // point 1 sets the value for the other five.
    const float r = std::hypot(x[0], y[0]);
    for (int k = 0; k < 6; ++k) {
        EXPECT_NEAR(std::hypot(x[k], y[k]), r, 0.05);
        // The index wraps so that the closing side is measured too: k = 5 gives j = 0, the 1000
        // long side from point 6 to point 1.
        const int j = (k + 1) % 6;
        // Long sides and corner cuts alternate, the long side first.
        EXPECT_NEAR(std::hypot(x[j] - x[k], y[j] - y[k]), (k % 2 == 0) ? 200.0f : 1000.0f, 0.05);
    }
    // Point 6 and point 1 bound the bottom long side.
    EXPECT_NEAR(y[5], y[0], 0.01);
    // With the bottom side level and 1000 long, x = 500 at its right end centres it on the cap.
    EXPECT_NEAR(x[0], 500.0f, 0.05);
}

TEST_F(StepOutlineRow, RoundCapWritesNothing)
{
    set_row(4, sized(0, 3600, 0));
    std::vector<float> x(kCapOutlinePoints, -1.0f), y(kCapOutlinePoints, -1.0f);
    // For a round cap n keeps what the caller put in, here 13, so it can't be read as a point
    // count afterwards.
    int32_t n = 13;
    CTSTEPPOLY(4, 1, n, x.data(), y.data(), 0.0f, 0.0f, 0.0f);
    EXPECT_EQ(n, 13);
    EXPECT_EQ(x[0], -1.0f);
}

struct RefusedCase {
    std::string name;
    std::vector<float> row;
};

void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.name; }

// Takes outline() and its oversized buffers from StepOutlineRow and adds the parameter.
class RefusedOutline : public StepOutlineRow, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedOutline, GivesNoPointAndStaysInItsBuffer)
{
    std::vector<float> x, y;
    // A refused row sets n to 0, unlike a round cap, which leaves it alone. Only the spare slots
    // are checked, so nothing is said about the slots within the limit.
    EXPECT_EQ(outline(GetParam().row, x, y), 0);
    for (std::size_t k = kCapOutlinePoints; k < x.size(); ++k) {
        EXPECT_EQ(x[k], -1.0f);
        EXPECT_EQ(y[k], -1.0f);
    }
}

// The vertices stay 0, since the corner count alone has to cause the refusal.
std::vector<float> listed_with(int corners)
{
    std::vector<float> r(40, 0.0f);
    r[0] = static_cast<float>(corners);
    r[1] = -1.0f;
    return r;
}

// A cut corner takes two points, so 11 cut corners need 22, while 21 sharp or listed corners need
// 21. Both exceed the 20 that still pass in TwentySidesFillTheBuffer.
INSTANTIATE_TEST_SUITE_P(
    Rows, RefusedOutline,
    ::testing::Values(
        // Sizes that do not close the cut polygon.
        RefusedCase{"NegativeSide", sized(4, -1000, 200)},
        RefusedCase{"NegativeHexagonSide", sized(6, -2000, 10)},
        // More points than an outline buffer holds.
        RefusedCase{"ElevenCutCorners", sized(11, 500, 50)},
        RefusedCase{"TwentyOneSides", sized(21, 500, 0)},
        RefusedCase{"TwentyOneListedCorners", listed_with(21)}),
    [](const auto& info) { return info.param.name; });

// The largest accepted outlines, reached both ways: 20 sharp corners, or 10 cut corners with two
// points each.
TEST_F(StepOutlineRow, TwentySidesFillTheBuffer)
{
    std::vector<float> x, y;
    EXPECT_EQ(outline(sized(20, 300, 0), x, y), 20);
    EXPECT_EQ(outline(sized(10, 300, 30), x, y), 20);
}

TEST_F(StepOutlineRow, RowOutsideTheTableIsRound)
{
    std::vector<float> x(kCapOutlinePoints, -1.0f), y(kCapOutlinePoints, -1.0f);
    int32_t n = 5;
    // Rows count from 1, so 0 and 100 test both ends of the table. One n runs through both calls
    // and must still be 5 at the end.
    CTSTEPPOLY(100, 1, n, x.data(), y.data(), 0.0f, 0.0f, 0.0f);
    CTSTEPPOLY(0, 1, n, x.data(), y.data(), 0.0f, 0.0f, 0.0f);
    EXPECT_EQ(n, 5);
}

}  // namespace
