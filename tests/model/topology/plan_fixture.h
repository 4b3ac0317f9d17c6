// Small foundation plans for the topology and column-cap tests: nodes, grid
// lines with their node lists, walls, strip footings, columns and isolated
// footings, with the stand-in host (behind a recorder) for the geometry.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <initializer_list>

#include "host/kf_records.h"
#include "model/caps/col_caps.h"
#include "model/caps/dj_para_map.h"
#include "model/grid/net_list.h"
#include "model/registry/forcallc_net.h"
#include "model/registry/forcallc_registry.h"
#include "model/registry/forcallc_sections.h"
#include "model/registry/hz_cmpnt.h"
#include "plothost/host_cell.h"
#include "plothost/plothost.h"
#include "shared/model_ccolwallinepoint.h"
#include "shared/model_cdjlayout.h"
#include "shared/model_cjan.h"
#include "shared/model_cs_kcl_stel.h"
#include "support/recording_host.h"

class PlanFixture : public ::testing::Test {
protected:
    PlanFixture() : recorder_(&host_), scope_(&recorder_) {}

    void SetUp() override { Clear(); }
    void TearDown() override { Clear(); }

    static void Clear()
    {
        std::memset(&CXY_RV_FDT, 0, sizeof CXY_RV_FDT);
        std::memset(&CJAN, 0, sizeof CJAN);
        std::memset(&CCOLWALLINEPOINT, 0, sizeof CCOLWALLINEPOINT);
        std::memset(&CDJLAYOUT, 0, sizeof CDJLAYOUT);
        std::memset(&CRVGJBZ, 0, sizeof CRVGJBZ);
        std::memset(&CRVGJ, 0, sizeof CRVGJ);
        std::memset(&CDAIS, 0, sizeof CDAIS);
        std::memset(&CIDAIS, 0, sizeof CIDAIS);
        std::memset(&CS_KCL_STEL, 0, sizeof CS_KCL_STEL);
        DELALLNETDATA();
        theHzCmpnts.RemoveAll();
        theColCaps.RemoveAll();
        theDjParaMap.RemoveAll();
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
    // Grid line g straight through the nodes in order (the node list the
    // stand-in host reads positions from).
    void Line(int32_t g, std::initializer_list<int32_t> nodes) { LineData(g, static_cast<int16_t>(nodes.size()), 0, nodes); }
    // Grid line g an arc about node centre, through the nodes counter-clockwise.
    void Arc(int32_t g, int32_t centre, std::initializer_list<int32_t> nodes = {})
    {
        LineData(g, static_cast<int16_t>(-1 - static_cast<int32_t>(nodes.size())), centre, nodes);
    }
    // Places component of kind on (n1, n2, g); its number.
    static int32_t Place(int32_t kind, int32_t n1, int32_t n2, int32_t g, int32_t section, int32_t ecc = 0)
    {
        int32_t number = 0, count = 0;
        ADDHZCOMPONENTDATA(kind, n1, n2, g, ecc, section, number, count);
        return number;
    }
    // Parametric strip-footing section id of width b and eccentricity ec.
    static void TjSection(int32_t id, int32_t b, int32_t ec = 0)
    {
        SETTJSECDATA(id, 24, 1, b, 300, 0, 0, -1.5f, ec, 0, 0, 0, 0, 0, 0, 0);
    }
    // Member section s: rectangle b x h, or round of diameter b when h = 0.
    static void Section(int32_t s, int16_t b, int16_t h)
    {
        *CRVGJ.record(s) = {h == 0 ? kf::kSectionRound : kf::kSectionRect, b, h, {}};
    }
    // Column j at node on section s, moved by (dx, dy), turned by angle degrees.
    static void Column(int32_t j, int32_t node, int32_t s, int16_t angle = 0, int16_t dx = 0, int16_t dy = 0)
    {
        *CRVGJBZ.column(j) = {static_cast<int16_t>(node), static_cast<int16_t>(s), dx, dy, angle};
        if (CRVGJBZ.count < j) CRVGJBZ.count = j;
    }
    // Footing type k: kind code, steps of sizes a x b.
    static void FootingType(int32_t k, int32_t kind, std::initializer_list<std::pair<int32_t, int32_t>> steps,
                            int32_t top_dx = 0, int32_t top_dy = 0)
    {
        ::FootingType& t = CDJLAYOUT.type[k];
        t = {};
        t.kind = kind;
        int32_t s = 0;
        for (const auto& [a, b] : steps) {
            t.a[s] = a;
            t.b[s] = b;
            t.h[s] = 300;
            ++s;
        }
        t.nsteps = s;
        t.top_dx = top_dx;
        t.top_dy = top_dy;
        if (CDJLAYOUT.ntypes < k) CDJLAYOUT.ntypes = k;
    }
    static void Footing(int32_t node, int32_t type, float dx = 0, float dy = 0, float angle = 0)
    {
        CDJLAYOUT.node[node] = {type, dx, dy, angle};
    }

    PlotHost host_;
    RecordingHost recorder_;
    ScopedHost scope_;

private:
    void LineData(int32_t g, int16_t head, int32_t centre, std::initializer_list<int32_t> nodes)
    {
        CJAN.index[g - 1] = next_arc_;
        CJAN.arc[next_arc_ - 1] = head;
        int32_t m = next_arc_;
        if (head < 0) CJAN.arc[m++] = static_cast<int16_t>(centre);
        for (const int32_t n : nodes) CJAN.arc[m++] = static_cast<int16_t>(n);
        next_arc_ = m + 1;
    }

    int32_t next_arc_ = 1;
};
