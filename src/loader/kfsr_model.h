// What the reader of the foundation model file kfsr.kf takes from it besides
// the shared records: the header, the count record, the part selection, and
// the sections that go on to the component model and the load stores (grid
// lines, section tables, placed members, footing parameters, loads, column
// caps, where the polygon section block starts).
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace kfsr {

inline constexpr int kSlots = 100;       // header index of the newer files
inline constexpr int kOldSlots = 31;     // and of the files before the 100-slot date
inline constexpr int kCountItems = 33;
inline constexpr int kParts = 20;
inline constexpr int kNameLength = 20;

// The header index: slot k gives the first record of section k; 0 when the
// file holds no such slot.
struct Header {
    int32_t version = 0;
    std::array<int32_t, kSlots> slot{};

    int32_t at(int k) const { return k >= 1 && k <= kSlots ? slot[static_cast<std::size_t>(k - 1)] : 0; }
};

// The count record; n(k) is item k.
struct Counts {
    std::array<int32_t, kCountItems> item{};

    int32_t n(int k) const { return k >= 1 && k <= kCountItems ? item[static_cast<std::size_t>(k - 1)] : 0; }
};

// The parts taken over: sect(k) for the section tables, place(k) for the
// placed members of part k (1 strip footings, 2 walls, 3 foundation beams,
// 4 ground beams, 5 slab bands, 6 ring beams, 7 full walls, 8 isolated
// footings, 9 piles, 10 pile caps, 11 rafts, 14 the structural model, 15 the
// loads).  Every part is taken by default.
struct Selection {
    std::array<int32_t, kParts> sect_flags;
    std::array<int32_t, kParts> place_flags;

    Selection() { sect_flags.fill(1), place_flags.fill(1); }
    bool sect(int k) const { return k >= 1 && k <= kParts && sect_flags[static_cast<std::size_t>(k - 1)] != 0; }
    bool place(int k) const { return k >= 1 && k <= kParts && place_flags[static_cast<std::size_t>(k - 1)] != 0; }
};

struct Options {
    int32_t variant = 0;  // the writer variant: up to which date the block layouts apply
    Selection selection;
};

// A placed horizontal member, in the order of the record layout.
struct Placement {
    int32_t section = 0, node1 = 0, node2 = 0, net = 0, ecc = 0;
    bool operator==(const Placement&) const = default;
};

// A parametric strip-footing section as the file gives it.  The block
// generations carry no wall width (0), no extra real and no flag.
struct StripSection {
    int32_t bwall = 0, type = 0, b = 0, h = 0, h1_wlh = 0, b1_wlb = 0;
    float bottom = 0.0f;
    int32_t ec = 0, zj_btop4 = 0, gj = 0, wlzj_hall = 0, wlgj_btop6 = 0;
    float extra = 0.0f;
    int32_t hendl = 0, hendr = 0;
    bool has_flag = false;
    int32_t flag = 0;
    bool operator==(const StripSection&) const = default;
};

// Section number and eccentricity of the strip footing on one grid line, in
// the block generations (section 0: none; -k in generation 3: as line k).
struct StripPair {
    int32_t section = 0, ecc = 0;
    bool operator==(const StripPair&) const = default;
};

// A ground-beam or ring-beam section: four integers and a real.
struct BeamSection {
    std::array<int32_t, 4> value{};
    float real = 0.0f;
    bool operator==(const BeamSection&) const = default;
};

// A foundation-beam section: five integers, a real and the seventh value
// (0 when the file does not carry it).
struct FBeamSection {
    std::array<int32_t, 5> value{};
    float real = 0.0f;
    int32_t seventh = 0;
    bool operator==(const FBeamSection&) const = default;
};

// Isolated-footing parameters of one node.  The older form carries only the
// kind and six reals (value 1 to 6; lead and value 7 are then 0).
struct FootingParams {
    int32_t node = 0;
    float lead = 0.0f;
    int32_t kind = 0;
    std::array<float, 7> value{};
    bool operator==(const FootingParams&) const = default;
};

struct NodeLoad {
    int32_t node = 0, code = 0;
    std::array<float, 5> value{};
    bool operator==(const NodeLoad&) const = default;
};

struct LineLoad {
    int32_t net = 0, code = 0;
    std::array<float, 3> value{};
    bool operator==(const LineLoad&) const = default;
};

// A column cap; the fields the file's date does not carry are 0.
struct ColumnCap {
    int32_t node = 0, column = 0, type = 0;
    float value = 0.0f;
    bool operator==(const ColumnCap&) const = default;
};

enum class StripGeneration { Block13 = 1, Block11 = 2, Joint = 3, Records = 4 };

struct Model {
    Header header;
    Counts counts;  // as the file gives them

    // Slot 6: node i, node j and the third value of each grid line.
    std::vector<std::array<int32_t, 3>> grid_lines;
    // Slots 8 and 9.
    std::vector<float> wall_thickness, full_wall_thickness;
    std::vector<Placement> walls, full_walls;
    // Slot 12.
    StripGeneration strip_generation = StripGeneration::Records;
    std::vector<StripSection> strip_sections;
    std::vector<StripPair> strip_pairs;      // block generations: one per grid line
    std::vector<Placement> strip_footings;   // record generation
    // Slots 13 to 15.
    std::vector<BeamSection> ground_beam_sections, ring_beam_sections;
    std::vector<Placement> ground_beams, ring_beams;
    std::vector<FBeamSection> fbeam_sections;
    std::vector<Placement> fbeams, slab_bands;  // slab bands: node 1, node 2, grid line only
    // Slot 20.
    bool footing_params_counted = false;  // the form that names each node
    std::vector<FootingParams> footing_params;
    // Slot 21.
    bool has_loads = false;
    int coefficient_count = 0;          // 11, 14 or 15
    std::array<float, 15> coefficients{};
    std::vector<NodeLoad> node_loads;
    std::vector<LineLoad> line_loads;
    // Slot 31.
    bool has_column_caps = false;
    int column_cap_fields = 0;          // 2, 3 or 4 records per cap
    std::vector<std::array<int32_t, 4>> column_cap_types;
    std::vector<ColumnCap> column_caps;
    // Slot 34: first record of the polygon section block, 0 when none.
    int32_t polygon_record = 0;
};

} // namespace kfsr
