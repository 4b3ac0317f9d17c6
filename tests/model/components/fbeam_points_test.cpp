// Points and directions on foundation beams and on runs of them
// (GETFBEAMXYANDAW, GETFBEAMXYANDAWINGROUP), and the beam outline the
// routine side reads (GETFBEAMXY).
#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "cmpnt_fixture.h"
#include "model/components/forcallc_cmpnt.h"
#include "system/system.h"

namespace {

struct Place {
    float x = 7.0f;
    float y = 7.0f;
    float angle = 7.0f;
};

class FBeamPointTest : public CmpntTest {
protected:
    FBeamPointTest()
    {
        // 400 wide, whole (not flanged), rib offset 50.
        theHzSecLib.FBeams().Set(1, {400, 800, 400, 0, 0, -2.0f, 50});
        sys::set_message_box_handler([this](const std::string& text, bool) {
            messages.push_back(text);
            return 1;
        });
        Node(1, 0, 0);
        Node(2, 6000, 0);
        Node(3, 12000, 0);
    }
    ~FBeamPointTest() override { sys::set_message_box_handler({}); }

    static Place Point(int32_t number, int32_t p, int32_t q)
    {
        Place at;
        GETFBEAMXYANDAW(number, p, q, at.x, at.y, at.angle);
        return at;
    }
    static Place Group(int32_t first, int32_t last, int32_t p, int32_t q, int32_t& status)
    {
        Place at;
        status = GETFBEAMXYANDAWINGROUP(first, last, p, q, at.x, at.y, at.angle);
        return at;
    }

    std::vector<std::string> messages;
};

TEST_F(FBeamPointTest, PointsAlongAStraightBeam)
{
    // Eccentricity 100 less the rib offset 50: the axis runs at y = 50;
    // side 1 at 50 + 200, side 2 at 50 - 200.
    Add(kKindFBeam, 1, 2, 1, 100, 1);
    struct Case {
        int32_t p, q;
        float x, y;
    };
    const Case cases[] = {
        {0, 1, 0, 50}, {0, 2, 3000, 50}, {0, 3, 6000, 50}, {0, 4, 2000, 50},
        {1, 2, 3000, 250}, {2, 2, 3000, -150}, {2, 4, 2000, -150},
    };
    for (const Case& c : cases) {
        const Place at = Point(1, c.p, c.q);
        EXPECT_NEAR(at.x, c.x, 0.01) << c.p << " " << c.q;
        EXPECT_NEAR(at.y, c.y, 0.01) << c.p << " " << c.q;
        EXPECT_FLOAT_EQ(at.angle, 0.0f);
    }
    // Another point code leaves the point as it was.
    const Place other = Point(1, 0, 5);
    EXPECT_FLOAT_EQ(other.x, 7.0f);
    EXPECT_FLOAT_EQ(other.y, 7.0f);
}

TEST_F(FBeamPointTest, PointsAlongAnArchedBeamFaceAlongIt)
{
    // A quarter circle of radius 6000 around node 1, side 1 at radius
    // 6000 + 50 + 200; the angle handed back is the point's direction - 90.
    ArcLine(2, 1);
    Node(4, 0, 6000);
    Add(kKindFBeam, 2, 4, 2, 100, 1);
    const Place middle = Point(1, 1, 2);
    EXPECT_NEAR(middle.x, 6250.0 * std::cos(std::numbers::pi / 4), 0.05);
    EXPECT_NEAR(middle.y, 6250.0 * std::sin(std::numbers::pi / 4), 0.05);
    EXPECT_NEAR(middle.angle, -45.0, 1e-3);
    const Place two_thirds = Point(1, 0, 4);  // the axis, radius 6050, at 60 degrees
    EXPECT_NEAR(two_thirds.x, 3025.0, 0.05);
    EXPECT_NEAR(two_thirds.y, 6050.0 * std::sin(std::numbers::pi / 3), 0.05);
    EXPECT_NEAR(two_thirds.angle, -30.0, 1e-3);
}

TEST_F(FBeamPointTest, ARunOfBeamsTakesItsStartFromTheFirstAndItsEndFromTheLast)
{
    Add(kKindFBeam, 1, 2, 1, 100, 1);
    Add(kKindFBeam, 2, 3, 1, 100, 1);
    int32_t status = 9;
    const Place middle = Group(1, 2, 0, 2, status);
    EXPECT_EQ(status, 0);
    EXPECT_NEAR(middle.x, 6000.0, 0.01);
    EXPECT_NEAR(middle.y, 50.0, 0.01);
    const Place end = Group(1, 2, 0, 3, status);
    EXPECT_NEAR(end.x, 12000.0, 0.01);
    EXPECT_TRUE(messages.empty());
}

TEST_F(FBeamPointTest, ARunTurnsANegativeAngleIntoAPositiveOne)
{
    // Running south-east: the label angle is -45; one beam hands that back,
    // a run of two hands back 315.
    Node(5, 6000, -6000);
    Node(6, 12000, -12000);
    Add(kKindFBeam, 1, 5, 1, 0, 1);
    Add(kKindFBeam, 5, 6, 1, 0, 1);
    EXPECT_FLOAT_EQ(Point(1, 1, 2).angle, -45.0f);
    int32_t status = 9;
    EXPECT_FLOAT_EQ(Group(1, 2, 1, 2, status).angle, 315.0f);
    EXPECT_FLOAT_EQ(Group(1, 1, 1, 2, status).angle, -45.0f);
}

TEST_F(FBeamPointTest, ARunOffOneAxisIsReportedAndTheCallerCanTellItsPoint)
{
    // Beam 1 straight, beam 2 on an arc: the message once, a point all the
    // same, and a status that says it is not a point of one axis.
    ArcLine(2, 1);
    Node(4, 0, 6000);
    Add(kKindFBeam, 1, 2, 1, 0, 1);
    Add(kKindFBeam, 2, 4, 2, 0, 1);
    int32_t status = 9;
    const Place at = Group(1, 2, 0, 1, status);
    EXPECT_EQ(status, 1);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], "基础梁1和基础梁2不在同一轴线上!");
    EXPECT_NEAR(at.x, 0.0, 0.01);
    EXPECT_NEAR(at.y, -50.0, 0.01);
    // A beam that does not exist: nothing handed back.
    const Place none = Group(1, 3, 0, 1, status);
    EXPECT_EQ(status, -1);
    EXPECT_FLOAT_EQ(none.x, 7.0f);
}

TEST_F(FBeamPointTest, TheBeamOutlineOfAFlangedBeamIsItsFlange)
{
    // Section 2 is 1000 wide with a 400 rib: the outline handed out is the
    // flange part's, 500 either side of the eccentric axis.
    theHzSecLib.FBeams().Set(2, {1000, 800, 400, 300, 0, -2.0f, 50});
    Add(kKindFBeam, 1, 2, 1, 100, 2);
    Add(kKindFBeam, 2, 3, 1, 100, 1);
    std::array<float, 4> x{};
    std::array<float, 4> y{};
    GETFBEAMXY(1, x.data(), y.data());
    EXPECT_EQ(x, (std::array<float, 4>{0, 6000, 0, 6000}));
    EXPECT_EQ(y, (std::array<float, 4>{-400, -400, 600, 600}));
    GETFBEAMXY(2, x.data(), y.data());  // the whole beam, at the rib's axis
    EXPECT_EQ(y, (std::array<float, 4>{-150, -150, 250, 250}));
    EXPECT_TRUE(host_.of("LINE").empty());  // reading an outline draws nothing
}

}  // namespace
