#include "sample_project_model.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <iterator>

#include "loads/com_coef.h"

namespace kfsr_test {

namespace {

Placement member(int32_t section, int32_t n1, int32_t n2, int32_t net, int32_t ecc) { return {section, n1, n2, net, ecc}; }

// Nodes, columns, column sections and piles as project.json gives them.
void plan(KfsrSpec& m)
{
    m.nodes = {{0, 0},    {8000, 0},    {16000, 0}, {0, 8000},     {8000, 8000},
               {16000, 8000}, {24000, 0}, {24000, 8000}, {0, 16000}, {8000, 16000}};
    m.column_pairs = {{500, 500}, {600, 400}, {500, 500}};
    m.column_sections = {{kf::kSectionRect, 500, 500, {}}, {kf::kSectionRect, 600, 400, {}},
                         {kf::kSectionRound, 500, 500, {}}};
    m.columns = {{1, 1, 0, 0, 0},    {2, 1, 0, 0, 0}, {3, 2, 0, 0, 0},  {4, 3, 0, 0, 0}, {5, 1, 0, 0, 0},
                 {6, 1, 100, -100, 30}, {7, 1, 0, 0, 0}, {8, 2, 0, 0, 90}, {9, 2, 0, 0, 0}, {10, 1, 0, 0, 0}};
    m.column_values.assign(m.columns.size(), 0);
    m.pile_types = {{600, 0, 0.0f, 200, {0, 0, 0, 0}}, {400, 400, 0.0f, 1, {0, 0, 0, 0}}};
    m.pile_type_names = {"灌注桩", "预制方桩"};
    m.piles = {{34000, 6000, 1, 0.0f, 18.0f},
               {30000, 0, 2, 0.0f, 12.0f},
               {31500, 0, 2, 0.0f, 12.0f},
               {30000, 1500, 2, 0.7853982f, 12.0f}};
}

StripSection Section(int32_t bwall, int32_t type, int32_t b, int32_t h, float bottom)
{
    StripSection s{};
    s.bwall = bwall, s.type = type, s.b = b, s.h = h, s.bottom = bottom;
    s.has_flag = true;
    return s;
}

// The strip footings of the sample, for its section details.
void AddStripFootings(KfsrSpec& m)
{
    // Brick steps only: wall 240, 840 wide, brick code 6060.
    StripSection brick = Section(24, 6, 840, 150, -1.3f);
    brick.b1_wlb = 6060;
    // Rubble: wall 370, 1000 wide, 600 high, steps 200 wide and 300 high, top 500.
    StripSection rubble = Section(37, 5, 1000, 600, -1.5f);
    rubble.b1_wlb = 200, rubble.h1_wlh = 300, rubble.zj_btop4 = 500;
    // Plain concrete base 300 with brick steps, ratio 1.5, deep enough for
    // its wall to be cut.
    StripSection plain = Section(24, 2, 1000, 300, -2.6f);
    plain.b1_wlb = 6060, plain.zj_btop4 = 1500;
    // Reinforced: wall 370 on one brick step, slab 400, edges 250, bars 12
    // at 150 and 8 at 250.
    StripSection rc = Section(37, 3, 1600, 400, -1.5f);
    rc.zj_btop4 = 212150, rc.gj = 208250, rc.hendl = 250, rc.hendr = 250, rc.flag = 1;
    m.strip_sections = {brick, rubble, plain, rc};
    m.strip_footings = {{1, 1, 2, 1, 0}, {2, 2, 3, 2, 0}, {3, 1, 4, 3, 0}, {4, 4, 5, 4, 0}};
    m.strip_names = {"TJ-1", "TJ-2", "TJ-3", "TJ-4"};
    // Ring beams on the reinforced footing's wall: 240 x 240 at -0.060 and
    // 370 x 300 at -0.600.
    m.ring_sections = {{{240, 240, 204012, 206200}, -0.06f}, {{370, 300, 206014, 208150}, -0.6f}};
    m.ring_beams = {{1, 4, 5, 4, 0}, {2, 4, 5, 4, 0}};
}

// Grid lines 1 to 6 carry the loads and the strip footings; the walls of
// the brick and the rubble footings stand on lines 1 and 2 (packed widths 24
// and 37: 240 and 370 mm); a foundation beam on line 9, a ground beam on
// line 10.
void members(KfsrSpec& m)
{
    m.grid_lines = {{1, 2, 1}, {2, 3, 1}, {1, 4, 2}, {4, 5, 2},  {5, 6, 2},
                    {2, 5, 3}, {3, 7, 4}, {6, 8, 5}, {9, 10, 6}, {7, 8, 7}};
    m.line_index.assign(m.grid_lines.size(), 0);
    m.wall_thickness = {24, 37};
    m.walls = {member(1, 1, 2, 1, 0), member(2, 2, 3, 2, 0)};
    AddStripFootings(m);
    m.fbeam_sections = {{{500, 1000, 300, 200, 400}, -2.0f, 0}};
    m.fbeams = {member(1, 9, 10, 9, 0)};
    m.ground_sections = {{{300, 600, 4, 8}, -1.2f}};
    m.ground_beams = {member(1, 7, 8, 10, 0)};
    // A raft under nodes 4, 5, 10 and 9.
    m.raft_sections = {{400, -1.5f, 1, 0, 300}};
    RaftSpec raft;
    raft.section = 1;
    raft.vertices = {{9, 0, 0}, {10, 0, 0}, {5, 0, 0}, {4, 0, 0}};
    m.rafts = {raft};
    // Column caps under columns 1 and 5, of cap type 0 (the store counts its
    // types from 0): 800 x 800, straight for 200 and tapering to the column
    // up to 400; their levels still to be found (above 10000), so that they
    // stand on the foundation at their nodes.
    m.column_cap_types = {{800, 800, 400, 200}};
    m.column_caps = {{1, 1, 0, 1.0e7f}, {5, 5, 0, 1.0e7f}};
}

// The loads the load import reads: HOV and DUNRA dead and live loads at
// nodes 1 to 6 (kN, kN m), a DUNRA seismic load, an additional dead load at
// node 1, line loads on lines 1 and 4, the default coefficients; the
// foundation parameters within their ranges; the geology of project.json.
void loads_and_project(KfsrSpec& m)
{
    float coefficients[CComCoef::kWords];
    CComCoef{}.Get(coefficients);
    std::copy(std::begin(coefficients), std::end(coefficients), m.coefficients.begin());
    for (int32_t n = 1; n <= 6; ++n) {
        const float base = 100.0f * static_cast<float>(n);
        m.node_loads.push_back({n, 401, {base, 5, -3, 2, 1}});
        m.node_loads.push_back({n, 402, {base / 4, 0, 0, 0, 0}});
        m.node_loads.push_back({n, 601, {base + 20, 6, -4, 3, 2}});
        m.node_loads.push_back({n, 602, {base / 5, 0, 0, 0, 0}});
        m.node_loads.push_back({n, 605, {10, 2, 1, 15, 0}});
    }
    m.node_loads.push_back({1, 101, {50, 0, 0, 0, 0}});
    m.line_loads = {{1, 401, {12, 0, 0}}, {4, 601, {8, 4, 0}}};
    m.params.assign(100, 0);
    m.params[49] = std::bit_cast<int32_t>(1.0f);
    m.params[53] = 1;
    m.geology.LOADED = 1;
    std::memset(m.geology.DZNAME, ' ', sizeof m.geology.DZNAME);
    std::memcpy(m.geology.DZNAME, "site.dz", 7);
    const std::size_t nodes = m.nodes.size(), lines = m.grid_lines.size();
    m.node_kinds.assign(nodes, 0);
    m.column_flags.assign(nodes, 0);
    m.line_kinds.assign(lines, 0);
    m.line_values.assign(lines, {});
    m.line_params.assign(lines, 0.0f);
}

// What the plan drawing needs beyond the members above, so that it shows
// one of every kind drawn there:
// - the raft under nodes 4, 5, 10 and 9 as the closed chain of grid-line
//   records a raft is stored as: records 4 (4-5), 11 (5-10, new, on grid
//   line 8), 9 (9-10) and 12 (9-4, new, on grid line 9), each edge 500
//   outside its grid line (an offset lies to the left of its record's
//   direction: outside for record 9, inside for the other three, so they
//   take -500);
// - the walls' thicknesses in millimetres, as the section library keeps
//   them (240 and 370; the strip footings under them give theirs as the
//   packed widths 24 and 37, in units of 10 mm);
// - a full wall 300 thick on record 6 (node 2 to node 5) and a slab band on
//   record 5 (node 5 to node 6);
// - the strip-footing kinds of the records the footings lie on: brick,
//   rubble, plain concrete, reinforced concrete;
// - a slab band of 2000 x 2000 in the middle of the raft, 1000 thick with
//   its top level with the raft's, which the loader makes a sub-raft of the
//   raft: its bottom at -1.5 + (400 - 1000) / 1000 = -2.1 m, 600 below the
//   raft's, so that it is sunk;
// - an isolated footing J-1 under column 6 (node 6), stepped, 2000 x 2000
//   and 1200 x 1200, 300 high each, its underside at -1.5 m;
// - a pile cap CT-1 under column 7 (node 7), 2000 x 1000 and 800 high, its
//   underside at -2.0 m, on two square piles 400 x 400 of 12 m, 1200 apart.
void AddPlanKinds(KfsrSpec& m)
{
    FootingType footing{};
    footing.kind = 2, footing.nsteps = 2, footing.base = -1.5f;
    footing.a[0] = footing.b[0] = 2000, footing.a[1] = footing.b[1] = 1200;
    footing.h[0] = footing.h[1] = 300;
    m.footing_kinds = {footing};
    m.node_footings.assign(m.nodes.size(), {});
    m.node_footings[5] = {1, 0, 0, 0};
    m.kind_values = {0};
    m.footing_names = {"J-1"};
    CapTypeSpec cap;
    cap.shape = 2, cap.bottom = -2.0f, cap.heights = {800};
    cap.rows = {{2, -600, 0, 0}, {2, 600, 0, 0}};
    cap.corners = {{{-1000, -500}, {1000, -500}, {1000, 500}, {-1000, 500}}};
    cap.name = "CT-1", cap.bar_x = "B12@150", cap.bar_y = "B12@150";
    m.cap_types = {cap};
    m.caps = {{7, 1, 0, 0, 0, 12.0f}};

    m.grid_lines.push_back({5, 10, 8});
    m.grid_lines.push_back({9, 4, 9});
    const std::size_t lines = m.grid_lines.size();
    m.line_index.resize(lines, 0);
    m.line_kinds.resize(lines, 0);
    m.line_values.resize(lines, {});
    m.line_params.resize(lines, 0.0f);
    // Clockwise from node 4: 4 -> 9 -> 10 -> 5 -> 4.
    m.rafts[0].vertices = {{12, -500, -500}, {9, 500, 500}, {11, -500, -500}, {4, -500, -500}};
    m.wall_thickness = {240, 370};
    m.full_wall_thickness = {300};
    m.full_walls = {member(1, 2, 5, 6, 0)};
    m.slab_band_members = {member(1, 5, 6, 5, 0)};
    m.line_kinds[0] = 6;
    m.line_kinds[1] = 5;
    m.line_kinds[2] = 2;
    m.line_kinds[3] = 3;
    m.slab_bands = {{2000, 2000, 0, 1000, 300, 1.0f, 4000, 12000, 0}};
}

} // namespace

KfsrSpec sample_project_model()
{
    KfsrSpec m;
    m.version = 20080306;
    m.form = form_at(m.version, 0);
    m.form.polygons = false;
    plan(m);
    members(m);
    loads_and_project(m);
    AddPlanKinds(m);
    return m;
}

} // namespace kfsr_test
