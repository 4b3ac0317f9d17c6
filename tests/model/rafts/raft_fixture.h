// Plan nodes, grid-line records, arcs and raft records for the raft-outline
// tests, with the stand-in host (behind a recorder) for the geometry.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <vector>

#include "host/kf_records.h"
#include "model/rafts/raftpoly.h"
#include "model/registry/forcallc_net.h"
#include "model/registry/hz_cmpnt.h"
#include "model/sections/sec_lib.h"
#include "plothost/host_cell.h"
#include "plothost/plothost.h"
#include "shared/model_cifbeam.h"
#include "shared/model_ciraft.h"
#include "shared/model_cislabband.h"
#include "shared/model_cjan.h"
#include "shared/model_cplash.h"
#include "shared/model_craft.h"
#include "support/recording_host.h"

struct OutlinePoints {
    int32_t np = 0;
    std::vector<float> x = std::vector<float>(kOutlineCapacity);
    std::vector<float> y = std::vector<float>(kOutlineCapacity);
    std::vector<float> s = std::vector<float>(kOutlineCapacity);
    std::vector<int32_t> t = std::vector<int32_t>(kOutlineCapacity);
};

class RaftFixture : public ::testing::Test {
protected:
    RaftFixture() : recorder_(&host_), scope_(&recorder_) {}

    void SetUp() override { Clear(); }
    void TearDown() override { Clear(); }

    static void Clear()
    {
        std::memset(&CIRAFT, 0, sizeof CIRAFT);
        std::memset(&CRAFT, 0, sizeof CRAFT);
        std::memset(&CPLASH, 0, sizeof CPLASH);
        std::memset(&CJAN, 0, sizeof CJAN);
        std::memset(&CIFBEAM, 0, sizeof CIFBEAM);
        std::memset(&CXY_RV_FDT, 0, sizeof CXY_RV_FDT);
        std::memset(&CPILE, 0, sizeof CPILE);
        DELALLNETDATA();
        theHzCmpnts.RemoveAll();
    }

    static void Node(int32_t n, float x, float y)
    {
        CXY_RV_FDT.node(n)->x = x;
        CXY_RV_FDT.node(n)->y = y;
        if (CXY_RV_FDT.count < n) CXY_RV_FDT.count = n;
    }
    // Adds grid-line record (i, j, g); its number.
    static int32_t Net(int32_t i, int32_t j, int32_t g)
    {
        const int32_t rec[3] = {i, j, g};
        ADDNETDATA(rec);
        return GETNETNUM();
    }
    // Makes grid line g an arc about node centre.
    void Arc(int32_t g, int32_t centre)
    {
        CJAN.index[g - 1] = next_arc_;
        CJAN.arc[next_arc_ - 1] = -1;
        CJAN.arc[next_arc_] = static_cast<int16_t>(centre);
        next_arc_ += 2;
    }
    // Raft record r on the given grid-line records with mode-1 and mode-2 offsets.
    static void Raft(int32_t r, int32_t section, std::initializer_list<int32_t> records,
                     std::initializer_list<int32_t> offsets1, std::initializer_list<int32_t> offsets2 = {})
    {
        RaftRecord& raft = CIRAFT.raft[r - 1];
        raft.section = section;
        raft.nedges = static_cast<int32_t>(records.size());
        int32_t k = 0;
        for (const int32_t rec : records) raft.edge[k++] = rec;
        k = 0;
        for (const int32_t d : offsets1) raft.offset[k++][0] = d;
        k = 0;
        for (const int32_t d : offsets2) raft.offset[k++][1] = d;
        if (CIRAFT.count < r) CIRAFT.count = r;
    }
    // An 8000 x 6000 rectangle on grid lines 1..4, its edges running clockwise
    // (0,0) -> (0,6000) -> (8000,6000) -> (8000,0), so that positive offsets lie
    // outside.
    void Rectangle(int32_t offset)
    {
        Node(1, 0, 0);
        Node(2, 0, 6000);
        Node(3, 8000, 6000);
        Node(4, 8000, 0);
        Raft(1, 1, {Net(1, 2, 1), Net(2, 3, 2), Net(3, 4, 3), Net(4, 1, 4)}, {offset, offset, offset, offset});
    }

    // The rectangle with offsets 500 as raft 1 on section 1: 800 thick, its
    // bottom at -2.0 m.
    void RaftOnSection()
    {
        Rectangle(500);
        CRAFT.count = 1;
        CRAFT.section[0] = {800.0f, -2.0f, 0, 0.0f, 800.0f};
    }
    // Slab band n: 2000 wide, 1000 long, its top 100 below the raft's, 600
    // thick, margin 100, slope 0.5, centred at (x, y).
    static void Band(int32_t n, float x, float y)
    {
        CPLASH.band[n - 1] = {2000, 1000, 100, 600, 100, 0.5f, x, y, 0.0f};
        if (CPLASH.count < n) CPLASH.count = n;
    }
    // The rectangle with its left side split at node 5 (0, 3000) into two
    // edges on grid line 1 with the given offsets; the other edges 500.
    static void SplitLeftSide(int32_t first, int32_t second)
    {
        Node(1, 0, 0);
        Node(5, 0, 3000);
        Node(2, 0, 6000);
        Node(3, 8000, 6000);
        Node(4, 8000, 0);
        Raft(1, 1, {Net(1, 5, 1), Net(5, 2, 1), Net(2, 3, 2), Net(3, 4, 3), Net(4, 1, 4)},
             {first, second, 500, 500, 500});
    }

    static OutlinePoints Outline(int32_t n, int32_t mode = 1, int32_t rebuild = 1, int32_t sgn = 1)
    {
        OutlinePoints o;
        RAFTPOLY_J(n, mode, o.np, o.x.data(), o.y.data(), o.s.data(), o.t.data(), rebuild, sgn);
        return o;
    }

    PlotHost host_;
    RecordingHost recorder_;
    ScopedHost scope_;
    int32_t next_arc_ = 1;
};

struct Pt {
    float x, y;
};

inline void ExpectPoints(const OutlinePoints& o, const std::vector<Pt>& expected, const char* what)
{
    ASSERT_EQ(o.np, static_cast<int32_t>(expected.size())) << what;
    for (std::size_t k = 0; k < expected.size(); ++k) {
        EXPECT_NEAR(o.x[k], expected[k].x, 0.05) << what << " vertex " << k + 1;
        EXPECT_NEAR(o.y[k], expected[k].y, 0.05) << what << " vertex " << k + 1;
    }
}
