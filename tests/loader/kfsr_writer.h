// A writer of foundation model files for the tests: a model described
// field by field (KfsrSpec) and the form its file takes (Form), written
// statement by statement as the package's writer lays the file out.  The
// form is stated for each date from the table of format dates, apart from
// the reader's own rules, so that a rule misread by one shows up against
// the other.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "host/kf_records.h"
#include "loader/kfsr_model.h"
#include "shared/cdzdata.h"
#include "shared/model_cdjlayout.h"
#include "shared/model_cplash.h"
#include "shared/model_craft.h"

namespace kfsr_test {

using namespace kfsr;

// How a file of one date lays its sections out.
struct Form {
    int slots = 100;                // header index slots
    bool blocks = false;            // walls, full walls and beams in block layout
    int strip_generation = 4;       // 1, 2, 3 (block forms) or 4 (records)
    bool strip_extra = true;        // generation 4: the extra real
    bool strip_flag = true;         // generation 4: the flag
    bool fbeam_seventh = true;      // record layout: the seventh value
    bool raft_sections5 = true;     // raft sections of five values
    bool raft_edge2 = true;         // raft vertices with the second edge value
    int coefficients = 15;          // 0: no loads section; else 11, 14 or 15
    int params = 100;               // foundation parameter words: 44, 45 or 100
    bool counted_params = true;     // slot 20 in the counted form
    bool line_values = true;        // slot 24
    bool section_table_again = true;  // slot 25
    bool kind_values = true;        // slot 26
    bool column_flags = true;       // slot 27
    int raft_loads = 4;             // slot 28: 0, 3 or 4 values per raft
    bool cap_offsets = true;        // slot 29
    bool line_params = true;        // slot 30
    int column_cap_fields = 4;      // slot 31: 0 none, else records per cap
    bool raft_factors = true;
    bool names = true;              // name tables
    bool polygons = true;           // slots 34 and 35

    bool operator==(const Form&) const = default;
};

// The form of a file of DATE written by writer VARIANT.
Form form_at(int32_t date, int32_t variant);

struct CapTypeSpec {
    int32_t shape = 2, subtype = 0;
    float bottom = 0.0f;
    std::vector<int32_t> heights;                                  // one per step
    std::vector<KfCapPile> rows;
    std::vector<float> diameters;                                  // round caps: one per step
    std::vector<std::vector<std::array<float, 2>>> corners;        // other caps: per step, x and y
    int32_t offset_x = 0, offset_y = 0;                            // slot 29
    std::string name, bar_x, bar_y;
};

struct PileSpec {
    float x = 0, y = 0;
    int32_t type = 0;
    float angle = 0, length = 0;
};

struct PlacedCapSpec {
    int32_t node = 0, type = 0;
    float dx = 0, dy = 0, angle = 0, value = 0;
};

struct RaftSpec {
    int32_t section = 0, link = 0;
    std::vector<std::array<int32_t, 3>> vertices;  // node, edge value 1, edge value 2
    float factor = 1.0f;
    std::array<float, 4> loads{};
};

struct KfsrSpec {
    int32_t version = 20080306;
    Form form;
    std::string project;
    std::map<int, int32_t> counts;  // count items written instead of those of the tables
    int32_t item2 = 0, item3 = 0, item6 = 0, item15 = 0, item17 = 0, item33 = 0;

    std::vector<KfNodeXY> nodes;
    std::vector<int16_t> arcs;
    std::vector<int32_t> line_index;
    std::vector<std::array<int32_t, 3>> grid_lines;
    std::vector<KfSectionSize> column_pairs;
    std::vector<KfSection> column_sections;  // as many as column_pairs
    std::vector<KfColumn> columns;
    std::vector<float> wall_thickness, full_wall_thickness;
    std::vector<Placement> walls, full_walls;
    std::vector<std::array<unsigned char, 32>> kcl;
    std::vector<int32_t> column_values;       // one per column
    std::vector<FootingType> footing_kinds;
    std::vector<FootingAtNode> node_footings;  // one per node, when there are kinds
    std::vector<StripSection> strip_sections;
    std::vector<StripPair> strip_pairs;        // block generations, one per grid line
    std::vector<Placement> strip_footings;     // generation 4
    std::vector<BeamSection> ground_sections, ring_sections;
    std::vector<Placement> ground_beams, ring_beams;
    std::vector<FBeamSection> fbeam_sections;
    std::vector<Placement> fbeams, slab_band_members;
    std::vector<KfPileType> pile_types;
    std::vector<std::string> pile_type_names;
    std::vector<PileSpec> piles;
    std::vector<CapTypeSpec> cap_types;
    std::vector<PlacedCapSpec> caps;
    std::vector<RaftSection> raft_sections;
    std::vector<RaftSpec> rafts;
    std::vector<int32_t> node_kinds, line_kinds;  // slot 19: one per node, one per grid line
    std::vector<FootingParams> footing_params;    // the older form: one per node, node numbers 1..N1
    std::array<float, 15> coefficients{};
    std::vector<NodeLoad> node_loads;
    std::vector<LineLoad> line_loads;
    std::vector<int32_t> params;                  // as many as the form's words
    CDZFILE_t geology{};
    std::vector<std::array<int16_t, 5>> line_values;  // one per grid line
    std::vector<int32_t> kind_values;                 // one per footing kind
    std::vector<int32_t> column_flags;                // one per node
    std::vector<float> line_params;                   // one per grid line
    std::vector<std::array<int32_t, 4>> column_cap_types;
    std::vector<ColumnCap> column_caps;
    std::vector<SlabBand> slab_bands;
    std::vector<std::string> footing_names, strip_names, ring_names, ground_names, fbeam_names;
    std::vector<int32_t> polygon_block;  // the words of the polygon section block, written as they stand

    int32_t count(int item) const;
};

// The file's bytes.
std::string write_kfsr(const KfsrSpec& spec);

// A small model with something in every section, at DATE and VARIANT.
KfsrSpec sample_spec(int32_t date, int32_t variant = 0);

} // namespace kfsr_test
