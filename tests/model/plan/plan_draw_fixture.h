// The raft fixture's plan (nodes, grid-line records, raft records and the
// stand-in host behind a recorder) with the drawing state of the plan
// drawers: view mode, text sizes and the strip-footing kinds of the records.
#pragma once

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "model/rafts/raft_fixture.h"
#include "shared/cdrawstate.h"
#include "shared/model_ctjkindnet.h"

class PlanDrawFixture : public RaftFixture {
protected:
    void SetUp() override
    {
        RaftFixture::SetUp();
        ClearDrawState();
    }
    void TearDown() override
    {
        ClearDrawState();
        RaftFixture::TearDown();
    }
    static void ClearDrawState()
    {
        std::memset(&CDRAWSTATE, 0, sizeof CDRAWSTATE);
        std::memset(&CTJKINDNET, 0, sizeof CTJKINDNET);
    }
    static void View(int32_t mode) { CDRAWSTATE.VIEWMODE = mode; }

    // The calls of one operation.
    std::vector<LoggedCall> Of(const std::string& op) const { return recorder_.of(op); }
    std::vector<std::string> Names() const { return recorder_.names(); }
    // The names of the calls that draw, set the pen or update the view,
    // without the geometry services asked on the way.
    std::vector<std::string> DrawingNames() const
    {
        static const std::set<std::string> drawing{"SETPEN",    "RAFTOUTLINE", "FLUSHITEM", "REGENVIEW",
                                                   "EXTRUDE3D", "BAR3D",       "RAFTSOLID1", "RAFTSOLID2",
                                                   "TEXT",      "HZTEXT",      "KINDTEXTBEGIN", "MSG"};
        std::vector<std::string> out;
        for (const std::string& n : recorder_.names())
            if (drawing.count(n) != 0) out.push_back(n);
        return out;
    }
};
