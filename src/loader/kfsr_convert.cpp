// The component model's part of a model file, handed on in the file's order:
// grid lines, walls and full walls, strip footings by their generation,
// ground beams, ring beams, foundation beams and slab bands, isolated-footing
// parameters, the wall and column tables, column caps, slab-band rafts.
#include "loader/kfsr_convert.h"

#include <bit>
#include <cmath>

#include "host/kf_records.h"
#include "loader/kfsr_versions.h"
#include "model/caps/col_caps.h"
#include "model/caps/forcallc_caps.h"
#include "model/grid/net_list.h"
#include "model/rafts/plash.h"
#include "model/registry/forcallc_net.h"
#include "model/registry/forcallc_registry.h"
#include "model/registry/forcallc_sections.h"
#include "model/registry/kept_arrays.h"
#include "model/sections/tj_wall_width.h"
#include "model/topology/del_unreferenced.h"
#include "model/topology/walls_on_net.h"
#include "model/topology/wall_column_tables.h"
#include "shared/ckfdat.h"
#include "shared/model_ccolwallinepoint.h"
#include "shared/model_cdjlayout.h"
#include "shared/model_cifbeam.h"
#include "shared/model_ciraft.h"
#include "shared/model_cislabband.h"
#include "shared/model_cjan.h"
#include "shared/model_cplash.h"

namespace kfsr {

namespace {

enum Kind : int32_t { kStrip = 1, kWall = 2, kFBeam = 3, kGroundBeam = 4, kSlabBand = 5, kRingBeam = 6, kFullWall = 7 };

// Word K (from 1) of CKFDAT as a real.
float kfdat_real(int k) { return std::bit_cast<float>(CKFDAT.MODELWORDS[k - 1]); }

// Adds the members of KIND; COUNT takes the component model's count.
void add_members(int32_t kind, const std::vector<Placement>& members, int32_t& count)
{
    for (const Placement& p : members) {
        int32_t number = 0;
        ADDHZCOMPONENTDATA(kind, p.node1, p.node2, p.net, p.ecc, p.section, number, count);
    }
}

void set_strip_section(int32_t id, int32_t bwall, const StripSection& s)
{
    SETTJSECDATA(id, bwall, s.type, s.b, s.h, s.h1_wlh, s.b1_wlb, s.bottom, s.ec, s.zj_btop4, s.gj, s.wlzj_hall,
                 s.wlgj_btop6, 0, s.hendl, s.hendr);
}

// The strip footing of grid line L with section S, on the grid line's record.
void add_strip_on_line(int32_t line, int32_t section, int32_t ecc)
{
    int32_t rec[3] = {};
    GETNETDATA(line, rec);
    int32_t number = 0;
    ADDHZCOMPONENTDATA(kStrip, rec[0], rec[1], rec[2], ecc, section, number, CDJLAYOUT.ntj);
}

int32_t line_number(std::size_t k) { return static_cast<int32_t>(k + 1); }

// Block generations 1 and 2: the first grid line of a section gives it the
// width of the wall on that line.
void wall_width_pass(const std::vector<StripPair>& pairs)
{
    for (std::size_t k = 0; k < pairs.size(); ++k) {
        const int32_t s = pairs[k].section;
        if (s <= 0) continue;
        int32_t rec[5] = {};
        float packed = 0.0f, total = 0.0f;
        GETWALLBYNET(line_number(k), rec, packed);
        int32_t i1 = 0, i2 = 0, i3 = 0;
        GETDOUBLEDATA(packed, i1, i2, i3, total);
        if (IGETTJSECBWALL(s) == 0) SetTjSecBWall(s, static_cast<int32_t>(total));
    }
}

void convert_strip_blocks(const Model& m)
{
    for (std::size_t i = 0; i < m.strip_sections.size(); ++i) set_strip_section(line_number(i), 0, m.strip_sections[i]);
    for (std::size_t k = 0; k < m.strip_pairs.size(); ++k) {
        if (m.strip_pairs[k].section != 0) add_strip_on_line(line_number(k), m.strip_pairs[k].section, m.strip_pairs[k].ecc);
    }
    wall_width_pass(m.strip_pairs);
    DELUNREFERENCED(2);
}

// Generation 3: a pair -k names grid line k; it becomes -(k - z), z the lines
// before line k without a footing, so that it names the footing of line k.
std::vector<StripPair> resolve_back_references(const std::vector<StripPair>& pairs)
{
    std::vector<StripPair> out = pairs;
    for (StripPair& p : out) {
        if (p.section >= 0) continue;
        const int64_t k = -static_cast<int64_t>(p.section);  // the lowest section too
        int32_t z = 0;
        for (int32_t j = 1; j < k && j <= static_cast<int32_t>(pairs.size()); ++j) {
            if (pairs[static_cast<std::size_t>(j - 1)].section == 0) ++z;
        }
        p.section = static_cast<int32_t>(z - k);
    }
    return out;
}

void convert_strip_joint(const Model& m)
{
    const std::vector<StripPair> pairs = resolve_back_references(m.strip_pairs);
    CDJLAYOUT.ntj = 0;
    for (std::size_t k = 0; k < pairs.size(); ++k) {
        if (pairs[k].section != 0) add_strip_on_line(line_number(k), pairs[k].section, pairs[k].ecc);
    }
    for (std::size_t k = 0; k < pairs.size(); ++k) {
        const int32_t s = pairs[k].section;
        if (s <= 0 || s > static_cast<int32_t>(m.strip_sections.size())) continue;
        int32_t bwall = 0, la = 0, lb = 0;
        COUNTWIDTHWALLSONNET(line_number(k), bwall, la, lb);
        set_strip_section(s, bwall, m.strip_sections[static_cast<std::size_t>(s - 1)]);
    }
}

void convert_strip_records(const Model& m)
{
    for (std::size_t i = 0; i < m.strip_sections.size(); ++i) {
        const StripSection& s = m.strip_sections[i];
        const int32_t id = line_number(i);
        SETTJSECDATA(id, s.bwall, s.type, s.b, s.h, s.h1_wlh, s.b1_wlb, s.bottom, s.ec, s.zj_btop4, s.gj,
                     s.wlzj_hall, s.wlgj_btop6, 0, s.hendl, s.hendr);
        if (s.has_flag) SetTjSecFlag(id, s.flag);
    }
    add_members(kStrip, m.strip_footings, CDJLAYOUT.ntj);
}

void convert_plan(const Model& m)
{
    TRANSJANDATA(CJAN.arc, CJAN.index, &CXY_RV_FDT.xy[0].x);
    DELALLNETDATA();
    for (const auto& line : m.grid_lines) ADDNETDATA(line.data());
}

void convert_walls(const Model& m)
{
    for (std::size_t i = 0; i < m.wall_thickness.size(); ++i) SETWALSECDATA(line_number(i), m.wall_thickness[i]);
    add_members(kWall, m.walls, CRVGJBZ.wall_count);
    for (std::size_t i = 0; i < m.full_wall_thickness.size(); ++i) {
        SETFWALSECDATA(line_number(i), m.full_wall_thickness[i]);
    }
    add_members(kFullWall, m.full_walls, CFULLWALL.placed);
}

void convert_strip_footings(const Model& m)
{
    switch (m.strip_generation) {
    case StripGeneration::Block13:
    case StripGeneration::Block11: convert_strip_blocks(m); break;
    case StripGeneration::Joint: convert_strip_joint(m); break;
    case StripGeneration::Records: convert_strip_records(m); break;
    }
}

void convert_beams(const Model& m)
{
    for (std::size_t i = 0; i < m.ground_beam_sections.size(); ++i) {
        const BeamSection& s = m.ground_beam_sections[i];
        SETLBEAMDATA(line_number(i), s.value[0], s.value[1], s.value[2], s.value[3], s.real);
    }
    add_members(kGroundBeam, m.ground_beams, CIDJQL.ground_beams);
    for (std::size_t i = 0; i < m.ring_beam_sections.size(); ++i) {
        const BeamSection& s = m.ring_beam_sections[i];
        SETQBEAMDATA(line_number(i), s.value[0], s.value[1], s.value[2], s.value[3], s.real);
    }
    for (const Placement& p : m.ring_beams) {
        const int32_t rec[5] = {p.section, p.node1, p.node2, p.net, p.ecc};
        AddQBeamData(rec);
    }
    CIDJQL.ring_beams = GetHzCmpntCount(kRingBeam);
    for (std::size_t i = 0; i < m.fbeam_sections.size(); ++i) {
        const FBeamSection& s = m.fbeam_sections[i];
        SETFBEAMDATA(line_number(i), s.value[0], s.value[1], s.value[2], s.value[3], s.value[4], s.real, s.seventh);
    }
    add_members(kFBeam, m.fbeams, CIFBEAM.count);
    for (const Placement& p : m.slab_bands) {
        int32_t number = 0;
        ADDHZCOMPONENTDATA(kSlabBand, p.node1, p.node2, p.net, 0, 1, number, CISLABBAND.count);
    }
}

// The older form carries six reals a node: the first and last words come
// from this file's foundation parameters.
void convert_footing_params(const Model& m)
{
    for (const FootingParams& f : m.footing_params) {
        DjPara p{};
        p.kind = f.kind;
        if (m.footing_params_counted) {
            p.v1 = f.lead;
            for (int k = 0; k < 7; ++k) p.v[k] = f.value[static_cast<std::size_t>(k)];
        } else {
            p.v1 = kfdat_real(1);
            for (int k = 0; k < 6; ++k) p.v[k] = f.value[static_cast<std::size_t>(k)];
            p.v[6] = kfdat_real(8) * 0.001f + kfdat_real(9);
        }
        SETDJCS(f.node, p);
    }
}

// The first column of the structural model standing at NODE, 0 when none.
int32_t column_at(int32_t node)
{
    for (int32_t j = 1; j <= CRVGJBZ.count; ++j) {
        const KfColumn* c = CRVGJBZ.column(j);
        if (c != nullptr && c->node == node) return j;
    }
    return 0;
}

int32_t node_of_column(int32_t column)
{
    const KfColumn* c = CRVGJBZ.column(column);
    return c != nullptr ? c->node : 0;
}

void convert_column_caps(const Model& m)
{
    constexpr float kValueUnset = 1.0e9f;
    for (const auto& t : m.column_cap_types) ADDCAPTYPE(t[0], t[1], t[2], t[3]);
    const int32_t v = m.header.version;
    for (const ColumnCap& cap : m.column_caps) {
        int32_t node = cap.node, column = cap.column;
        if (v < date::kCapsWithColumn) {
            column = column_at(cap.node);
        } else {
            node = node_of_column(cap.column);
        }
        const float value = v <= date::kNames ? kValueUnset : cap.value;
        ADDCOLCAP(node, column, cap.type, value);
    }
}

// The slab bands become raft records after the rafts, so only with the
// rafts taken over.
void convert_slab_bands(const Options& o)
{
    if (!o.selection.place(11)) return;
    const int32_t rafts = CIRAFT.count;
    for (int32_t b = 1; b <= CPLASH.count; ++b) PLASHTORAFT(b, rafts + b);
}

} // namespace

void clear_taken_parts(const Model& m, const Options& o)
{
    const Selection& s = o.selection;
    for (int32_t kind = kStrip; kind <= kFullWall; ++kind) {
        if (s.place(kind)) {
            int32_t count = 0;
            DelHzComponentKind(kind, count);
        }
    }
    if (s.place(8)) theDjParaMap.RemoveAll();
    if (m.has_column_caps) theColCaps.RemoveAll();
}

void convert_components(const Model& m, const Options& o)
{
    convert_plan(m);
    convert_walls(m);
    // The wall and column tables, on every load: made here, from this file's
    // walls, so that the strip footings' wall widths are this file's too.
    COUNTWGWA(CRVGJBZ.count, &CRVGJBZ.columns[0].node, CRVGJBZ.wall_count, CFULLWALL.placed, &CRVGJ.records[0]);
    convert_strip_footings(m);
    convert_beams(m);
    convert_footing_params(m);
    convert_column_caps(m);
    convert_slab_bands(o);
}

} // namespace kfsr
