// A small foundation plan of free piles and pile caps for the pile drawers:
// one free pile of each shape, a beam and a raft above some of them, and caps
// of several steps with their piles, drawn through the stand-in host behind
// the recorder.
//
//  pile types   1 round, diameter 600; 2 rectangle 400 x 500; 3 outline with
//               arcs 800 x 500 rounded by 100
//  free piles   1 round at (1000, 1000), 20 m, under the raft (bottom -2.0 m)
//               2 rectangle at (3000, 1000), 15.5 m, under beam 1 (-1.5 m)
//               3 arc outline at (20000, 1000), 12 m, under nothing
//               4 no type at (7000, 1000)
//  cap types    1 "CT-1": rectangle, steps 3000 x 2000 x 1000 high and
//                 1500 x 1000 x 500 high, bottom -2.5 m, four round piles at
//                 (+-1000, +-500)
//               2 "CT-2": round, steps 3000, 2000, 1200 across, 800, 600, 400
//                 high, tapered, bottom -3.0 m, three rectangular piles
//               3 "CT-3": type 1 with tapered steps
//  placed caps  1 type 1 at node 20 (10000, 10000), piles 18 m
//               2 type 2 at node 21 (20000, 10000), piles 25 m
//               3 type 3 at node 22 (30000, 10000), turned by 90 degrees,
//                 piles 18 m
//               4 type -1 (the same as cap 1), 5 no type
#pragma once

#include <algorithm>
#include <cstring>
#include <numbers>
#include <set>
#include <string>
#include <vector>

#include "model/outlines/outline_fixture.h"
#include "shared/cdrawstate.h"

class PileFixture : public OutlineFixture {
protected:
    void SetUp() override
    {
        OutlineFixture::SetUp();
        std::memset(&CDRAWSTATE, 0, sizeof CDRAWSTATE);
        CDRAWSTATE.VIEWMODE = 2;
        CDRAWSTATE.TXHEIGHT = 3.0f;
        CDRAWSTATE.TXWIDTH = 2.0f;
        CDRAWSTATE.TXSCALE = 100.0f;  // texts 600 and 400
        RaftOnSection();
        Node(10, 2000, 1000);
        Node(11, 4000, 1000);
        BeamSection(1, 600, 400, -1.5f);
        Beam(10, 11, 5, 0, 1);

        PileType(1, 3, 600);
        PileType(2, 1, 400, 500);
        PileType(3, 7, 800, 500, 100);
        Pile(1, 1, 1000, 1000, 0, 20.0f);
        Pile(2, 2, 3000, 1000, 0, 15.5f);
        Pile(3, 3, 20000, 1000, 0, 12.0f);
        Pile(4, 0, 7000, 1000, 0, 10.0f);

        KfCapType& rect = CapType(1);
        rect.shape = 2;
        rect.subtype = 10;  // last digit 0: upright steps
        rect.step_count = 2;
        rect.bottom_level_m = -2.5f;
        rect.step_height = {1000, 500, 0};
        RectStep(rect, 1, 3000, 2000);
        RectStep(rect, 2, 1500, 1000);
        CapPile(rect, 1, 1, -1000, -500);
        CapPile(rect, 2, 1, 1000, -500);
        CapPile(rect, 3, 1, 1000, 500);
        CapPile(rect, 4, 1, -1000, 500);
        CapName(1, "CT-1");
        CapType(3) = rect;
        CapType(3).subtype = 1;
        CapName(3, "CT-3");

        KfCapType& round = CapType(2);
        round.shape = 0;
        round.subtype = 1;
        round.step_count = 3;
        round.bottom_level_m = -3.0f;
        round.step_height = {800, 600, 400};
        round.set_round_diameter(1, 3000);
        round.set_round_diameter(2, 2000);
        round.set_round_diameter(3, 1200);
        CapPile(round, 1, 2, 0, 800);
        CapPile(round, 2, 2, -693, -400);
        CapPile(round, 3, 2, 693, -400);
        CapName(2, "CT-2");

        Node(20, 10000, 10000);
        Node(21, 20000, 10000);
        Node(22, 30000, 10000);
        Node(23, 40000, 10000);
        PlacedCap(1, 1, 20, 0, 0, 0, 18.0f);
        PlacedCap(2, 2, 21, 0, 0, 0, 25.0f);
        PlacedCap(3, 3, 22, 0, 0, std::numbers::pi_v<float> / 2, 18.0f);
        PlacedCap(4, -1, 23);
        PlacedCap(5, 0, 23);
        recorder_.clear();
    }
    void TearDown() override
    {
        std::memset(&CDRAWSTATE, 0, sizeof CDRAWSTATE);
        std::memset(&LTR_KFRVSGT_PARA, 0, sizeof LTR_KFRVSGT_PARA);
        OutlineFixture::TearDown();
    }

    // The drawing calls in order, without the geometry the level search asks.
    std::vector<LoggedCall> Drawing() const
    {
        static const std::set<std::string> drawing{"SETPEN", "ARCPOLY", "PILEARC", "TEXT",    "CIRCLE",
                                                   "POLYLINE", "LINE",  "CONE3D",  "SWEEP3D", "POLY3D",
                                                   "FLUSHITEM", "REGENVIEW", "LENTRIM", "MAXVAL", "MINVAL"};
        std::vector<LoggedCall> out;
        std::copy_if(recorder_.calls.begin(), recorder_.calls.end(), std::back_inserter(out),
                     [](const LoggedCall& c) { return drawing.contains(c.op); });
        return out;
    }
    static std::vector<std::string> Names(const std::vector<LoggedCall>& calls)
    {
        std::vector<std::string> out;
        for (const LoggedCall& c : calls) out.push_back(c.op);
        return out;
    }
};

// PH_SETPEN's five arguments.
inline void ExpectPen(const LoggedCall& c, int layer, int colour, int tag, int ltype = 1)
{
    ASSERT_EQ(c.op, "SETPEN");
    EXPECT_EQ(c.i(0), layer);
    EXPECT_EQ(c.i(1), ltype);
    EXPECT_EQ(c.i(2), 1);
    EXPECT_EQ(c.i(3), colour);
    EXPECT_EQ(c.i(4), tag);
}

inline void ExpectValues(const std::vector<double>& got, const std::vector<double>& want, const char* what)
{
    ASSERT_EQ(got.size(), want.size()) << what;
    for (std::size_t k = 0; k < want.size(); ++k) EXPECT_NEAR(got[k], want[k], 0.05) << what << " " << k + 1;
}
