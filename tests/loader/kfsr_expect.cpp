/*
 * Compares what a load left in the global records and in a kfsr::Model with the KfsrSpec that the
 * file was written from. clear_model_records sets the records back before a load, and the two
 * expect functions run after it and change nothing. Counts, floats and names are compared by
 * value, while plain structures go through same_bytes as raw memory. The checks are EXPECT macros,
 * so one run reports all differences instead of stopping at the first.
 */
#include "kfsr_expect.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstring>
#include <string>
#include <string_view>

#include "loader/kfsr_records.h"

namespace kfsr_test {

namespace {

// Takes n bytes as they stand, with no search for a terminator, so the blanks or zero bytes that
// fill a fixed-width text are compared too.
std::string field(const char* p, std::size_t n) { return std::string(p, n); }
// Appends n blanks before cutting, so the result has exactly n characters for any s: "ZH" at 20
// gives ZH and 18 blanks, and a longer text loses its tail.
std::string padded(const std::string& s, std::size_t n) { return (s + std::string(n, ' ')).substr(0, n); }

// Compares the memory of two objects of one type, so floats must agree bit for bit: a NaN equals
// the same NaN, but 0.0 and -0.0 differ. Padding bytes, if T has them, count as well.
template <class T>
bool same_bytes(const T& a, const T& b) { return std::memcmp(&a, &b, sizeof(T)) == 0; }

// The table holds names of 20 bytes laid end to end, name k + 1 at byte 20 * k. n may be larger
// than the list; the names past its end must then be blank, which is how a form without names is
// checked.
void expect_names(const char* table, const std::vector<std::string>& names, int32_t n, const char* what)
{
    for (int32_t k = 0; k < n; ++k) {
        const std::string want = padded(k < static_cast<int32_t>(names.size()) ? names[static_cast<std::size_t>(k)] : "", 20);
        EXPECT_EQ(field(table + 20 * k, 20), want) << what << " " << k + 1;
    }
}

} // namespace

// Checks such as the one on type_value expect 0 where the form stores nothing, so values left by
// an earlier load would fail them. CKFDAT is zeroed on its own after the commit.
void clear_model_records()
{
    kfsr::StagedRecords& empty = kfsr::scratch_records();
    empty.stage(empty.records());
    empty.commit();
    std::memset(&CKFDAT, 0, sizeof CKFDAT);
}

// The loops run over the spec's vectors and the totals are compared apart from them, so a spec
// whose count differs from its vector's length shows up in the count checks alone.
void expect_records_hold(const KfsrSpec& m)
{
    const Form& f = m.form;
    // Counts.
    EXPECT_EQ(CXY_RV_FDT.count, m.count(1));
    // Items 2, 3, 6 and 17 are plain values of the spec; the neighbouring items go through
    // count().
    EXPECT_EQ(CXY_RV_FDT.carried[0], m.item2);
    EXPECT_EQ(CXY_RV_FDT.carried[1], m.item3);
    EXPECT_EQ(CJAN.narc, m.count(4));
    EXPECT_EQ(CJAN.nindex, m.count(5));
    EXPECT_EQ(CJAN.item6, m.item6);
    EXPECT_EQ(CJAN.nrecords, m.count(7));
    EXPECT_EQ(CRVGJ.count, m.count(8));
    EXPECT_EQ(CRVGJBZ.count, m.count(9));
    EXPECT_EQ(CRVGJ.wall_thickness_count, m.count(10));
    EXPECT_EQ(CRVGJBZ.wall_count, m.count(11));
    EXPECT_EQ(CFULLWALL.thickness_count, m.count(12));
    EXPECT_EQ(CFULLWALL.placed, m.count(13));
    EXPECT_EQ(CS_KCL_STEL.count, m.count(14));
    EXPECT_EQ(CDJLAYOUT.ntypes, m.count(16));
    EXPECT_EQ(CDJLAYOUT.item17, m.item17);
    EXPECT_EQ(CDJLAYOUT.ntjsec, m.count(18));
    // The strip footings placed are counted by the component model: in the
    // block forms one for each grid line whose pair names a section.
    const auto pairs_placed = std::count_if(m.strip_pairs.begin(), m.strip_pairs.end(),
                                            [](const StripPair& p) { return p.section != 0; });
    // Pairs naming sections 1, 0 and 2, for example, give two placed strips. With generation 4 the
    // number comes from item 19 instead.
    EXPECT_EQ(CDJLAYOUT.ntj, f.strip_generation == 4 ? m.count(19) : pairs_placed);
    EXPECT_EQ(CDLQL.ground_beam_kinds, m.count(20));
    EXPECT_EQ(CIDJQL.ground_beams, m.count(21));
    EXPECT_EQ(CDLQL.ring_beam_kinds, m.count(22));
    EXPECT_EQ(CIDJQL.ring_beams, m.count(23));
    EXPECT_EQ(CFBEAM.count, m.count(24));
    EXPECT_EQ(CIFBEAM.count, m.count(25));
    EXPECT_EQ(CISLABBAND.count, m.count(26));
    EXPECT_EQ(CTYPEPILE.count, m.count(27));
    EXPECT_EQ(CPILE.count, m.count(28));
    EXPECT_EQ(CDAIS.count, m.count(29));
    EXPECT_EQ(CIDAIS.count, m.count(30));
    EXPECT_EQ(CRAFT.count, m.count(31));
    EXPECT_EQ(CIRAFT.count, m.count(32));

    // Nodes, arcs, the per-line table.
    for (std::size_t k = 0; k < m.nodes.size(); ++k) {
        EXPECT_EQ(CXY_RV_FDT.xy[k].x, m.nodes[k].x) << k;
        EXPECT_EQ(CXY_RV_FDT.xy[k].y, m.nodes[k].y) << k;
    }
    for (std::size_t k = 0; k < m.arcs.size(); ++k) EXPECT_EQ(CJAN.arc[k], m.arcs[k]) << k;
    for (std::size_t k = 0; k < m.line_index.size(); ++k) EXPECT_EQ(CJAN.index[k], m.line_index[k]) << k;
    // The structural model.
    for (std::size_t k = 0; k < m.column_pairs.size(); ++k) {
        // One index reads both column_pairs and column_sections, so the spec needs a section
        // record for each pair.
        EXPECT_EQ(CRVGJ.sizes[k].width, m.column_pairs[k].width);
        EXPECT_EQ(CRVGJ.sizes[k].height, m.column_pairs[k].height);
        EXPECT_TRUE(same_bytes(CRVGJ.records[k], m.column_sections[k])) << "section " << k + 1;
    }
    for (std::size_t k = 0; k < m.columns.size(); ++k) {
        EXPECT_TRUE(same_bytes(CRVGJBZ.columns[k], m.columns[k])) << "column " << k + 1;
        EXPECT_EQ(CS_KCL_STEL.value[k], m.column_values[k]) << k;
    }
    for (std::size_t k = 0; k < m.kcl.size(); ++k) EXPECT_EQ(std::memcmp(CS_KCL_STEL.entry[k], m.kcl[k].data(), 32), 0);
    // Footings.
    for (std::size_t k = 0; k < m.footing_kinds.size(); ++k) {
        // The footing kind table is indexed by the kind's number from 1, while type_value beside
        // it starts at 0: kind 1 is type[1] with type_value[0].
        EXPECT_TRUE(same_bytes(CDJLAYOUT.type[k + 1], m.footing_kinds[k])) << "kind " << k + 1;
        EXPECT_EQ(CDJLAYOUT.type_value[k], f.kind_values ? m.kind_values[k] : 0);
    }
    for (std::size_t k = 0; k < m.node_footings.size(); ++k) {
        // Node footings are also indexed from 1, so the first node's entry is node[1].
        EXPECT_TRUE(same_bytes(CDJLAYOUT.node[k + 1], m.node_footings[k])) << "node " << k + 1;
    }
    for (std::size_t k = 0; k < m.node_kinds.size(); ++k) EXPECT_EQ(CDJKIND.kind[k], m.node_kinds[k]);
    for (std::size_t k = 0; k < m.line_kinds.size(); ++k) EXPECT_EQ(CTJKINDNET.kind[k], m.line_kinds[k]);
    // Piles.
    for (std::size_t k = 0; k < m.pile_types.size(); ++k) EXPECT_TRUE(same_bytes(CTYPEPILE.types[k], m.pile_types[k]));
    for (std::size_t k = 0; k < m.piles.size(); ++k) {
        const PileSpec& p = m.piles[k];
        EXPECT_EQ(CPILE.piles[k].type, p.type);
        EXPECT_EQ(CPILE.piles[k].x, p.x);
        EXPECT_EQ(CPILE.piles[k].y, p.y);
        EXPECT_EQ(CPILE.piles[k].angle, p.angle);
        // The length is kept outside the pile record, in an array that runs parallel to it under
        // the same index.
        EXPECT_EQ(CPILE.length_m[k], p.length);
    }
    // Pile caps.
    for (std::size_t t = 0; t < m.cap_types.size(); ++t) {
        SCOPED_TRACE("cap type " + std::to_string(t + 1));
        const CapTypeSpec& c = m.cap_types[t];
        const KfCapType& r = CDAIS.types[t];
        EXPECT_EQ(r.shape, c.shape);
        EXPECT_EQ(r.subtype, c.subtype);
        // The spec stores no step or pile count of its own; both follow from the lengths of
        // heights and rows.
        EXPECT_EQ(r.step_count, static_cast<int32_t>(c.heights.size()));
        EXPECT_EQ(r.bottom_level_m, c.bottom);
        EXPECT_EQ(r.pile_count, static_cast<int32_t>(c.rows.size()));
        for (std::size_t s = 0; s < c.heights.size(); ++s) EXPECT_EQ(r.step_height[s], c.heights[s]);
        for (std::size_t p = 0; p < c.rows.size(); ++p) EXPECT_TRUE(same_bytes(r.piles[p], c.rows[p])) << p;
        // round_diameter takes a step number from 1, hence s + 1.
        for (std::size_t s = 0; s < c.diameters.size(); ++s) EXPECT_EQ(r.round_diameter(static_cast<int>(s + 1)), c.diameters[s]);
        for (std::size_t s = 0; s < c.corners.size(); ++s) {
            for (std::size_t v = 0; v < c.corners[s].size(); ++v) {
                EXPECT_EQ(r.corner_x[s][v], c.corners[s][v][0]) << s << "," << v;
                EXPECT_EQ(r.corner_y[s][v], c.corners[s][v][1]) << s << "," << v;
            }
        }
        EXPECT_EQ(r.step_offset_x, c.offset_x);
        EXPECT_EQ(r.step_offset_y, c.offset_y);
        EXPECT_EQ(field(CDAIS.names[t].data(), 20), padded(c.name, 20));
        // Two 16-byte texts side by side, or 32 zero bytes, not blanks, for a form without
        // polygons.
        const std::string bars = f.polygons ? padded(c.bar_x, 16) + padded(c.bar_y, 16) : std::string(32, '\0');
        // The 32 bytes start at along_x and run on into along_y, so this check needs the two
        // fields to be adjacent.
        EXPECT_EQ(field(CDAIS.bar_texts[t].along_x.data(), 32), bars);
    }
    for (std::size_t k = 0; k < m.caps.size(); ++k) {
        const PlacedCapSpec& c = m.caps[k];
        EXPECT_EQ(CIDAIS.caps[k].type, c.type);
        EXPECT_EQ(CIDAIS.caps[k].node, c.node);
        EXPECT_EQ(CIDAIS.caps[k].dx, c.dx);
        EXPECT_EQ(CIDAIS.caps[k].dy, c.dy);
        EXPECT_EQ(CIDAIS.caps[k].angle, c.angle);
        EXPECT_EQ(CIDAIS.pile_length_m[k], c.value);
    }
    // Rafts.
    for (std::size_t k = 0; k < m.raft_sections.size(); ++k) EXPECT_TRUE(same_bytes(CRAFT.section[k], m.raft_sections[k]));
    for (std::size_t r = 0; r < m.rafts.size(); ++r) {
        SCOPED_TRACE("raft " + std::to_string(r + 1));
        const RaftSpec& s = m.rafts[r];
        const RaftRecord& rec = CIRAFT.raft[r];
        EXPECT_EQ(rec.section, s.section);
        EXPECT_EQ(rec.nedges, static_cast<int32_t>(s.vertices.size()));
        EXPECT_EQ(rec.link, s.link);
        // Compared with the factor as the spec has it. A factor that the reader replaces by 1,
        // such as 20, would fail here, so specs for this check must stay within the accepted
        // range.
        EXPECT_EQ(rec.slope, s.factor);
        for (std::size_t v = 0; v < s.vertices.size(); ++v) {
            // A vertex is a triple: the edge value first, then its two offsets.
            EXPECT_EQ(rec.edge[v], s.vertices[v][0]);
            EXPECT_EQ(rec.offset[v][0], s.vertices[v][1]);
            EXPECT_EQ(rec.offset[v][1], s.vertices[v][2]);
        }
        for (std::size_t j = 0; j < 4; ++j) EXPECT_EQ(CRAFTLOAD.value[r][j], s.loads[j]) << j;
    }
    EXPECT_EQ(CPLASH.count, static_cast<int32_t>(m.slab_bands.size()));
    for (std::size_t b = 0; b < m.slab_bands.size(); ++b) EXPECT_TRUE(same_bytes(CPLASH.band[b], m.slab_bands[b]));
    // The project's values.
    // Word 51 of the 100-word files before the counted-parameter date is
    // derived from words 8 and 9.
    for (int k = 0; k < f.params; ++k) {
        // k starts at 0, so word 51 is k == 50.
        if (k == 50 && !f.counted_params) continue;
        EXPECT_EQ(CKFDAT.MODELWORDS[k], m.params[static_cast<std::size_t>(k)]) << "word " << k + 1;
    }
    // The whole structure is compared, LOADED included, so the spec's geology must hold that
    // member's expected value too.
    EXPECT_TRUE(same_bytes(CDZFILE, m.geology));
    for (std::size_t k = 0; k < m.line_values.size(); ++k) {
        for (std::size_t j = 0; j < 5; ++j) EXPECT_EQ(CCOLWALLINEPOINT.line_values[k][j], m.line_values[k][j]);
    }
    for (std::size_t n = 0; n < m.nodes.size(); ++n) {
        // Flags are indexed by node number from 1. A form that stores no flags must leave 1 for
        // each node, not 0.
        EXPECT_EQ(CCOLWALLINEPOINT.column_flag[n + 1], f.column_flags ? m.column_flags[n] : 1) << "node " << n + 1;
    }
    for (std::size_t k = 0; k < m.line_params.size(); ++k) EXPECT_EQ(CJSPARA.line_value[k], m.line_params[k]);
    // Names.
    expect_names(CDJLAYOUT.type_name[0], m.footing_names, m.count(16), "footing kind");
    expect_names(CDJLAYOUT.tj_name[0], m.strip_names, m.count(18), "strip section");
    expect_names(CDLQL.ring_beam_names[0].data(), m.ring_names, m.count(22), "ring beam");
    expect_names(CDLQL.ground_beam_names[0].data(), m.ground_names, m.count(20), "ground beam");
    expect_names(CFBEAM.name[0], m.fbeam_names, m.count(24), "foundation beam");
    // For a form without names the empty list makes expect_names ask for blanks under each pile
    // type.
    expect_names(CPILE.type_names[0].data(), f.names ? m.pile_type_names : std::vector<std::string>{}, m.count(27), "pile type");
}

// Vectors are compared as a whole, so a missing, extra or misplaced entry fails just as a wrong
// value does.
void expect_model_holds(const KfsrSpec& m, const kfsr::Model& model)
{
    const Form& f = m.form;
    EXPECT_EQ(model.header.version, m.version);
    EXPECT_EQ(model.grid_lines, m.grid_lines);
    EXPECT_EQ(model.wall_thickness, m.wall_thickness);
    EXPECT_EQ(model.walls, m.walls);
    EXPECT_EQ(model.full_wall_thickness, m.full_wall_thickness);
    EXPECT_EQ(model.full_walls, m.full_walls);
    EXPECT_EQ(static_cast<int>(model.strip_generation), f.strip_generation);
    EXPECT_EQ(model.strip_sections, m.strip_sections);
    EXPECT_EQ(model.strip_pairs, m.strip_pairs);
    EXPECT_EQ(model.strip_footings, m.strip_footings);
    EXPECT_EQ(model.ground_beam_sections, m.ground_sections);
    EXPECT_EQ(model.ground_beams, m.ground_beams);
    EXPECT_EQ(model.ring_beam_sections, m.ring_sections);
    EXPECT_EQ(model.ring_beams, m.ring_beams);
    EXPECT_EQ(model.fbeam_sections, m.fbeam_sections);
    EXPECT_EQ(model.fbeams, m.fbeams);
    EXPECT_EQ(model.slab_bands, m.slab_band_members);
    EXPECT_EQ(model.footing_params_counted, f.counted_params);
    EXPECT_EQ(model.footing_params, m.footing_params);
    // The form has no flag for loads: a coefficient count above 0 stands for their presence, as
    // column_cap_fields does for the column caps below.
    EXPECT_EQ(model.has_loads, f.coefficients > 0);
    EXPECT_EQ(model.coefficient_count, f.coefficients);
    EXPECT_EQ(model.coefficients, m.coefficients);
    EXPECT_EQ(model.node_loads, m.node_loads);
    EXPECT_EQ(model.line_loads, m.line_loads);
    EXPECT_EQ(model.has_column_caps, f.column_cap_fields > 0);
    EXPECT_EQ(model.column_cap_fields, f.column_cap_fields);
    EXPECT_EQ(model.column_cap_types, m.column_cap_types);
    EXPECT_EQ(model.column_caps, m.column_caps);
    // Checks just whether a polygon section was found, since its record number depends on the
    // lengths of the sections before it.
    EXPECT_EQ(model.polygon_record != 0, !m.polygon_block.empty());
}

} // namespace kfsr_test
