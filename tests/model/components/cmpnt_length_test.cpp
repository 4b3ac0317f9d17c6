// Length measures of components (GETHCMAXLENGTH), on a table of cases
// worked out from the outline: type 1 the chord (strip footings: the
// weighted length W), 2 the mean of the sides, 3 W (strip footings: the
// axis length).  W = ((G/2 - F)(E + L1) + (G/2 + F)(E + L2)) / 2G.
#include <cmath>
#include <numbers>

#include "cmpnt_fixture.h"
#include "model/components/forcallc_cmpnt.h"

namespace {

class LengthTest : public CmpntTest {
protected:
    LengthTest()
    {
        Node(1, 0, 0);
        Node(2, 6000, 0);
        Node(3, 0, 6000);
        theHzSecLib.Walls().Set(1, 240.0f);
        theHzSecLib.Walls().Set(2, 0.0f);
        theHzSecLib.LBeams().Set(1, {300, 600, 0, 0, -1.0f});
        TjSecFields f;
        f.type = 1;
        f.b = 1200;
        f.h = 300;
        EXPECT_TRUE(theHzSecLib.SetTjSecData(4, f));
    }
    static float Length(int32_t kind, int32_t number, int32_t type)
    {
        float length = -1.0f;
        GETHCMAXLENGTH(kind, number, type, length);
        return length;
    }
};

struct LengthCase {
    const char* what;
    int32_t kind;
    int32_t number;
    int32_t type;
    double expected;
};

TEST_F(LengthTest, MeasuresOfStraightAndArchedComponents)
{
    Add(kKindTj, 1, 2, 1, 0, 4);         // footing 1
    Add(kKindWall, 1, 2, 1, 60, 1);      // wall 1, eccentric
    Add(kKindWall, 1, 3, 2, 0, 2);       // wall 2, no thickness
    ArcLine(3, 1);
    Node(4, 6000, 0);
    Add(kKindWall, 4, 3, 3, 0, 1);       // wall 3, a quarter circle of radius 6000
    Add(kKindLBeam, 1, 2, 1, 0, 1);      // ground beam 1, 300 wide
    const double quarter = std::numbers::pi / 2.0;
    const LengthCase cases[] = {
        // Footing B 1200, sides lengthened by 600 at each end: L = 7200,
        // G 1200, E 6000: W = (600 x 13200 x 2) / 2400.
        {"footing W", kKindTj, 1, 1, 6600},
        {"footing side mean", kKindTj, 1, 2, 7200},
        {"footing axis", kKindTj, 1, 3, 6000},
        {"footing type 4", kKindTj, 1, 4, 0},
        // 240 thick, F = 60: W = (60 x 12000 + 180 x 12000) / 480.
        {"wall chord", kKindWall, 1, 1, 6000},
        {"wall side mean", kKindWall, 1, 2, 6000},
        {"wall W", kKindWall, 1, 3, 6000},
        {"wall type 0", kKindWall, 1, 0, 0},
        // No width: W is the side mean, not a division by zero.
        {"thin wall W", kKindWall, 2, 3, 6000},
        // Arc: sides 6120 and 5880 over a quarter turn; E = pi/2 x 6000.
        {"arc chord", kKindWall, 3, 1, 6000 * std::numbers::sqrt2},
        {"arc side mean", kKindWall, 3, 2, 6000 * quarter},
        {"arc W", kKindWall, 3, 3, 6000 * quarter},
        // Ground beam 300 wide, lengthened by 150 at each end: L = 6300,
        // W = (150 x 12300 x 2) / 600.
        {"beam chord", kKindLBeam, 1, 1, 6000},
        {"beam side mean", kKindLBeam, 1, 2, 6300},
        {"beam W", kKindLBeam, 1, 3, 6150},
        {"no such beam", kKindLBeam, 2, 1, 0},
        {"no such kind", 8, 1, 1, 0},
    };
    for (const LengthCase& c : cases) EXPECT_NEAR(Length(c.kind, c.number, c.type), c.expected, 0.05) << c.what;
}

TEST_F(LengthTest, AComponentWithoutASectionMeasuresNothing)
{
    Add(kKindWall, 1, 2, 1, 0, -5);  // refers to a wall that does not exist
    EXPECT_FLOAT_EQ(Length(kKindWall, 1, 1), 0.0f);
    TRANSJANDATA(nullptr, nullptr, nullptr);
    Add(kKindWall, 1, 3, 1, 0, 1);
    EXPECT_FLOAT_EQ(Length(kKindWall, 2, 1), 0.0f);  // no node coordinates
}

}  // namespace
