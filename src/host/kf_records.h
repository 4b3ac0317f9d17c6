// The twelve records that the host's foundation library exports and the
// module reads in place: piles and pile types, pile-cap types and placed caps,
// the structural model's sections, columns and nodes, the paper and drawing
// parameters, full walls, ground and ring beams.
//
// Each record keeps the host's binary layout: 4-byte signed integers, 4-byte
// floats, 2-byte integers where the host has them, blank-padded text fields.
// Every 2-byte field lies on an even offset and every 4-byte field on a
// multiple of four, so the fields are plain members; the static_asserts below
// pin each offset the module relies on.  Numbers count from 1: the accessors
// take that number and give nullptr (or an empty value) outside the table, so
// a count read from a record can be used safely.
//
// Units: lengths in millimetres, levels and pile lengths in metres, angles in
// radians (column angles in degrees).
//
// Where the host leaves the meaning open, the choice made here:
//  - a member-section record (CRVGJ) holds ten 2-byte integers: the section's
//    kind (1 rectangle b x h, 2 round of diameter b), b (the diameter of a
//    round section), h, and seven words the module does not read;
//  - CTYPEPILE holds at most 128 pile types, as CDAIS holds 128 cap types.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace kf {
inline constexpr int kMaxPiles = 10240;
inline constexpr int kMaxPileTypes = 128;
inline constexpr int kMaxPlacedCaps = 1024;
inline constexpr int kMaxCapTypes = 128;
inline constexpr int kMaxCapSteps = 3;
inline constexpr int kMaxCapPiles = 50;
inline constexpr int kMaxCapCorners = 16;
inline constexpr int kMaxNodes = 8000;
inline constexpr int kMaxColumns = 11200;
inline constexpr int kMaxSections = 300;
inline constexpr int kMaxBeamKinds = 200;
inline constexpr int kNameLength = 20;
inline constexpr int kBarTextLength = 16;
inline constexpr int kColumnNameLength = 8;
inline constexpr int16_t kSectionRect = 1;
inline constexpr int16_t kSectionRound = 2;

// Element i (counted from 1) of a fixed table, or nullptr outside 1..N.
template <typename T, std::size_t N>
constexpr T* row(std::array<T, N>& table, int i)
{
    return i >= 1 && static_cast<std::size_t>(i) <= N ? &table[static_cast<std::size_t>(i - 1)] : nullptr;
}
template <typename T, std::size_t N>
constexpr const T* row(const std::array<T, N>& table, int i)
{
    return i >= 1 && static_cast<std::size_t>(i) <= N ? &table[static_cast<std::size_t>(i - 1)] : nullptr;
}
} // namespace kf

using KfName = std::array<char, kf::kNameLength>;
using KfBarText = std::array<char, kf::kBarTextLength>;
using KfColumnName = std::array<char, kf::kColumnNameLength>;

extern "C" {

// ---- CPILE: piles placed ---------------------------------------------------
struct KfPile {
    int32_t type;   // pile type; 0 or less: no pile
    float x, y;     // mm
    float angle;    // radians
};
struct KfPiles {
    int32_t count;                                         // +0
    std::array<KfPile, kf::kMaxPiles> piles;               // pile i at 4 + 16(i-1)
    std::array<float, kf::kMaxPiles> length_m;             // pile i at 0x28000 + 4i
    std::array<int32_t, 2> reserved;
    std::array<KfName, kf::kMaxPileTypes> type_names;      // from 204812, 20 per pile type

    KfPile* pile(int i) { return kf::row(piles, i); }
    const KfPile* pile(int i) const { return kf::row(piles, i); }
    float length(int i) const { const float* l = kf::row(length_m, i); return l ? *l : 0.0f; }
};

// ---- CTYPEPILE: pile types -------------------------------------------------
struct KfPileType {
    int32_t size_a;            // word 1: diameter or side A, mm
    int32_t size_b;            // word 2: side B, mm
    float carried;             // word 3: copied unchanged into the pile-type table
    int32_t code;              // word 4: 100 x soil layer + shape (1 rectangle, 7 outline with arcs, else round)
    std::array<int32_t, 4> size;  // words 5..8: enlarged base; the first is the arc size C
};
struct KfPileTypes {
    int32_t count;                                          // +0
    std::array<KfPileType, kf::kMaxPileTypes> types;        // type t at 4 + 32(t-1)

    KfPileType* type(int t) { return kf::row(types, t); }
    const KfPileType* type(int t) const { return kf::row(types, t); }
};

// ---- CIDAIS: pile caps placed ----------------------------------------------
struct KfPlacedCap {
    int32_t type;     // cap type; -t: the same as cap t
    int32_t node;     // node of the structural model
    float dx, dy;     // mm from the node
    float angle;      // radians
};
struct KfPlacedCaps {
    int32_t count;                                          // +0
    std::array<KfPlacedCap, kf::kMaxPlacedCaps> caps;       // cap k at 4 + 20(k-1)
    std::array<float, kf::kMaxPlacedCaps> pile_length_m;    // cap k at 0x5000 + 4k

    KfPlacedCap* cap(int k) { return kf::row(caps, k); }
    const KfPlacedCap* cap(int k) const { return kf::row(caps, k); }
    float pile_length(int k) const { const float* l = kf::row(pile_length_m, k); return l ? *l : 0.0f; }
};

// ---- CDAIS: pile-cap types -------------------------------------------------
struct KfCapPile {
    int32_t type;     // pile type
    float u, v;       // mm, in the cap's own axes
    float angle;      // radians
};
// One cap type, 306 words.  Corners are in the cap's own axes.  A round cap
// keeps the diameter of step s in the x slot of corner s of step 1.
struct KfCapType {
    int32_t shape;          // word 0: 0 round, 2 rectangle, +-n n corners
    int32_t subtype;        // word 1: last decimal digit 1 = tapered steps
    int32_t step_count;     // word 2: at most 3
    float bottom_level_m;   // word 3: underside level, m
    int32_t pile_count;     // word 4: at most 50
    std::array<int32_t, kf::kMaxCapSteps> step_height;   // words 5..7, mm
    std::array<KfCapPile, kf::kMaxCapPiles> piles;        // pile p in words 4+4p .. 7+4p
    std::array<std::array<float, kf::kMaxCapCorners>, kf::kMaxCapSteps> corner_x;  // word 191+16s+k
    std::array<std::array<float, kf::kMaxCapCorners>, kf::kMaxCapSteps> corner_y;  // word 239+16s+k
    int32_t step_offset_x;  // word 304: what each step adds to the one below, mm
    int32_t step_offset_y;  // word 305

    KfCapPile* pile(int p) { return kf::row(piles, p); }
    const KfCapPile* pile(int p) const { return kf::row(piles, p); }
    // Diameter of step s of a round cap; 0 outside 1..3.
    float round_diameter(int s) const { return s >= 1 && s <= kf::kMaxCapSteps ? corner_x[0][static_cast<std::size_t>(s - 1)] : 0.0f; }
    void set_round_diameter(int s, float d) { if (s >= 1 && s <= kf::kMaxCapSteps) corner_x[0][static_cast<std::size_t>(s - 1)] = d; }
};
struct KfBarTexts {
    KfBarText along_x;
    KfBarText along_y;
};
struct KfCapTypes {
    int32_t count;                                          // +0
    std::array<KfCapType, kf::kMaxCapTypes> types;          // type t at 4 + 1224(t-1)
    std::array<KfName, kf::kMaxCapTypes> names;             // type t at 0x26404 + 20(t-1)
    std::array<KfBarTexts, kf::kMaxCapTypes> bar_texts;     // type t at 0x26E04 + 32(t-1)

    KfCapType* type(int t) { return kf::row(types, t); }
    const KfCapType* type(int t) const { return kf::row(types, t); }
    KfName* name(int t) { return kf::row(names, t); }
    const KfName* name(int t) const { return kf::row(names, t); }
    KfBarTexts* bars(int t) { return kf::row(bar_texts, t); }
    const KfBarTexts* bars(int t) const { return kf::row(bar_texts, t); }
};

// ---- CXY_RV_FDT: node coordinates of the structural model -------------------
struct KfNodeXY {
    float x, y;   // mm
};
struct KfNodes {
    std::array<KfNodeXY, kf::kMaxNodes> xy;          // node n at 8(n-1)
    std::array<int32_t, 2> carried;                  // two words the model file carries over
    int32_t count;                                   // 64008
    std::array<int32_t, kf::kMaxNodes> no_text;      // node n at 64008 + 4n; 1: no text at that node

    KfNodeXY* node(int n) { return kf::row(xy, n); }
    const KfNodeXY* node(int n) const { return kf::row(xy, n); }
};

// ---- CRVGJ: member sections of the structural model -------------------------
struct KfSectionSize {
    float width, height;   // mm
};
struct KfSection {
    int16_t kind;   // kf::kSectionRect or kf::kSectionRound
    int16_t b;      // +2: width b, or the diameter of a round section, mm
    int16_t h;      // +4: height h, mm
    std::array<int16_t, 7> reserved;
};
struct KfSections {
    std::array<std::byte, 8012> reserved0;
    std::array<KfSectionSize, kf::kMaxSections> sizes;    // section k at 8004 + 8k
    int32_t wall_thickness_count;                         // 10412
    int32_t count;                                        // 10416: column sections
    std::array<std::byte, 20> reserved1;
    std::array<KfSection, kf::kMaxSections> records;      // section k at 10420 + 20k

    KfSectionSize* size(int k) { return kf::row(sizes, k); }
    const KfSectionSize* size(int k) const { return kf::row(sizes, k); }
    KfSection* record(int k) { return kf::row(records, k); }
    const KfSection* record(int k) const { return kf::row(records, k); }
};

// ---- CRVGJBZ: columns and walls of the structural model ---------------------
struct KfColumn {
    int16_t node;
    int16_t section;   // 0 or less: no column
    int16_t dx, dy;    // mm from the node
    int16_t angle;     // degrees
};
struct KfColumns {
    std::array<std::byte, 80020> reserved0;
    std::array<KfColumn, kf::kMaxColumns> columns;          // column j at 80010 + 10j
    int32_t reserved1;
    int32_t wall_count;                                     // 192024
    int32_t count;                                          // 192028
    std::array<std::byte, 12> reserved2;
    std::array<KfColumnName, kf::kMaxColumns> names;        // column j at 0x2EE24 + 8j, NUL-ended

    KfColumn* column(int j) { return kf::row(columns, j); }
    const KfColumn* column(int j) const { return kf::row(columns, j); }
    KfColumnName* name(int j) { return kf::row(names, j); }
    const KfColumnName* name(int j) const { return kf::row(names, j); }
};

// ---- CPAPERPARA: paper parameters -------------------------------------------
struct KfPaper {
    std::array<int32_t, 2> reserved;
    float scale;     // word 3: the drawing scale
    std::array<int32_t, 13> reserved1;
};

// ---- CFULLWALL: full walls --------------------------------------------------
struct KfFullWalls {
    int32_t thickness_count;   // word 1
    int32_t placed;            // word 2: full walls placed
};

// ---- CDLQL: ground-beam and ring-beam kinds ---------------------------------
struct KfBeamKinds {
    int32_t ground_beam_kinds;                              // +0
    int32_t ring_beam_kinds;                                // +4
    std::array<KfName, kf::kMaxBeamKinds> ground_beam_names;  // from +8
    std::array<KfName, kf::kMaxBeamKinds> ring_beam_names;    // from +4008
};

// ---- CIDJQL: ground and ring beams placed ------------------------------------
struct KfBeamsPlaced {
    int32_t ground_beams;   // word 1
    int32_t ring_beams;     // word 2
};

// ---- LTR_KFRVSGT_PARA: drawing parameters ------------------------------------
struct KfDrawParams {
    std::array<int32_t, 2> reserved;
    int32_t pile_symbol;    // word 3: 1 draws the piles' second plan symbol in line type 1, else 3
    std::array<int32_t, 13> reserved1;
};

extern KfPiles CPILE;
extern KfPileTypes CTYPEPILE;
extern KfPlacedCaps CIDAIS;
extern KfCapTypes CDAIS;
extern KfNodes CXY_RV_FDT;
extern KfSections CRVGJ;
extern KfColumns CRVGJBZ;
extern KfPaper CPAPERPARA;
extern KfFullWalls CFULLWALL;
extern KfBeamKinds CDLQL;
extern KfBeamsPlaced CIDJQL;
extern KfDrawParams LTR_KFRVSGT_PARA;

} // extern "C"

// ---- layout -------------------------------------------------------------------

template <typename... R>
constexpr bool kf_plain_records = ((std::is_standard_layout_v<R> && std::is_trivially_copyable_v<R>) && ...);
static_assert(kf_plain_records<KfPiles, KfPileTypes, KfPlacedCaps, KfCapTypes, KfNodes, KfSections, KfColumns,
                               KfPaper, KfFullWalls, KfBeamKinds, KfBeamsPlaced, KfDrawParams>);
static_assert(sizeof(KfPile) == 16);
static_assert(offsetof(KfPile, x) == 4);
static_assert(offsetof(KfPile, y) == 8);
static_assert(offsetof(KfPile, angle) == 12);
static_assert(offsetof(KfPiles, piles) == 4);
static_assert(offsetof(KfPiles, length_m) == 0x28000 + 4);
static_assert(offsetof(KfPiles, type_names) == 204812);

static_assert(sizeof(KfPileType) == 32);
static_assert(offsetof(KfPileType, carried) == 8);
static_assert(offsetof(KfPileType, code) == 12);
static_assert(offsetof(KfPileType, size) == 16);
static_assert(offsetof(KfPileTypes, types) == 4);

static_assert(sizeof(KfPlacedCap) == 20);
static_assert(offsetof(KfPlacedCap, node) == 4);
static_assert(offsetof(KfPlacedCap, dx) == 8);
static_assert(offsetof(KfPlacedCap, dy) == 12);
static_assert(offsetof(KfPlacedCap, angle) == 16);
static_assert(offsetof(KfPlacedCaps, caps) == 4);
static_assert(offsetof(KfPlacedCaps, pile_length_m) == 0x5000 + 4);

static_assert(sizeof(KfCapPile) == 16);
static_assert(offsetof(KfCapPile, u) == 4);
static_assert(offsetof(KfCapPile, v) == 8);
static_assert(offsetof(KfCapPile, angle) == 12);
static_assert(sizeof(KfCapType) == 1224);
static_assert(offsetof(KfCapType, subtype) == 4 * 1);
static_assert(offsetof(KfCapType, step_count) == 4 * 2);
static_assert(offsetof(KfCapType, bottom_level_m) == 4 * 3);
static_assert(offsetof(KfCapType, pile_count) == 4 * 4);
static_assert(offsetof(KfCapType, step_height) == 4 * (4 + 1));
static_assert(offsetof(KfCapType, piles) == 4 * (4 + 4));
static_assert(offsetof(KfCapType, piles) + offsetof(KfCapPile, u) == 36);
static_assert(offsetof(KfCapType, corner_x) + 4 * (kf::kMaxCapSteps * kf::kMaxCapCorners - 1) == 4 * (191 + 16 * 3 + 16));
static_assert(offsetof(KfCapType, corner_x) == 4 * (191 + 16 + 1));
static_assert(offsetof(KfCapType, corner_x) == 832);
static_assert(offsetof(KfCapType, corner_y) == 4 * (239 + 16 + 1));
static_assert(offsetof(KfCapType, corner_y) == 1024);
static_assert(offsetof(KfCapType, step_offset_x) == 4 * 304);
static_assert(offsetof(KfCapType, step_offset_y) == 4 * 305);
static_assert(offsetof(KfCapTypes, types) == 4);
static_assert(offsetof(KfCapTypes, names) == 0x26404);
static_assert(offsetof(KfCapTypes, bar_texts) == 0x26E04);
static_assert(sizeof(KfBarTexts) == 32);

static_assert(offsetof(KfNodes, count) == 64008);
static_assert(offsetof(KfNodes, no_text) == 64008 + 4);

static_assert(sizeof(KfSection) == 20);
static_assert(offsetof(KfSection, b) == 2);
static_assert(offsetof(KfSection, h) == 4);
static_assert(offsetof(KfSections, sizes) == 8004 + 8);
static_assert(offsetof(KfSections, wall_thickness_count) == 10412);
static_assert(offsetof(KfSections, count) == 10416);
static_assert(offsetof(KfSections, records) == 10420 + 20);

static_assert(sizeof(KfColumn) == 10);
static_assert(offsetof(KfColumn, section) == 2);
static_assert(offsetof(KfColumn, dx) == 4);
static_assert(offsetof(KfColumn, dy) == 6);
static_assert(offsetof(KfColumn, angle) == 8);
static_assert(offsetof(KfColumns, columns) == 80010 + 10);
static_assert(offsetof(KfColumns, wall_count) == 192024);
static_assert(offsetof(KfColumns, count) == 192028);
static_assert(offsetof(KfColumns, names) == 0x2EE24 + 8);

static_assert(offsetof(KfPaper, scale) == 8);
static_assert(offsetof(KfFullWalls, placed) == 4);
static_assert(offsetof(KfBeamKinds, ground_beam_names) == 8);
static_assert(offsetof(KfBeamKinds, ring_beam_names) == 4008);
static_assert(offsetof(KfBeamsPlaced, ring_beams) == 4);
static_assert(offsetof(KfDrawParams, pile_symbol) == 8);
