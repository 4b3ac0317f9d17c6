// Node positions along a grid line: the stand-in host reads them from the
// grid line's node list in CJAN's arc data.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "plothost/plothost.h"
#include "shared/model_limits.h"

namespace {

// Grid line 1 straight through nodes 7, 3, 9; grid line 2 an arc about node 5
// through nodes 3 and 8; grid line 3 an arc without a node list.
struct Lines {
    std::vector<int16_t> arcs = std::vector<int16_t>(model_limits::kArcData);
    std::vector<int32_t> index = std::vector<int32_t>(model_limits::kLineIndex);
    Lines()
    {
        const std::vector<int16_t> data = {3, 7, 3, 9, -3, 5, 3, 8, -1, 4};
        std::copy(data.begin(), data.end(), arcs.begin());
        index[0] = 1;
        index[1] = 5;
        index[2] = 9;
        index[3] = model_limits::kArcData + 1;  // beyond the arc data
    }
};

TEST(SvcNodePosition, PlaceInTheGridLinesNodeList)
{
    PlotHost host;
    const Lines l;
    struct Case {
        int32_t node, line, position;
    };
    for (const Case& c : {Case{7, 1, 1}, Case{3, 1, 2}, Case{9, 1, 3}, Case{5, 1, 0}, Case{3, 2, 1}, Case{8, 2, 2},
                          Case{5, 2, 0}, Case{4, 3, 0}, Case{3, 4, 0}, Case{3, 0, 0},
                          Case{3, model_limits::kLineIndex + 1, 0}})
        EXPECT_EQ(host.NODEPOS(c.node, c.line, l.arcs.data(), l.index.data()), c.position) << c.node << " " << c.line;
    EXPECT_EQ(host.NODEPOS(7, 1, nullptr, l.index.data()), 0);
}

}  // namespace
