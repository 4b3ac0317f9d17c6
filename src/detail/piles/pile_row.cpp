/*
 * Turns one row of PTP into a PileRow and splits the pile into pieces. The diameter and the
 * adjusted length come first, because the bar group and stirrup zone lists are cut and filled up
 * to that length. Columns after the lists shift by two for each listed pair, so their positions
 * depend on both counts. Once both lists end at LEN, walk_pieces can merge them from the top down.
 */
#include "detail/piles/pile_row.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "detail/common/module_message.h"
#include "geology/data/dz_tables.h"
#include "rt/truth.h"
#include "shared/ckfdat.h"

namespace pile_row {
namespace {

constexpr float kMaxDiameter = 10000.0f;   // a larger "diameter" is no pile
constexpr int kMaxPairs = 11;              // pairs the row's 40 columns can hold
constexpr int32_t kTopColumn = 39;

float cell(int ipt, int col) { return CKFDAT.PTP.get(ipt, col); }

// A count column: its nearest integer, kept within what the row can hold.
int count_of(float v) { return std::clamp(rt::NINT(v), 0, kMaxPairs); }

int32_t grade_of(float code) { return code > 0.0f ? 1 : 2; }

// A code's grade (1 when positive), the whole part of |code| and its
// fraction times SCALE.
struct CodeParts {
    int32_t grade, whole, fraction;
};
// Code -12.20 with scale 100 gives grade 2, whole 12 and fraction 20. The fraction is rounded, not
// truncated, because the float difference comes out just under 0.2.
CodeParts split_code(float code, float scale)
{
    const float v = std::fabs(code);
    const int32_t whole = rt::INT(v);
    return {grade_of(code), whole, rt::NINT((v - static_cast<float>(whole)) * scale)};
}

BarGroup bar_group(float code, float length)
{
    const CodeParts c = split_code(code, 100.0f);
    return {.count = c.whole, .diameter = c.fraction, .grade = c.grade, .length = length};
}

// Code 8.2 reads as diameter 8 and spacing 200, with grade 1.
StirrupZone stirrup_zone(float code, float length)
{
    const CodeParts c = split_code(code, 1000.0f);
    return {.diameter = c.whole, .spacing = c.fraction, .grade = c.grade, .length = length};
}

void report_limit(int ipt, const char* what, int limit)
{
    const std::string text = "桩型" + std::to_string(ipt) + ": " + what + "多于" + std::to_string(limit) +
                             ", 只画前" + std::to_string(limit) + " \\";
    module_message(text);
}

// Lengths of a list, from the top: an entry of no length is empty, one that
// passes the pile bottom is cut at it, and the last entry takes the rest.
template <typename Entry>
void close_list(std::array<Entry, kMaxListed + 1>& list, int listed, float len)
{
    // LISTED must not exceed kMaxListed, as the rest goes into the slot after the listed entries.
    // With len 20000 and lengths 8000 and 15000, the second is cut to 12000 and the rest is empty;
    // with 8000 alone, the rest is 12000.
    float used = 0.0f;
    for (int i = 0; i < listed; ++i) {
        Entry& e = list[static_cast<std::size_t>(i)];
        // The negated test also turns a length that is not a number into zero.
        if (!(e.length > 0.0f)) e.length = 0.0f;
        e.length = std::min(e.length, std::max(len - used, 0.0f));
        e.empty = e.length <= 0.0f;
        used += e.length;
    }
    Entry& rest = list[static_cast<std::size_t>(listed)];
    rest.length = std::max(len - used, 0.0f);
    rest.empty = rest.length <= kSame;
}

// Bar groups and stirrup zones: the first NSEG pairs from column 9, then NZ.
void read_lists(int ipt, int nseg_listed, int nz_listed, bool report, PileRow& row)
{
    row.nseg = std::min(nseg_listed, kMaxListed);
    row.nz = std::min(nz_listed, kMaxListed);
    if (report && nseg_listed > kMaxListed) report_limit(ipt, "纵筋分段", kMaxListed);
    if (report && nz_listed > kMaxListed) report_limit(ipt, "箍筋分段", kMaxListed);
    const auto pair = [ipt](int p, int k) { return cell(ipt, 9 + 2 * (p - 1) + k); };
    for (int j = 1; j <= row.nseg; ++j) {
        BarGroup g = bar_group(pair(j, 0), pair(j, 1));
        if (g.count > kMaxBars) {
            if (report) report_limit(ipt, "一段纵筋根数", kMaxBars);
            g.count = kMaxBars;
        }
        row.groups[static_cast<std::size_t>(j - 1)] = g;
    }
    // Zone pairs start after all listed groups, even those beyond the limit: with 5 groups listed
    // the first zone is at column 19, although only 4 groups are kept.
    for (int k = 1; k <= row.nz; ++k)
        row.zones[static_cast<std::size_t>(k - 1)] = stirrup_zone(pair(nseg_listed + k, 0), pair(nseg_listed + k, 1));
    close_list(row.groups, row.nseg, row.LEN);
    close_list(row.zones, row.nz, row.LEN);
}

// N is the number of listed pairs; with n = 3 the width is in column 16 and the three heights in
// 17 to 19. A negative width means no base and leaves the heights at zero. A width below D is
// replaced by D, but the heights still count.
void read_base(int ipt, int n, PileRow& row)
{
    const float width = cell(ipt, 10 + 2 * n);
    row.WB = row.D;
    if (width < -0.001f) return;
    if (width >= row.D) row.WB = width;
    const auto height = [&](int col) { return std::max(cell(ipt, col + 2 * n), 0.0f); };
    row.HT = height(11);
    row.HS = height(12);
    row.HR = height(13);
    row.enlarged = std::fabs(row.HB()) >= 0.0001f;
}

} // namespace

// Code 304 gives layer 3 and kind 4.
void decode_code(float code, int32_t& kind, int32_t& layer)
{
    layer = rt::INT(code / 100.0f);
    kind = rt::NINT(code - 100.0f * static_cast<float>(layer));
}

float layer_adjusted_length(float len, int32_t layer, float top)
{
    if (layer <= 0) return len;
    if (CKFDAT.DZSWITCH < 1) return len + 10000.0f;
    // With len 2000, top -1.5 and a layer level of -12, the result is 2000 - 1500 + 12000 = 12500.
    return len + 1000.0f * top - 1000.0f * dz::level(1, layer - 1);
}

PileRow read_pile_row(int ipt, bool report)
{
    PileRow row;
    decode_code(cell(ipt, 1), row.kind, row.layer);
    row.D = cell(ipt, 2);
    row.top = cell(ipt, kTopColumn);
    row.LEN = layer_adjusted_length(cell(ipt, 3), row.layer, row.top);
    row.usable = std::isfinite(row.D) && row.D > 0.0f && row.D <= kMaxDiameter && std::isfinite(row.LEN);
    // Returns before the lists are read, so both counts stay 0.
    if (!row.usable) return row;
    row.LEN = std::max(row.LEN, 0.0f);
    float q = 0.0f;
    if (row.kind == kHollow) {
        row.wall = cell(ipt, 4);
        q = cell(ipt, 6);
        row.hollow = rt::NINT(cell(ipt, 8));
        row.WB = row.D;
        // With nothing listed, the rest entry covers the whole length and the walk yields a single
        // piece.
        close_list(row.groups, 0, row.LEN);
        close_list(row.zones, 0, row.LEN);
    } else {
        row.PA = cell(ipt, 4);
        row.PB = cell(ipt, 5);
        row.cover = cell(ipt, 6);
        const int nseg = count_of(cell(ipt, 7));
        const int nz = count_of(cell(ipt, 8));
        // Uses the counts as listed, before the cut to kMaxListed, since the later columns follow
        // every listed pair.
        const int n = nseg + nz;
        read_lists(ipt, nseg, nz, report, row);
        row.joint_type = rt::NINT(cell(ipt, 9 + 2 * n));
        read_base(ipt, n, row);
        row.joint_switch = rt::NINT(cell(ipt, 15 + 2 * n));
        q = cell(ipt, 16 + 2 * n);
        row.stirrup_style = rt::INT(cell(ipt, 17 + 2 * n));
    }
    // A ratio that is missing, too small or not finite falls back to 10.
    row.Q = q >= 0.0001f && std::isfinite(q) ? q : 10.0f;
    return row;
}

// Merges the two lists: a and b hold what is left of the current group and zone, and the shorter
// one sets the piece. Groups of 6000 and 4000 with zones of 3000 and 7000 give pieces of 3000,
// 3000 and 4000, the last ending both.
void walk_pieces(const PileRow& row, const std::function<void(const Piece&)>& piece)
{
    int j = 1, k = 1, last_group = 0;
    float a = row.group(1).length, b = row.zone(1).length, depth = 0.0f;
    const auto next_group = [&] {
        // The bound is tested before the entry is read, so j can run past the rest entry, which
        // ends the walk.
        while (++j <= row.nseg + 1 && row.group(j).empty) {}
        if (j <= row.nseg + 1) a = row.group(j).length;
    };
    const auto next_zone = [&] {
        while (++k <= row.nz + 1 && row.zone(k).empty) {}
        if (k <= row.nz + 1) b = row.zone(k).length;
    };
    if (row.group(1).empty) {
        j = 0;
        next_group();
    }
    if (row.zone(1).empty) {
        k = 0;
        next_zone();
    }
    while (j <= row.nseg + 1 && k <= row.nz + 1) {
        Piece p;
        p.length = std::min(a, b);
        depth += p.length;
        p.depth = depth;
        p.group = j;
        p.zone = k;
        p.first_of_group = j != last_group;
        last_group = j;
        // Ends within kSame of each other both close here; otherwise a sliver of a piece would
        // follow.
        p.group_ends = a <= b + kSame;
        p.zone_ends = b <= a + kSame;
        if (p.group_ends && !p.zone_ends) b -= a;
        if (p.zone_ends && !p.group_ends) a -= b;
        piece(p);
        if (p.group_ends) next_group();
        if (p.zone_ends) next_zone();
    }
}

// With Q = 10 and D = 800, a piece of 12000 is drawn 8000 long and one of 5000 keeps its length.
float drawn_length(const PileRow& row, float length)
{
    return is_shortened(row, length) ? row.Q * row.D : length;
}

bool is_shortened(const PileRow& row, float length) { return length > row.Q * row.D + kSame; }

} // namespace pile_row
