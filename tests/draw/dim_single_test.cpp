// Single dimensions: the size record, placement code, text and points each
// routine hands to the host's dimension operation.
#include <cmath>

#include "dim_fixture.h"
#include "draw/dimensions.h"

namespace {

// Comes to 1.06065 before scaling, so the third size is 31.82 at scale 30 and 106.07 at scale 100.
constexpr double kTick = 1.5 * 0.7071;

using Sizes = std::vector<double>;

// Argument 3 of DIMLINE holds the size array. The fatal size check leaves this helper before the
// loop could run past a short record, but the calling test carries on.
void expect_sizes(const LoggedCall& c, const Sizes& want)
{
    const std::vector<double>& got = c.array(3);
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t k = 0; k < want.size(); ++k) EXPECT_NEAR(got[k], want[k], 1e-3) << "size " << k + 1;
}

class DimAtScale : public DimTest, public ::testing::WithParamInterface<float> {};

// Running at scales 30 and 100 separates the sizes that grow with the scale from those given in
// drawing units. The fourth slot stays -600 at both: the reach 500 plus the overshoot 100, with
// the sign opposite to the overshoot.
TEST_P(DimAtScale, MeasuredLengthOnTheDimensionLayer)
{
    const float s = GetParam();
    DIM(0, 0, 1000, 0, 100, 500, 300, 0, 0, s);
    // This check is fatal because the [0] lookups below need one pen and one DIMLINE in the log.
    ASSERT_EQ(drawing_ops(), (std::vector<std::string>{"SETPEN", "DIMLINE"}));
    const LoggedCall pen = pens_set()[0];
    EXPECT_EQ(pen.i(0), 34);
    EXPECT_EQ(pen.i(4), 0);
    const LoggedCall d = host_.of("DIMLINE")[0];
    EXPECT_EQ(shown(d), "1000");
    EXPECT_EQ(d.i(2), 4);
    expect_sizes(d, {2.1 * s, 3.0 * s, kTick * s, -600, 100, 2.0 * s, 0, 100, 2.0 * s, 0});
    EXPECT_EQ(d.r(4), 0);
    EXPECT_EQ(d.r(6), 1000);
    EXPECT_EQ(d.r(8), 0);      // angle
    EXPECT_EQ(d.r(9), -100);   // minus the overshoot
    EXPECT_EQ(d.i(10), 500);   // the reach
    EXPECT_EQ(d.i(11), 1000001000);
}

INSTANTIATE_TEST_SUITE_P(Scales, DimAtScale, ::testing::Values(30.0f, 100.0f));

TEST_F(DimTest, StyleSizesAreReadOnce)
{
    DIM(0, 0, 1000, 0, 100, 500, 300, 0, 0, 30);
    // The stored sizes are the unscaled ones: the height is 3.0 although the call ran at scale 30.
    // The scale is applied when the size record is built, so a second call at another scale can
    // share them.
    EXPECT_FLOAT_EQ(CDIMVARS.COMPH, 3.0f);
    EXPECT_FLOAT_EQ(CDIMVARS.COMPW, 2.1f);
    EXPECT_FLOAT_EQ(CDIMVARS.AXISH, 5.0f);
    EXPECT_FLOAT_EQ(CDIMVARS.TICK, 1.5f);
    EXPECT_FLOAT_EQ(CDIMVARS.EXTEND, 2.0f);
    CDIMVARS.COMPH = 4.0f;   // a usable height stays
    DIM(0, 0, 1000, 0, 100, 500, 300, 0, 0, 1);
    EXPECT_FLOAT_EQ(CDIMVARS.COMPH, 4.0f);
}

// Pairs a text position code with the whole placement code expected from it. Across these cases
// just the hundreds digit changes.
struct ShiftCase {
    int32_t ipos;
    long long code;
};

class DimTextShift : public DimTest, public ::testing::WithParamInterface<ShiftCase> {};

// Two equal points leave no room for the text, so position 0 yields 1800 at the end of the code,
// where the 1000 long dimension above yields 1000. The fourth slot is 200 + 10 = 210.
TEST_P(DimTextShift, EqualPointsShowZeroWithTheShiftOfTheirCode)
{
    DIM(50, 50, 50, 50, -10, 200, 0, 0, GetParam().ipos, 30);
    const LoggedCall d = host_.of("DIMLINE")[0];
    EXPECT_EQ(shown(d), "0");
    EXPECT_EQ(d.i(11), GetParam().code);
    EXPECT_NEAR(d.array(3)[3], 210, 1e-3);   // a negative overshoot: the extension slot is positive
}

// Position 7 gives the same code as 3, and 0 the same as 1.
INSTANTIATE_TEST_SUITE_P(Codes, DimTextShift,
                         ::testing::Values(ShiftCase{-1, 1000001100}, ShiftCase{0, 1000001800},
                                           ShiftCase{1, 1000001800}, ShiftCase{2, 1000001400},
                                           ShiftCase{3, 1000001200}, ShiftCase{7, 1000001200}));

// The sixth and ninth slots belong to the first and second end. A marked end holds the extension
// 2.0 x 30 = 60, an open one -1. Code -3 opens the first end and -1 the second, while 15 shows "1"
// in place of the length 1000.
TEST_F(DimTest, EndCodesOpenEndsAndGiveTheNumber)
{
    DIM(0, 0, 1000, 0, 100, 500, 0, 15, 0, 30);
    EXPECT_EQ(shown(host_.of("DIMLINE")[0]), "1");
    // Without clearing, the [0] below would still read the previous dimension.
    host_.clear();
    DIM(0, 0, 1000, 0, 100, 500, 0, -3, 0, 30);
    EXPECT_EQ(host_.of("DIMLINE")[0].array(3)[5], -1.0);
    EXPECT_NEAR(host_.of("DIMLINE")[0].array(3)[8], 60, 1e-4);
    host_.clear();
    DIM(0, 0, 1000, 0, 100, 500, 0, -1, 0, 30);
    EXPECT_NEAR(host_.of("DIMLINE")[0].array(3)[5], 60, 1e-4);
    EXPECT_EQ(host_.of("DIMLINE")[0].array(3)[8], -1.0);
}

TEST_F(DimTest, NegativeScaleTakesTheSecondPointByDistanceAndDirection)
{
    DIM(10, 20, 100, 1.5707963f, 0, 300, 0, 0, 0, -30);
    const LoggedCall d = host_.of("DIMLINE")[0];
    EXPECT_NEAR(d.r(6), 10, 1e-3);
    EXPECT_NEAR(d.r(7), 120, 1e-3);
    EXPECT_EQ(shown(d), "100");
    EXPECT_NEAR(d.array(3)[0], 63, 1e-4);
}

TEST_F(DimTest, RoundingStepMovesTheValue)
{
    CDIMVARS.ROUNDSTEP = 50;
    // The two lengths stand on either side of the halfway point: 1024 / 50 = 20.48 goes down to 20
    // steps, 1025 / 50 = 20.5 goes up to 21.
    for (const auto& [length, text] : std::vector<std::pair<float, std::string>>{{1024, "1000"}, {1025, "1050"}}) {
        host_.clear();
        DIM(0, 0, length, 0, 0, 300, 0, 0, 0, 30);
        EXPECT_EQ(shown(host_.of("DIMLINE")[0]), text) << length;
    }
}

// Nine characters 63 wide need 567, far more than the 100 between the points, yet position 3 keeps
// the unshifted code. Position 2 still shifts the same text.
TEST_F(DimTest, GivenTextNeverMovesWithCodeThree)
{
    const char text[] = "3x100+200";
    DIMA(0, 0, 100, 0, 100, 500, 0, 1, 3, 30, text, 9, 9);
    const LoggedCall d = host_.of("DIMLINE")[0];
    EXPECT_EQ(shown(d), "3x100+200");
    EXPECT_EQ(d.i(11), 1000001000);
    EXPECT_EQ(d.r(9), 0);
    EXPECT_EQ(d.i(10), 0);
    host_.clear();
    DIMA(0, 0, 100, 0, 100, 500, 0, 1, 2, 30, text, 9, 9);
    EXPECT_EQ(host_.of("DIMLINE")[0].i(11), 1000001400);
}

// The last two arguments are the field size and the wanted count. The count is held between 0 and
// the field size, so 50 becomes 3 and -4 becomes 0; reading further would run past the array.
TEST_F(DimTest, GivenCountIsBoundedByTheField)
{
    const char text[3] = {'1', '2', '3'};   // no NUL
    DIMA(0, 0, 1000, 0, 0, 300, 0, 0, 0, 30, text, 3, 50);
    EXPECT_EQ(host_.of("DIMLINE")[0].i(0), 3);
    host_.clear();
    DIMA(0, 0, 1000, 0, 0, 300, 0, 0, 0, 30, text, 3, -4);
    EXPECT_EQ(host_.of("DIMLINE")[0].i(0), 0);
}

// The alignment is the last digit of the placement code, and slot4 the distance from the first
// measured point to the reference line.
struct ReferenceCase {
    const char* name;
    float degrees;
    long long alignment;
    double slot4;
};

class DimParallel : public DimTest, public ::testing::WithParamInterface<ReferenceCase> {};

// The reference runs through (7, 9) and the measured points are 300 apart in x and 400 in y. A
// horizontal reference therefore shows 300 with a slot of 9, a vertical one 400 with a slot of 7.
TEST_P(DimParallel, AxisAlignmentsWithinFiveThousandthsOfADegree)
{
    const ReferenceCase& c = GetParam();
    const float a = c.degrees * 3.14159265f / 180.0f;
    DIM2GZ(0, 0, 300, 400, 7, 9, 7 + 1000 * std::cos(a), 9 + 1000 * std::sin(a), 0, 0, 0, 0, 0, 10);
    ASSERT_EQ(drawing_ops(), (std::vector<std::string>{"DIMLINE"})) << "no pen of its own";
    const LoggedCall d = host_.of("DIMLINE")[0];
    EXPECT_EQ(d.i(11) % 10, c.alignment);
    EXPECT_NEAR(d.array(3)[3], c.slot4, 1e-3);
    EXPECT_NEAR(d.array(3)[4], 30, 1e-4);   // clearance 3 x scale
    EXPECT_EQ(shown(d), c.alignment == 1 ? "300" : "400");
}

// Each angle is 0.004 degrees off its axis, inside the limit. The reversed pair shows that the
// sense of the reference line does not matter.
INSTANTIATE_TEST_SUITE_P(Directions, DimParallel,
                         ::testing::Values(ReferenceCase{"Horizontal", 0.004f, 1, 9},
                                           ReferenceCase{"Reversed", 179.996f, 1, 9},
                                           ReferenceCase{"Vertical", 89.996f, 2, 7},
                                           ReferenceCase{"Downwards", -89.996f, 2, 7}),
                         [](const auto& info) { return info.param.name; });

TEST_F(DimTest, ParallelToASlopedLineMovesTheFartherPoint)
{
    // Reference along 45 degrees through the origin: point 1 (0, 100) lies
    // 70.71 to its left, point 2 (300, 100) 141.42 to its right.
    DIM2GZ(0, 100, 300, 100, 0, 0, 1000, 1000, 0, 0, 0, 0, 0, 10);
    const LoggedCall d = host_.of("DIMLINE")[0];
    EXPECT_EQ(d.i(11) % 10, 0);
    // Point 2 moves along the normal (-0.7071, 0.7071) by 212.13, to the
    // distance of point 1: (150, 250).
    EXPECT_NEAR(d.r(6), 150, 1e-2);
    EXPECT_NEAR(d.r(7), 250, 1e-2);
    EXPECT_EQ(shown(d), "212");   // the distance along the line: 300 * 0.7071
    EXPECT_NEAR(d.array(3)[4], 30, 1e-4);
    // u = +70.71 and t1 < t2: the slot is positive.
    EXPECT_NEAR(d.array(3)[3], 70.71, 1e-2);
}

// The points are 1000 apart, so "1235" can come only from the given value, rounded to a whole
// number.
TEST_F(DimTest, ValueDimensionShowsTheRoundedValue)
{
    DIMDAT(0, 0, 1000, 0, 100, 500, 0, 0, 0, 30, 1234.6f);
    const LoggedCall d = host_.of("DIMLINE")[0];
    EXPECT_EQ(shown(d), "1235");
    EXPECT_EQ(host_.of("INT2STR").size(), 1u);
}

// The length loses its fraction before it is multiplied; 1234.9 x 2 would otherwise be 2469.8.
// With a step of 100, 2468 goes to the nearest multiple, 2500, and a negative step acts like none.
TEST_F(DimTest, ScaledDimensionStepsOnlyWithAPositiveStep)
{
    DIMSCAL(0, 0, 1234.9f, 0, 0, 300, 0, 0, 0, 30, 2.0f);
    EXPECT_EQ(shown(host_.of("DIMLINE")[0]), "2468");   // no step set: 1234 x 2
    host_.clear();
    CDIMVARS.VALSTEP = 100;
    DIMSCAL(0, 0, 1234.9f, 0, 0, 300, 0, 0, 0, 30, 2.0f);
    EXPECT_EQ(shown(host_.of("DIMLINE")[0]), "2500");
    host_.clear();
    CDIMVARS.VALSTEP = -5;
    DIMSCAL(0, 0, 1234.9f, 0, 0, 300, 0, 0, 0, 30, 2.0f);
    EXPECT_EQ(shown(host_.of("DIMLINE")[0]), "2468");
}

// The end code is both input and output: it comes back as 0 after a row is drawn. A count of zero
// returns before the host or the end code is touched.
TEST_F(DimTest, RowOfDimensionsEndsWithFlagZero)
{
    const float x1[3] = {0, 1000, 2000}, y1[3] = {0, 0, 0}, x2[3] = {1000, 2000, 2500}, y2[3] = {0, 0, 0};
    int32_t iend = -3;
    DIMN(3, x1, y1, x2, y2, 100, 500, 0, iend, 0, 30);
    const std::vector<LoggedCall> d = host_.of("DIMLINE");
    ASSERT_EQ(d.size(), 3u);
    EXPECT_EQ(shown(d[2]), "500");
    EXPECT_EQ(iend, 0);
    for (const LoggedCall& c : d) EXPECT_GT(c.array(3)[5], 0) << "both ends marked";
    host_.clear();
    iend = 7;
    DIMN(0, x1, y1, x2, y2, 100, 500, 0, iend, 0, 30);
    EXPECT_TRUE(host_.calls.empty());
    EXPECT_EQ(iend, 7);
}

}  // namespace
