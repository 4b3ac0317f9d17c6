// The plan drawers' fixture: a plan (the topology fixture's nodes, columns
// and footings, or the raft fixture's grid-line and raft records) with the
// stand-in host behind a recorder, and the drawing state, the kinds at the
// nodes and of the grid-line records and the base-level record cleared
// around each test.
#pragma once

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "model/rafts/raft_fixture.h"
#include "model/topology/plan_fixture.h"
#include "shared/cdrawstate.h"
#include "shared/model_cdjkind.h"
#include "shared/model_celvb.h"
#include "shared/model_ctjkindnet.h"

template <class Plan>
class PlanDrawOn : public Plan {
protected:
    void SetUp() override
    {
        Plan::SetUp();
        ClearDrawState();
    }
    void TearDown() override
    {
        ClearDrawState();
        Plan::TearDown();
    }
    static void ClearDrawState()
    {
        std::memset(&CDRAWSTATE, 0, sizeof CDRAWSTATE);
        std::memset(&CDJKIND, 0, sizeof CDJKIND);
        std::memset(&CELVB, 0, sizeof CELVB);
        std::memset(&CTJKINDNET, 0, sizeof CTJKINDNET);
    }
    static void View(int32_t mode) { CDRAWSTATE.VIEWMODE = mode; }

    // The calls of one operation.
    std::vector<LoggedCall> Of(const std::string& op) const { return this->recorder_.of(op); }
    std::vector<std::string> Names() const { return this->recorder_.names(); }
    // The operation names logged, leaving out the ones that only compute.
    std::vector<std::string> Drawn() const
    {
        static const std::set<std::string> computing{"COLOUTLINE", "MEMBERPOLY", "COLUMNPOS", "MAXVAL",
                                                     "MINVAL",     "LENTRIM",    "INT2STR",   "RECTCORNERS"};
        std::vector<std::string> out;
        for (const std::string& n : this->recorder_.names())
            if (!computing.contains(n)) out.push_back(n);
        return out;
    }
    // The names of the calls that draw, set the pen or update the view,
    // without the geometry services asked on the way.
    std::vector<std::string> DrawingNames() const
    {
        static const std::set<std::string> drawing{"SETPEN",    "RAFTOUTLINE", "FLUSHITEM", "REGENVIEW",
                                                   "EXTRUDE3D", "BAR3D",       "RAFTSOLID1", "RAFTSOLID2",
                                                   "TEXT",      "HZTEXT",      "KINDTEXTBEGIN", "MSG"};
        std::vector<std::string> out;
        for (const std::string& n : this->recorder_.names())
            if (drawing.contains(n)) out.push_back(n);
        return out;
    }
    // The colours of the pens set, in order.
    std::vector<long long> PenColours() const
    {
        std::vector<long long> out;
        for (const LoggedCall& c : this->recorder_.of("SETPEN")) out.push_back(c.i(3));
        return out;
    }
};

// The rafts' plan.
using RaftDrawFixture = PlanDrawOn<RaftFixture>;

// The columns' and footings' plan, drawn in plan with texts 300 high and 200
// wide.
class PlanDrawFixture : public PlanDrawOn<PlanFixture> {
protected:
    void SetUp() override
    {
        PlanDrawOn<PlanFixture>::SetUp();
        View(2);
        CDRAWSTATE.TXSCALE = 100.0f;
        CDRAWSTATE.TXHEIGHT = 3.0f;
        CDRAWSTATE.TXWIDTH = 2.0f;
    }

    // Section s with its width in the size table as well.
    static void SizedSection(int32_t s, int16_t b, int16_t h)
    {
        Section(s, b, h);
        *CRVGJ.size(s) = {static_cast<float>(b), static_cast<float>(h)};
    }
    // Column j's 8-byte name field as given (NUL bytes included).
    static void ColumnName(int32_t j, const char* bytes, std::size_t n)
    {
        CRVGJBZ.name(j)->fill(' ');
        std::memcpy(CRVGJBZ.name(j)->data(), bytes, n);
    }
    // Base levels as CBELV leaves them for the columns alone.
    static void ColumnBases(const std::vector<float>& levels)
    {
        CELVB.first_column = 1;
        CELVB.first_wall = static_cast<int32_t>(levels.size()) + 1;
        for (std::size_t k = 0; k < levels.size(); ++k) CELVB.level[k] = levels[k];
    }
};
