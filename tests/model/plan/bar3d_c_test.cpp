// BAR3D_C: the sides of an outline and of its holes swept between two
// placements of the reference point, and the faces its flag asks for.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "model/plan/bar3d_c.h"
#include "plothost/host_cell.h"
#include "support/recording_host.h"

namespace {

// Reference (0, 0); a square outline of 4 points and a triangular hole of 3:
// X(2..5) the outline, X(6..8) the hole, ST = (5, 8).
const std::array<float, 8> kX{0, 0, 0, 10, 10, 2, 2, 4};
// Paired with kX, the outline is (0, 0), (0, 10), (10, 10), (10, 0) and the hole (2, 2), (2, 4),
// (4, 2).
const std::array<float, 8> kY{0, 0, 10, 10, 0, 2, 4, 2};
// Each entry is the one-based position of a loop's last point; the next loop begins one past it,
// so the hole runs from 6 to 8.
const std::array<int32_t, 2> kStarts{5, 8};

// Each test runs BAR3D_C against a recording host and checks the calls it logged: EXTRUDE3D for
// the sides, BAR3D for the faces.
class Bar3dC : public ::testing::Test {
protected:
    void Draw(int32_t flag)
    {
        // nl counts the holes alone, so kStarts holds nl + 1 entries.
        const int32_t nl = 1, k = 1;
        BAR3D_C(nl, kStarts.data(), kX.data(), kY.data(), 100.0f, 50.0f, -200.0f, 100.0f, 50.0f, 300.0f, k, flag);
    }
    RecordingHost host_;
    // Declared after host_, so it is destroyed first and its pointer never outlives the recorder.
    ScopedHost scope_{&host_};
};

TEST_F(Bar3dC, SweepsTheOutlineAndEachHoleFromTheReferencePointOn)
{
    Draw(32);
    const auto sides = host_.of("EXTRUDE3D");
    ASSERT_EQ(sides.size(), 2u);
    // The reference point leads, then the four corners, then the first corner again to close the
    // loop: 1 + 4 + 1 = 6 values. The hole gives 1 + 3 + 1 = 5.
    EXPECT_EQ(sides[0].array(1), (std::vector<double>{0, 0, 0, 10, 10, 0}));
    EXPECT_EQ(sides[0].array(2), (std::vector<double>{0, 0, 10, 10, 0, 0}));
    EXPECT_EQ(sides[1].array(1), (std::vector<double>{0, 2, 2, 4, 2}));
    EXPECT_EQ(sides[1].array(2), (std::vector<double>{0, 2, 4, 2, 2}));
    for (const LoggedCall& c : sides) {
        EXPECT_EQ(c.r(3), 100.0);
        EXPECT_EQ(c.r(5), -200.0);
        EXPECT_EQ(c.r(8), 300.0);
        EXPECT_EQ(c.i(9), 1);
        EXPECT_EQ(c.i(10), 2);  // the flag's units
    }
}

TEST_F(Bar3dC, TheFlagsTensPickTheFacesMovedWithTheReferencePoint)
{
    struct Case {
        int32_t flag;
        std::vector<double> levels;  // of the faces built, in order
    } cases[] = {{32, {-200, 300}}, {12, {-200}}, {22, {300}}, {2, {-200, 300}}};
    // Tens of 1 give the face at the first placement, 2 the one at the second, and 3 or 0 both.
    for (const Case& c : cases) {
        // Without this the faces of the earlier flags would be counted again.
        host_.clear();
        Draw(c.flag);
        const auto faces = host_.of("BAR3D");
        ASSERT_EQ(faces.size(), c.levels.size()) << c.flag;
        for (std::size_t f = 0; f < faces.size(); ++f) {
            const LoggedCall& face = faces[f];
            // One call carries outline and hole together, 4 + 3 points without the reference
            // point. Each is moved by (100, 50), so the hole's last point (4, 2) becomes (104,
            // 52).
            EXPECT_EQ(face.i(0), 7) << c.flag;
            EXPECT_EQ(face.array(1), (std::vector<double>{100, 100, 110, 110, 102, 102, 104})) << c.flag;
            EXPECT_EQ(face.array(2), (std::vector<double>{50, 60, 60, 50, 52, 54, 52})) << c.flag;
            EXPECT_EQ(face.array(3), std::vector<double>(7, c.levels[f])) << c.flag;
            EXPECT_EQ(face.i(4), 1);
            EXPECT_EQ(face.i(6), c.flag % 10);
        }
    }
}

TEST_F(Bar3dC, ALoopTableThatDoesNotRunForwardDrawsNothing)
{
    const int32_t one = 1, none = 0, k = 1, flag = 32;
    // The hole would end at 4, before its start at 6.
    const std::array<int32_t, 2> backwards{5, 4};
    // The outline would end on the reference point itself and hold no corner.
    const std::array<int32_t, 1> no_outline{1};
    BAR3D_C(one, backwards.data(), kX.data(), kY.data(), 0, 0, 0, 0, 0, 1, k, flag);
    BAR3D_C(none, no_outline.data(), kX.data(), kY.data(), 0, 0, 0, 0, 0, 1, k, flag);
    const int32_t negative = -1;
    BAR3D_C(negative, kStarts.data(), kX.data(), kY.data(), 0, 0, 0, 0, 0, 1, k, flag);
    // One check covers all three calls, as the log is not cleared between them. In the first the
    // outline alone would be valid, yet it is not drawn either.
    EXPECT_TRUE(host_.calls.empty());
}

}  // namespace
