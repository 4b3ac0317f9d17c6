// A plan for the component tests: node coordinates and grid-line arc data
// handed over as the model loader does, components added to the registry,
// node lists set where members meet, and the stand-in host behind a
// recording host for the computed results and the drawing calls.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <vector>

#include "model/registry/forcallc_registry.h"
#include "model/registry/hz_cmpnt.h"
#include "model/registry/kept_arrays.h"
#include "model/registry/node_cmpnt_map.h"
#include "model/sections/sec_lib.h"
#include "plothost/host_cell.h"
#include "plothost/plothost.h"
#include "shared/cdrawstate.h"
#include "support/recording_host.h"

class CmpntTest : public ::testing::Test {
protected:
    static constexpr int kNodes = 40;

    CmpntTest() : xy_(2 * kNodes), arcs_(64), index_(16)
    {
        TRANSJANDATA(arcs_.data(), index_.data(), xy_.data());
    }
    ~CmpntTest() override
    {
        theHzCmpnts.RemoveAll();
        for (CNodeCmpntMap* map : {&theNodeMapTj, &theNodeMapWall, &theNodeMapFBeam, &theNodeMapLBeam,
                                   &theNodeMapSlabBand, &theNodeMapQBeam, &theNodeMapFWall})
            map->Clear();
        TRANSJANDATA(nullptr, nullptr, nullptr);
        SetElvArray1(nullptr, 0);
        SetElvArray2(nullptr, 0);
        SET3DSTATE(0);
        std::memset(&CDRAWSTATE, 0, sizeof CDRAWSTATE);
        ClearRows(theHzSecLib.Walls());
        ClearRows(theHzSecLib.FWalls());
        ClearRows(theHzSecLib.FBeams());
        ClearRows(theHzSecLib.LBeams());
        ClearRows(theHzSecLib.QBeams());
    }

    template <class Table>
    static void ClearRows(Table& table)
    {
        for (int32_t i = 0; i < 10; ++i) table.Clear(i);
        table.ResetCount();
    }

    void Node(int n, float x, float y)
    {
        xy_[static_cast<std::size_t>(2 * (n - 1))] = x;
        xy_[static_cast<std::size_t>(2 * (n - 1) + 1)] = y;
    }
    // Grid line LINE is an arc around node CENTRE.
    void ArcLine(int line, int centre)
    {
        const int k = 2 * line + 1;
        index_[static_cast<std::size_t>(line - 1)] = k;
        arcs_[static_cast<std::size_t>(k - 1)] = -1;
        arcs_[static_cast<std::size_t>(k)] = static_cast<int16_t>(centre);
    }
    int32_t Add(int32_t kind, int32_t n1, int32_t n2, int32_t line, int32_t ecc, int32_t section)
    {
        int32_t number = 0;
        int32_t count = 0;
        ADDHZCOMPONENTDATA(kind, n1, n2, line, ecc, section, number, count);
        return number;
    }
    // The components of a kind at a node, in their order around it.
    static void Around(CNodeCmpntMap& map, int32_t node, std::initializer_list<int32_t> members)
    {
        NodeCmpntList list;
        for (const int32_t m : members) list.members[static_cast<std::size_t>(list.count++)] = m;
        map.Set(node, list);
    }

    PlotHost plot_;
    RecordingHost host_{&plot_};
    ScopedHost scope_{&host_};

private:
    std::vector<float> xy_;
    std::vector<int16_t> arcs_;
    std::vector<int32_t> index_;
};
