// POZX and POZXC: the dashes of a straight line and of an arc.
#include <gtest/gtest.h>

#include "geology/charts/dashes.h"
#include "plothost/host_cell.h"
#include "support/recording_host.h"

namespace {

TEST(Dashes, StraightLineDashesAndTheClosingPiece)
{
    RecordingHost host;
    ScopedHost installed{&host};
    POZX(0, 0, 0.05f, 0, 1.0f);  // shorter than 0.1: nothing
    EXPECT_TRUE(host.of("LINE").empty());
    // 12 long, s = 1: dashes 0-3 and 5-8, then the rest of 2 to the end.
    POZX(0, 0, 12, 0, 1.0f);
    const auto lines = host.of("LINE");
    ASSERT_EQ(lines.size(), 3u);
    const double want[3][2] = {{0, 3}, {5, 8}, {10, 12}};
    for (int k = 0; k < 3; ++k) {
        EXPECT_NEAR(lines[k].r(0), want[k][0], 1e-5);
        EXPECT_NEAR(lines[k].r(2), want[k][1], 1e-5);
    }
    // 14 long: the rest of 4 takes a full dash 10-13.
    host.clear();
    POZX(0, 0, 0, 14, 1.0f);
    ASSERT_EQ(host.of("LINE").size(), 3u);
    EXPECT_NEAR(host.of("LINE")[2].r(3), 13.0, 1e-5);
}

TEST(Dashes, ArcDashesStepByThePeriod)
{
    RecordingHost host;
    ScopedHost installed{&host};
    // r = 10, s = 1: period 3/10 rad = 17.19 degrees, dash 11.46 degrees; a
    // quarter arc of 15.71 long holds INT(15.71 / 3) = 5 dashes, then the
    // last arc from 85.94 to 90.
    POZXC(0, 0, 10, 0, 90, 1.0f);
    const auto arcs = host.of("ARC");
    ASSERT_EQ(arcs.size(), 6u);
    EXPECT_NEAR(arcs[1].r(3), 17.1887, 1e-3);
    EXPECT_NEAR(arcs[1].r(4), 17.1887 + 11.4592, 1e-3);
    EXPECT_NEAR(arcs[5].r(3), 5 * 17.1887, 1e-3);
    EXPECT_NEAR(arcs[5].r(4), 90.0, 1e-5);
}

}  // namespace
