// A small foundation plan for the plan drawers: the topology fixture's nodes,
// columns and footings, with the drawing state, the kinds at the nodes and
// the base-level record cleared around each test.
#pragma once

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "model/topology/plan_fixture.h"
#include "shared/cdrawstate.h"
#include "shared/model_cdjkind.h"
#include "shared/model_celvb.h"

class PlanDrawFixture : public PlanFixture {
protected:
    void SetUp() override
    {
        PlanFixture::SetUp();
        ClearDrawState();
        CDRAWSTATE.VIEWMODE = 2;
        CDRAWSTATE.TXSCALE = 100.0f;
        CDRAWSTATE.TXHEIGHT = 3.0f;
        CDRAWSTATE.TXWIDTH = 2.0f;
    }
    void TearDown() override
    {
        ClearDrawState();
        PlanFixture::TearDown();
    }
    static void ClearDrawState()
    {
        std::memset(&CDRAWSTATE, 0, sizeof CDRAWSTATE);
        std::memset(&CDJKIND, 0, sizeof CDJKIND);
        std::memset(&CELVB, 0, sizeof CELVB);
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

    // The operation names logged, leaving out the ones that only compute.
    std::vector<std::string> Drawn() const
    {
        static const std::set<std::string> computing{"COLOUTLINE", "MEMBERPOLY", "COLUMNPOS", "MAXVAL",
                                                     "MINVAL",     "LENTRIM",    "INT2STR",   "RECTCORNERS"};
        std::vector<std::string> out;
        for (const LoggedCall& c : recorder_.calls)
            if (!computing.contains(c.op)) out.push_back(c.op);
        return out;
    }
    std::vector<LoggedCall> Of(const std::string& op) const { return recorder_.of(op); }
    // The colours of the pens set, in order.
    std::vector<long long> PenColours() const
    {
        std::vector<long long> out;
        for (const LoggedCall& c : recorder_.of("SETPEN")) out.push_back(c.i(3));
        return out;
    }
};
