// Beams and slab bands along the sides of a raft, grouped by the host.
#include <cstring>

#include "model/rafts/raft_fixture.h"
#include "model/rafts/raft_side.h"
#include "model/registry/forcallc_registry.h"

namespace {

// Puts every collected member in one group, in the order collected.
class OneGroupHost : public PlotHost {
public:
    void SIDEBEAMFIND(const int32_t& sgn, const int32_t& nnodes, const float* /*nodexy*/, const int32_t& nlist,
                      int32_t* list, int32_t& ngroups, int32_t* groups) override
    {
        seen_sgn = sgn;
        seen_nodes = nnodes;
        seen.assign(list, list + 3 * nlist);
        ngroups = nlist > 0 ? 1 : 0;
        groups[0] = nlist;
        for (int32_t k = 0; k < nlist; ++k) groups[k + 1] = nlist - k;  // reversed
    }
    int32_t seen_sgn = 0, seen_nodes = 0;
    std::vector<int32_t> seen;
};

class RaftSideTest : public RaftFixture {
protected:
    void SetUp() override
    {
        RaftFixture::SetUp();
        Rectangle(500);
        Node(5, 100, 100);
        Node(6, 100, 5900);
        Node(7, 7900, 100);
    }
    static void Place(int32_t kind, int32_t n1, int32_t n2, int32_t g)
    {
        int32_t number = 0, count = 0;
        ADDHZCOMPONENTDATA(kind, n1, n2, g, 0, 1, number, count);
    }
    struct Result {
        std::vector<int32_t> list = std::vector<int32_t>(kOutlineCapacity, -1);
        std::vector<int32_t> offs = std::vector<int32_t>(kOutlineCapacity, -1);
        int32_t n = -1, state = -1;
    };
    static Result Side(int32_t raft)
    {
        Result r;
        RAFTSIDEFBEAM(raft, r.list.data(), r.offs.data(), r.n, r.state);
        return r;
    }
    OneGroupHost grouping_;
};

TEST_F(RaftSideTest, BeamsOnTheSidesGetTheirEdgeOffsets)
{
    ScopedHost scope(&grouping_);
    Place(3, 1, 2, 1);   // on the left edge
    Place(3, 5, 7, 9);   // inside, on no edge
    Place(3, 3, 20, 9);  // node 20 is not a node
    CIFBEAM.count = 3;
    CIRAFT.raft[0].offset[0][0] = 250;
    const Result r = Side(1);
    EXPECT_EQ(grouping_.seen_sgn, -1);
    EXPECT_EQ(grouping_.seen_nodes, 7);
    EXPECT_EQ(grouping_.seen, (std::vector<int32_t>{1, 1, 2, 2, 5, 7}));
    ASSERT_EQ(r.n, 2);
    EXPECT_EQ(r.list[0], 2);
    EXPECT_EQ(r.list[1], 1);
    EXPECT_EQ(r.offs[0], 0);    // beam 2 lies on no raft edge
    EXPECT_EQ(r.offs[1], 250);
    EXPECT_EQ(r.state, 0);
    EXPECT_EQ(r.list[2], 0);    // cleared for the raft's edges
    EXPECT_EQ(r.list[4], -1);
}

TEST_F(RaftSideTest, BeamsAndBandsMixedOrNone)
{
    ScopedHost scope(&grouping_);
    EXPECT_EQ(Side(1).state, 1);  // nothing collected
    EXPECT_EQ(Side(1).n, 0);
    Place(3, 1, 2, 1);
    Place(5, 5, 6, 9);
    CIFBEAM.count = 1;
    CISLABBAND.count = 1;
    const Result r = Side(1);
    ASSERT_EQ(r.n, 2);
    EXPECT_EQ(r.list[0], -1);  // the band
    EXPECT_EQ(r.list[1], 1);
    EXPECT_EQ(r.state, 2);
    EXPECT_EQ(r.offs[0], -1);  // not written when mixed
}

TEST_F(RaftSideTest, HostAnswersOutsideTheListAreIgnored)
{
    class WildHost : public PlotHost {
    public:
        void SIDEBEAMFIND(const int32_t&, const int32_t&, const float*, const int32_t& nlist, int32_t*,
                          int32_t& ngroups, int32_t* groups) override
        {
            ngroups = 50;  // more groups than the answer holds
            groups[0] = 2 * nlist + 5;
            groups[1] = 0;
            groups[2] = nlist + 1;
        }
    } wild;
    ScopedHost scope(&wild);
    Place(3, 1, 2, 1);
    CIFBEAM.count = 1;
    const Result r = Side(1);
    EXPECT_EQ(r.n, 0);
    EXPECT_EQ(r.state, 1);
}

TEST_F(RaftSideTest, NoRaftGivesAnEmptyList)
{
    const Result r = Side(7);
    EXPECT_EQ(r.n, 0);
    EXPECT_EQ(r.state, 1);
}

}  // namespace
