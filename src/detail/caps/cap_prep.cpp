#include "detail/caps/cap_prep.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "detail/outline/cap_layout.h"
#include "detail/outline/cap_outline.h"
#include "detail/outline/cap_row.h"
#include "host/ph.h"
#include "rt/truth.h"
#include "shared/cdrawstate.h"
#include "shared/ckfdat.h"
#include "shared/cproject.h"

namespace {

constexpr float kDefaultColumn = 400.0f;   // column size when the row gives none
constexpr float kShiftMargin = 600.0f;     // the top step must exceed the column by this to move
constexpr float kShiftStep = 50.0f;        // the upper steps move in whole multiples of this

// The form of a row: sized (step sizes and grid lists) or listed vertices.
bool sized_form(const CapRow& row) { return row.col(2) > 0.001f; }
bool rectangular(int32_t kind) { return kind == 1 || kind == 2 || kind == -1 || kind == -2; }

// Round caps and listed caps keep the column as the extent entry after the
// steps; the others compute their setbacks from the step sizes.
bool column_is_extent(const CapRow& row, int32_t kind) { return kind == 0 || row.col(2) < 0.001f; }

int64_t grid_count(const CapRow& row, int32_t k) { return std::max(row.count(k), 0); }

// The last column the layout of the row reads (the cushion after the piles).
int64_t last_column(const CapRow& row)
{
    const int64_t k0 = row.k0();
    const int64_t np = std::max(row.pile_count(), 0);
    if (sized_form(row)) return 22 + k0 + grid_count(row, 16 + k0) + grid_count(row, 17 + k0) + 2 * np;
    return 19 + (2 * int64_t{row.sides()} + 3) * row.steps() + 2 * np;
}

void set_extents(int32_t j, float xmin, float xmax, float ymin, float ymax)
{
    CDRAWSTATE.STXMIN.set(j, xmin);
    CDRAWSTATE.STXMAX.set(j, xmax);
    CDRAWSTATE.STYMIN.set(j, ymin);
    CDRAWSTATE.STYMAX.set(j, ymax);
}

// Extents and sizes of step j of a polygonal cap, from its outline.  A step
// without an outline has zero extents.
void polygon_step(int32_t icap, int32_t j)
{
    float x[kCapOutlinePoints] = {};
    float y[kCapOutlinePoints] = {};
    int32_t n = 0;
    const float zero = 0.0f;
    CTSTEPPOLY(icap, j, n, x, y, zero, zero, zero);
    if (n > 0)
        set_extents(j, PH_MINVAL(n, x), PH_MAXVAL(n, x), PH_MINVAL(n, y), PH_MAXVAL(n, y));
    else
        set_extents(j, 0.0f, 0.0f, 0.0f, 0.0f);
    CPROJECT.STEPW.set(j, CDRAWSTATE.STXMAX.get(j) - CDRAWSTATE.STXMIN.get(j));
    CPROJECT.STEPL.set(j, CDRAWSTATE.STYMAX.get(j) - CDRAWSTATE.STYMIN.get(j));
}

void lay_out_steps(const CapRow& row, int32_t icap)
{
    const int32_t ns = CPROJECT.NSTEP;
    for (int32_t j = 1; j <= ns; ++j) {
        if (CPROJECT.CTKIND == 0) {
            const float h = row.first_size(j) / 2.0f;
            set_extents(j, -h, h, -h, h);
            CPROJECT.STEPW.set(j, 2.0f * h);
            CPROJECT.STEPL.set(j, 2.0f * h);
        } else if (std::abs(CPROJECT.CTKIND) >= 3) {
            polygon_step(icap, j);
        } else {
            const float w = row.first_size(j);
            const float l = row.second_size(j);
            set_extents(j, -w / 2.0f, w / 2.0f, -l / 2.0f, l / 2.0f);
            CPROJECT.STEPW.set(j, w);
            CPROJECT.STEPL.set(j, l);
        }
    }
}

void take_column(const CapRow& row)
{
    const int32_t k0 = row.k0();
    CPROJECT.COLOX = row.col(11 + k0);
    CPROJECT.COLOY = row.col(12 + k0);
    if (sized_form(row)) {
        const int64_t first = 18 + k0 + grid_count(row, 16 + k0) + grid_count(row, 17 + k0);
        CPROJECT.COLSX = row.col(static_cast<int32_t>(first));
        CPROJECT.COLSY = row.col(static_cast<int32_t>(first + 1));
        CPROJECT.COLANG = row.col(static_cast<int32_t>(first + 2));
    } else {
        // The listed form keeps no column rotation.
        CPROJECT.COLSX = row.col(16 + k0);
        CPROJECT.COLSY = row.col(17 + k0);
        CPROJECT.COLANG = 0.0f;
    }
}

// How the upper steps move towards an off-centre column: the number m of
// steps whose setbacks change and the move DX, DY of each.
struct Shift {
    int32_t m = 0;
    float dx = 0.0f;
    float dy = 0.0f;
};

Shift column_shift(const CapRow& row)
{
    Shift s;
    const int32_t kind = CPROJECT.CTKIND;
    if (!(((kind > 0 && kind < 3) || kind < 0) && row.col(2) > 0.01f)) return s;
    const int32_t ns = CPROJECT.NSTEP;
    const bool off_x = std::fabs(CPROJECT.COLOX) > 1.0f;
    const bool off_y = std::fabs(CPROJECT.COLOY) > 1.0f;
    if (CPROJECT.STEPW.get(ns) - CPROJECT.COLSX < kShiftMargin || CPROJECT.STEPL.get(ns) - CPROJECT.COLSY < kShiftMargin)
        s.m = ns - 1;
    else if (off_x)
        s.m = ns;
    else if (off_y)
        s.m = 1;
    if (s.m == 0) return s;
    const float m = static_cast<float>(s.m);
    if (off_x) s.dx = kShiftStep * std::trunc(CPROJECT.COLOX / (kShiftStep * m));
    if (off_y) s.dy = kShiftStep * std::trunc((CPROJECT.COLOY / m) / kShiftStep);
    return s;
}

float nearest(float v) { return static_cast<float>(rt::NINT(v)); }

// Setbacks of round and listed caps: the differences of the extents, the
// column being the entry after the steps.
void setbacks_from_extents()
{
    const int32_t ns = CPROJECT.NSTEP;
    set_extents(ns + 1, CPROJECT.COLOX - CPROJECT.COLSX / 2.0f, CPROJECT.COLOX + CPROJECT.COLSX / 2.0f,
                CPROJECT.COLOY - CPROJECT.COLSY / 2.0f, CPROJECT.COLOY + CPROJECT.COLSY / 2.0f);
    const CDRAWSTATE_t& e = CDRAWSTATE;
    for (int32_t j = 1; j <= ns; ++j) {
        CPROJECT.SETL.set(j, nearest(e.STXMIN.get(j + 1) - e.STXMIN.get(j)));
        CPROJECT.SETB.set(j, nearest(e.STYMIN.get(j + 1) - e.STYMIN.get(j)));
        CPROJECT.SETR.set(j, nearest(e.STXMAX.get(j) - e.STXMAX.get(j + 1)));
        CPROJECT.SETT.set(j, nearest(e.STYMAX.get(j) - e.STYMAX.get(j + 1)));
    }
}

// Setbacks of the other caps: centred steps, the m lowest moved by the shift.
void setbacks_from_sizes(const Shift& s)
{
    const int32_t ns = CPROJECT.NSTEP;
    for (int32_t j = 1; j <= ns; ++j) {
        const float x = nearest((CPROJECT.STEPW.get(j) - CPROJECT.STEPW.get(j + 1)) / 2.0f);
        const float y = nearest((CPROJECT.STEPL.get(j) - CPROJECT.STEPL.get(j + 1)) / 2.0f);
        const bool moved = j <= s.m;
        const float dx = moved && std::fabs(CPROJECT.COLOX) > 1.0f ? s.dx : 0.0f;
        const float dy = moved && std::fabs(CPROJECT.COLOY) > 1.0f ? s.dy : 0.0f;
        CPROJECT.SETL.set(j, x + dx);
        CPROJECT.SETR.set(j, x - dx);
        CPROJECT.SETB.set(j, y + dy);
        CPROJECT.SETT.set(j, y - dy);
    }
}

void take_bar_codes(const CapRow& row)
{
    const bool triangle = std::abs(CPROJECT.CTKIND) == 3;
    CPROJECT.BARCODEX = row.col(triangle ? 10 : 9);
    CPROJECT.BARCODEY = row.col(triangle ? 9 : 10);
}

}  // namespace

bool cap_row_fits(int32_t ICAP)
{
    const CapRow row(ICAP);
    const int32_t kind = rt::NINT(row.col(1));
    // Rectangular caps of the sized form may use all five extent entries; the
    // others keep to four steps (round and listed caps put the column in the fifth).
    const int32_t limit = cdrawstate::kStepExtents - ((rectangular(kind) && !column_is_extent(row, kind)) ? 0 : 1);
    return row.steps() <= limit && last_column(row) <= ckfdat::kCapColumns;
}

void ZCT_PREP(const int32_t& ICAP, const int32_t& IPILE)
{
    if (!cap_row_fits(ICAP)) return;
    const CapRow row(ICAP);
    const float zero = 0.0f;
    CTLAYOUT(ICAP, zero, zero, zero);
    const bool from_table = IPILE == 0;
    if (!from_table) CKFDAT.CTPILE = IPILE;

    CPROJECT.CTKIND = rt::NINT(row.col(1));
    CPROJECT.NSTEP = row.steps();
    const int32_t ns = CPROJECT.NSTEP;
    if (from_table) CPROJECT.CTHTOT = row.col(3);
    if (CPROJECT.CTKIND < 0) CPROJECT.SOCKETD = row.col(5);
    if (from_table || CPROJECT.BARCODEX == 0.0f || CPROJECT.BARCODEY == 0.0f) take_bar_codes(row);

    lay_out_steps(row, ICAP);
    if (from_table)
        for (int32_t j = 1; j <= ns; ++j) CPROJECT.STEPH.set(j, row.col(10 + 2 * ns + j));
    float sum = 0.0f;
    for (int32_t j = 1; j <= ns; ++j) sum += CPROJECT.STEPH.get(j);
    CPROJECT.CTHSTEPS = sum;
    if (CPROJECT.CTKIND < 0) CPROJECT.CTHTOT = sum;

    if (from_table) take_column(row);
    if (CPROJECT.COLSX < 0.1f && CPROJECT.COLSY < 0.1f) {
        CPROJECT.COLSX = CPROJECT.COLSY = kDefaultColumn;
        CPROJECT.COLANG = 0.0f;
    }
    const Shift shift = column_shift(row);
    CPROJECT.STEPW.set(ns + 1, CPROJECT.COLSX);
    CPROJECT.STEPL.set(ns + 1, CPROJECT.COLSY);
    CPROJECT.CTW1 = CPROJECT.STEPW.get(1);
    CPROJECT.CTL1 = CPROJECT.STEPL.get(1);

    if (column_is_extent(row, CPROJECT.CTKIND))
        setbacks_from_extents();
    else
        setbacks_from_sizes(shift);
}
