// WRTXTOUT: the geology, the pile-type table and the cap-type table written
// out as comma-separated text in the current folder.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "detail/tables/text_lines.h"
#include "detail/tables/text_tables.h"
#include "rt/edit_descriptors.h"
#include "rt/truth.h"
#include "shared/cdzdata.h"
#include "shared/ckfdat.h"

namespace {

constexpr int kUnit = 5;
// The tables hold lengths in mm and the text holds metres; the import multiplies by 1000 in the
// same columns, so a change of scale must be made on both sides.
constexpr float kMetre = 0.001f;
constexpr int32_t kSquarePile = 1;

using Lines = std::vector<std::string>;

void append(Lines& to, const Lines& lines) { to.insert(to.end(), lines.begin(), lines.end()); }

// The row count is held to the table size, so a bad count can neither run past the table nor be
// written at the head of the file.
int32_t rows(int32_t count) { return std::clamp(count, 0, ckfdat::kTableRows); }

// A count from a column, held to the columns a row has.
int32_t column_count(float v) { return std::clamp(rt::NINT(v), 0, ckfdat::kCapColumns); }

// ---- DZ.OUT -------------------------------------------------------------------

Lines geology_lines()
{
    const CDZDATA_t& g = CDZDATA;
    // The clamped counts serve both as the header and as the loop limits, so the header agrees
    // with the lines that follow.
    const int np = std::clamp(g.NP, 0, dz::kBoreholes);
    const int ne = std::clamp(g.NE, 0, dz::kElements);
    const int nl = std::clamp(g.NL, 0, dz::kLayers);
    Lines lines;
    lines.push_back(rt::format_I(np, 3) + "," + rt::format_I(ne, 3) + "," + rt::format_I(nl, 3));
    for (int e = 1; e <= ne; ++e) {
        std::string line = rt::format_I(e, 3);
        // The three entries of an element are written in reverse, third to first.
        for (int k = 3; k >= 1; --k) line += "," + rt::format_I(g.IE[k - 1][e - 1], 3);
        lines.push_back(line);
    }
    for (int l = 1; l <= nl; ++l) lines.push_back(rt::format_I(g.KSOIL[l - 1], 4));
    // The layer averages in the order the dump lists them.
    constexpr int kAverages[] = {1, 2, 5, 3, 4};
    for (int b = 1; b <= np; ++b) {
        std::string line = rt::format_I(b, 3);
        // Z[0] belongs to the borehole itself and goes on its POINT line; layer l takes Z[l]
        // below, while AVG and KSOIL start at l - 1.
        for (const float v : {g.X[b - 1], g.Y[b - 1], g.Z[0][b - 1], g.W[b - 1]}) line += "," + rt::format_F(v, 10, 2);
        lines.push_back(line + "  ;POINT");
        for (int l = 1; l <= nl; ++l) {
            std::string layer = rt::format_I(l, 3) + "," + rt::format_F(g.Z[l][b - 1], 10, 2);
            for (const int j : kAverages) layer += "," + rt::format_F(g.AVG[l - 1][j - 1], 10, 2);
            lines.push_back(layer);
        }
    }
    return lines;
}

// ---- PILE.OUT -----------------------------------------------------------------

float ptp(int32_t i, int32_t k) { return CKFDAT.PTP.get(i, k); }

Lines square_pile_lines(int32_t i)
{
    // The clamped count is written and also drives the node loop, so the number in the text
    // matches the values after it. A count of 3 takes columns 9 to 11 and fills two lines, two
    // values and then one.
    const int32_t b = std::clamp(rt::NINT(ptp(i, 8)), 0, ckfdat::kPileColumns);
    Lines lines{DumpLine()
                    .I(rt::NINT(ptp(i, 1)), 1)
                    .F(ptp(i, 2) * kMetre, 3, 1)
                    .F(ptp(i, 3) * kMetre, 5, 1)
                    .F(ptp(i, 4), 4, 2)
                    .F(ptp(i, 5), 4, 2)
                    .F(ptp(i, 6), 6, 3)
                    .F(ptp(i, 7), 6, 3)
                    .I(b, 2)
                    .str()};
    std::vector<float> nodes;
    for (int32_t k = 9; k <= 8 + b; ++k) nodes.push_back(ptp(i, k) * kMetre);
    append(lines, value_lines(nodes, 2, 5, 2));
    return lines;
}

Lines round_pile_lines(int32_t i)
{
    const int32_t a = std::clamp(rt::NINT(ptp(i, 7)), 0, ckfdat::kPileColumns);
    const int32_t b = std::clamp(rt::NINT(ptp(i, 8)), 0, ckfdat::kPileColumns);
    // The a + b pairs take c columns from 9 on, and the base follows them. With a = 2 and b = 1, c
    // is 6: pairs in 9 to 14, the base code in 15, its four sizes in 16 to 19.
    const int32_t c = 2 * (a + b);
    DumpLine head;
    head.I(rt::NINT(ptp(i, 1)), 1).F(ptp(i, 2) * kMetre, 3, 1).F(ptp(i, 3) * kMetre, 5, 1);
    for (int32_t k = 4; k <= 6; ++k) head.F(ptp(i, k) * kMetre, 5, 3);
    Lines lines{head.I(a, 2).I(b, 2).str()};
    // Bar and stirrup codes as they are, each followed by its length in m.
    std::vector<float> pairs;
    // Pairs start at column 9, so odd columns hold codes and even ones lengths; only the even ones
    // are scaled.
    for (int32_t k = 9; k <= 8 + c; ++k) pairs.push_back(k % 2 == 0 ? ptp(i, k) * kMetre : ptp(i, k));
    append(lines, value_lines(pairs, 16, 5, 2));
    DumpLine base;
    base.I(rt::NINT(ptp(i, 9 + c)), 1);
    for (int32_t k = 10 + c; k <= 13 + c; ++k) base.F(ptp(i, k) * kMetre, 3, 1);
    lines.push_back(base.str());
    return lines;
}

Lines pile_type_lines()
{
    const int32_t n = rows(CKFDAT.NPT);
    Lines lines{DumpLine().I(n, 2).str()};
    // The last two digits of the type decide the layout, so 1 and 101 are both square. RDPTPTXT
    // makes the same test, and the two must stay alike for the text to be read back.
    for (int32_t i = 1; i <= n; ++i)
        append(lines, rt::NINT(ptp(i, 1)) % 100 == kSquarePile ? square_pile_lines(i) : round_pile_lines(i));
    return lines;
}

// ---- GROUP.OUT ----------------------------------------------------------------

float ctp(int32_t i, int32_t k) { return CKFDAT.CTP.get(i, k); }

Lines cap_type_lines(int32_t i)
{
    const int32_t k = rt::NINT(ctp(i, 1));
    const int32_t signed_ns = rt::NINT(ctp(i, 2));
    const int32_t ns = column_count(std::fabs(ctp(i, 2)));
    // Every column from 13 on shifts by three for each step. With two steps k0 is 6, so the pile
    // count is in column 20, the grid counts in 22 and 23, and the lists start at 24.
    const int32_t k0 = 3 * ns;
    const int32_t np = column_count(ctp(i, 14 + k0));
    const int32_t nx = rt::NINT(ctp(i, 16 + k0));
    const int32_t ny = rt::NINT(ctp(i, 17 + k0));

    DumpLine head;
    // The step count keeps its sign here, because the import tells the vertex-list form from the
    // sized form by it.
    head.I(k, 2).I(signed_ns, 2);
    for (int32_t col = 3; col <= 8; ++col) head.F(col == 3 || col == 5 ? ctp(i, col) * kMetre : ctp(i, col), 5, 2);
    head.F(ctp(i, 9), 6, 3).F(ctp(i, 10), 6, 3);
    Lines lines{head.str()};

    // Outside 1 to 4 steps this line, with the counts in it, is left out; RDCTPTXT refuses such a
    // row.
    if (ns >= 1 && ns <= 4) {
        DumpLine steps;
        for (int32_t col = 11; col <= 12 + k0; ++col) steps.F(ctp(i, col) * kMetre, 5, 2);
        // The two literal ones stand in the places of columns 13 + k0 and 15 + k0, whose table
        // values are not written.
        for (const int32_t v : {1, np, 1, nx, ny}) steps.I(v, 3);
        lines.push_back(steps.str());
    }

    std::vector<float> values;
    if (ctp(i, 2) <= 0.001f) {
        // The outlines take an x and y for each vertex of each step, and the pile coordinates
        // follow directly. With |k| = 4, one step and 3 piles that is 8 + 6 = 14 values, from
        // column 21 on.
        const int32_t outline = 2 * column_count(std::abs(k)) * ns;
        for (int32_t col = 18 + k0; col < 18 + k0 + outline + 2 * np; ++col) values.push_back(ctp(i, col) * kMetre);
    } else {
        const bool rectangular = k != 0 && std::abs(k) < 3;
        const int32_t xs = column_count(static_cast<float>(nx));
        const int32_t ys = column_count(static_cast<float>(ny));
        // The first list is in metres only for kinds of magnitude 1 or 2; for other kinds its
        // values go out unscaled. The second list, which starts right after the first, is scaled
        // for all kinds.
        for (int32_t j = 0; j < xs; ++j) values.push_back(ctp(i, 18 + k0 + j) * (rectangular ? kMetre : 1.0f));
        for (int32_t j = 0; j < ys; ++j) values.push_back(ctp(i, 18 + k0 + xs + j) * kMetre);
    }
    append(lines, value_lines(values, 10, 5, 2));
    return lines;
}

Lines cap_types_lines()
{
    const int32_t n = rows(CKFDAT.NCT);
    Lines lines{DumpLine().I(n, 2).str()};
    for (int32_t i = 1; i <= n; ++i) append(lines, cap_type_lines(i));
    return lines;
}

} // namespace

void WRTXTOUT()
{
    // The three dumps share one unit, which works because write_text_file closes it before the
    // next begins. Their results are not checked, so one that fails does not stop the others.
    if (CKFDAT.DZSWITCH > 0) write_text_file(kUnit, "DZ.OUT", geology_lines());
    if (CKFDAT.PTDUMP > 0) write_text_file(kUnit, "PILE.OUT", pile_type_lines());
    if (CKFDAT.CTDUMP > 0) write_text_file(kUnit, "GROUP.OUT", cap_types_lines());
}
