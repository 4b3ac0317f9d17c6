/*
 * Checks that TYPE_LINEZ sends the host two line type definitions, type 2 and then type 3, each
 * with four lengths that grow in proportion to the size passed in.
 */
#include <gtest/gtest.h>

#include <vector>

#include "draw/dash_patterns.h"
#include "plothost/host_cell.h"
#include "support/recording_host.h"

namespace {

struct DashCase {
    float size;
    std::vector<double> dash_dot;  // line type 2
    std::vector<double> dashed;    // line type 3
};

class DashPatterns : public ::testing::TestWithParam<DashCase> {};

TEST_P(DashPatterns, DefinesBothLineTypesScaled)
{
    const DashCase& c = GetParam();
    RecordingHost host;
    ScopedHost installed(&host);

    TYPE_LINEZ(c.size);

    ASSERT_EQ(host.names(), (std::vector<std::string>{"DEFLTYPE", "DEFLTYPE"}));
    const auto defs = host.of("DEFLTYPE");
    EXPECT_EQ(defs[0].i(0), 2);
    EXPECT_EQ(defs[0].i(1), 4);
    EXPECT_EQ(defs[0].array(2), c.dash_dot);
    EXPECT_EQ(defs[1].i(0), 3);
    EXPECT_EQ(defs[1].i(1), 4);
    EXPECT_EQ(defs[1].array(2), c.dashed);
}

// Each row is the size 1 pattern times the size: 30 x {30, -3, 2, -3} gives {900, -90, 60, -90}.
// These products are exact in binary, so the arrays can be compared with plain equality.
INSTANTIATE_TEST_SUITE_P(
    Scales, DashPatterns,
    ::testing::Values(DashCase{30.0f, {900, -90, 60, -90}, {90, -60, 90, -60}},
                      DashCase{1.0f, {30, -3, 2, -3}, {3, -2, 3, -2}},
                      DashCase{0.5f, {15, -1.5, 1, -1.5}, {1.5, -1, 1.5, -1}}));

}  // namespace
