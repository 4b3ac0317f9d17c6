// A pile-type row of PTP decoded for the single-pile details: the pile's
// kind and sizes, its bar groups and stirrup zones with the rest of each list
// down to the pile bottom, and the walk over the pieces between their ends.
// The drawn height (PILE_LENS) and the detail itself (DRW_PILEDT) read the
// row through this one decoding, so both see the same pile length.
#pragma once

#include <array>
#include <cstdint>
#include <functional>

namespace pile_row {

inline constexpr int32_t kSquare = 1;
inline constexpr int32_t kJointed = 4;   // the kind with joint figures
inline constexpr int32_t kHollow = 5;    // the kind without bar groups and stirrup zones
inline constexpr int kMaxListed = 4;     // listed bar groups, and listed stirrup zones
inline constexpr int kMaxBars = 40;      // bars of one group
inline constexpr float kSame = 0.001f;   // two ends this close are one cut

// Bar group j: |code| = count + diameter/100, grade 1 for a positive code.
struct BarGroup {
    int32_t count = 0;
    int32_t diameter = 0;
    int32_t grade = 2;
    float length = 0.0f;   // as listed; the rest of the pile for the last entry
    bool empty = false;    // listed with no length: not drawn

    bool has_bars() const { return count >= 1 && diameter >= 1; }
};

// Stirrup zone k: |code| = diameter + spacing/1000.
struct StirrupZone {
    int32_t diameter = 0;
    int32_t spacing = 0;
    int32_t grade = 2;
    float length = 0.0f;
    bool empty = false;

    bool has_stirrups() const { return diameter >= 1 && spacing >= 1; }
};

struct PileRow {
    int32_t kind = 0;
    int32_t layer = 0;      // soil layer the length refers to (0 none)
    bool usable = false;    // a finite positive diameter and a finite length
    float D = 0.0f;         // diameter
    float LEN = 0.0f;       // length after the layer adjustment
    float PA = 0.0f;        // bar projection above the head (kind 5: 0)
    float PB = 0.0f;        // head height above the top level (kind 5: 0)
    float cover = 0.0f;
    float wall = 0.0f;      // kind 5: wall thickness
    int32_t hollow = 0;     // kind 5: hollow pattern code
    float Q = 10.0f;        // capping ratio: pieces longer than Q D are shortened
    int nseg = 0;           // listed bar groups
    int nz = 0;             // listed stirrup zones
    std::array<BarGroup, kMaxListed + 1> groups{};   // groups[0 .. nseg], the last the rest
    std::array<StirrupZone, kMaxListed + 1> zones{};  // zones[0 .. nz]
    int32_t joint_type = 0;
    int32_t joint_switch = 0;
    int32_t stirrup_style = 0;   // 1 spiral, else hoops
    bool enlarged = false;       // an enlarged base of some height
    float WB = 0.0f;             // base width (D without an enlarged base)
    float HT = 0.0f, HS = 0.0f, HR = 0.0f;   // base taper, straight part, bottom rise
    float top = 0.0f;            // pile top level, m

    const BarGroup& group(int j) const { return groups[static_cast<std::size_t>(j - 1)]; }
    const StirrupZone& zone(int k) const { return zones[static_cast<std::size_t>(k - 1)]; }
    float HB() const { return HT + HS + HR; }
    float shaft() const { return LEN - HB(); }
};

// Kind and soil layer of a pile code 100 L + S.
void decode_code(float code, int32_t& kind, int32_t& layer);

// LEN for a pile whose length counts from the top of soil layer LAYER: from
// the level TOP (m) down to the top of that layer at the first borehole, plus
// LEN, when the geology is in use; LEN + 10 m without it.  Layer 0 keeps LEN.
float layer_adjusted_length(float len, int32_t layer, float top);

// Row IPT of PTP.  Counts beyond the lists (bar groups, zones, bars) are cut
// to the limit, with a message to the user when REPORT; lengths that are not positive mark
// their entry empty, and lengths past the pile bottom are cut at it.
PileRow read_pile_row(int ipt, bool report);

// One piece of the shortened elevation: the stretch down to the next end of
// a bar group or stirrup zone.
struct Piece {
    float length = 0.0f;
    float depth = 0.0f;      // real depth of its bottom below the top
    int group = 1;           // bar group j and stirrup zone k it lies in
    int zone = 1;
    bool group_ends = false;
    bool zone_ends = false;
    bool first_of_group = false;
};

// The pieces from the top down; empty entries are passed over.  Both lists
// end at LEN, so every piece ends at least one entry and the walk ends.
void walk_pieces(const PileRow& row, const std::function<void(const Piece&)>& piece);

// The length a piece takes on the sheet: its own, or Q D when longer.
float drawn_length(const PileRow& row, float length);
bool is_shortened(const PileRow& row, float length);

} // namespace pile_row
