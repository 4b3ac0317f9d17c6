// RDPTPTXT and RDCTPTXT: the pile-type and cap-type tables read back from
// text in the layout of PILE.OUT and GROUP.OUT.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "detail/tables/text_read.h"
#include "detail/tables/text_tables.h"
#include "rt/text_field.h"
#include "rt/truth.h"
#include "shared/ckfdat.h"

namespace {

constexpr int kUnit = 5;
constexpr float kMm = 1000.0f;
constexpr int32_t kSquarePile = 1;
constexpr int32_t kMaxSteps = 4;   // step sizes are in the text for 1 to 4 steps

// Defaults of a row read from text.
constexpr float kColumnSize = 400.0f;
constexpr float kBarCover = 35.0f;
constexpr float kCushion = 100.0f;

using PileRead = TableRead<PileTypeTable>;
using CapRead = TableRead<CapTypeTable>;

bool fits_piles(int32_t last) { return last <= ckfdat::kPileColumns; }
bool fits_caps(int32_t last) { return last <= ckfdat::kCapColumns; }

// One pile type: eight values, then the node positions of a square pile, or
// the bar groups and stirrup zones and the enlarged base of another pile.
bool read_pile_type(PileRead& r, int32_t i)
{
    if (!r.into(i, 1)) return false;
    const bool square = rt::NINT(r.table().get(i, 1)) % 100 == kSquarePile;
    if (!r.run(i, 2, 2, kMm)) return false;
    if (!r.run(i, 4, 3, square ? 1.0f : kMm) || !r.run(i, 7, 2)) return false;
    const int32_t a = rt::NINT(r.table().get(i, 7));
    const int32_t b = rt::NINT(r.table().get(i, 8));
    // Counts as read can be anything; each is held to the row before any sum.
    if (b < 0 || b > ckfdat::kPileColumns) return false;
    if (square) return fits_piles(8 + b) && r.run(i, 9, b, kMm);
    if (a < 0 || a > ckfdat::kPileColumns || !fits_piles(13 + 2 * (a + b))) return false;
    const int32_t c = 2 * (a + b);
    for (int32_t k = 9; k <= 8 + c; ++k)
        if (!r.into(i, k, k % 2 == 0 ? kMm : 1.0f)) return false;
    return r.into(i, 9 + c) && r.run(i, 10 + c, 4, kMm);
}

// One cap type: ten values, the step sizes with the counts, then the step
// outlines and piles of the vertex-list form or the grid lists of the sized
// form, each with the defaults of a row read from text.
bool read_cap_type(CapRead& r, int32_t i)
{
    CapTypeTable& t = r.table();
    if (!r.run(i, 1, 2) || !r.into(i, 3, kMm) || !r.into(i, 4) || !r.into(i, 5, kMm) || !r.run(i, 6, 5)) return false;
    // Magnitudes taken in 64 bits, so that the most negative count has one.
    const int64_t kind = std::llabs(int64_t{rt::NINT(t.get(i, 1))});
    const int64_t steps = std::llabs(int64_t{rt::NINT(t.get(i, 2))});
    const bool vertex_list = t.get(i, 2) <= 0.001f;
    if (steps < 1 || steps > kMaxSteps || kind > ckfdat::kCapColumns) return false;
    const int32_t k = static_cast<int32_t>(kind), ns = static_cast<int32_t>(steps);
    const int32_t k0 = 3 * ns;
    // Step sizes and the column offset in m, then 1, NP, 1, NX and NY.
    if (!r.run(i, 11, k0 + 2, kMm) || !r.run(i, 13 + k0, 5)) return false;
    const int32_t np = rt::NINT(t.get(i, 14 + k0));
    if (np < 0 || np > ckfdat::kCapPiles) return false;
    if (vertex_list) {
        const int32_t listed = 2 * k * ns + 2 * np;
        if (!fits_caps(19 + k0 + listed)) return false;
        t.set(i, 2, -static_cast<float>(ns));
        if (ns == 1) t.set(i, 12, 0.0f);   // the column rotation, where no step size is kept
        t.set(i, 16 + k0, kColumnSize);
        t.set(i, 17 + k0, kColumnSize);
        if (!r.run(i, 18 + k0, listed, kMm)) return false;
        t.set(i, 18 + k0 + listed, kBarCover);
        t.set(i, 19 + k0 + listed, kCushion);
        return true;
    }
    const int32_t nx = rt::NINT(t.get(i, 16 + k0));
    const int32_t ny = rt::NINT(t.get(i, 17 + k0));
    if (nx < 0 || ny < 0 || nx > ckfdat::kGridValues || ny > ckfdat::kGridValues) return false;
    const int32_t after = 18 + k0 + nx + ny;
    if (!fits_caps(after + 4)) return false;
    const bool rectangular = k > 0 && k < 3;
    if (!r.run(i, 18 + k0, nx, rectangular ? kMm : 1.0f) || !r.run(i, 18 + k0 + nx, ny, kMm)) return false;
    const float defaults[] = {kColumnSize, kColumnSize, 0.0f, kBarCover, kCushion};
    for (int32_t j = 0; j < 5; ++j) t.set(i, after + j, defaults[j]);
    return true;
}

// Reads the file named in FNAME with READ_ROW for each row; the table and its
// count change only when every row was read.
template <typename Table, typename ReadRow>
void read_table(const char* FNAME, int FNAME_len, Table& table, int32_t& count, ReadRow read_row)
{
    const std::string name(rt::field_text(FNAME, static_cast<std::size_t>(std::max(FNAME_len, 0))));
    TextValues values;
    if (!values.open(kUnit, name)) return;
    int32_t rows = 0;
    if (!read_row_count(values, rows)) {
        report_refused(name, 0);
        return;
    }
    TableRead<Table> r(values, table);
    for (int32_t i = 1; i <= rows; ++i) {
        if (!read_row(r, i)) {
            report_refused(name, i);
            return;
        }
    }
    table = r.table();
    count = rows;
    report_unfit(name, r.unfit());
}

} // namespace

void RDPTPTXT(const char* FNAME, int FNAME_len)
{
    read_table(FNAME, FNAME_len, CKFDAT.PTP, CKFDAT.NPT, read_pile_type);
}

void RDCTPTXT(const char* FNAME, int FNAME_len)
{
    read_table(FNAME, FNAME_len, CKFDAT.CTP, CKFDAT.NCT, read_cap_type);
}
