/*
 * Draws the whole detail of one pile row, with x = 0 on the pile axis, y = 0 at the pile top and
 * depths negative. A square pile branches off before the full row is read. For the others the
 * sections are drawn first, because the elevation takes the bar points from them. The elevation
 * returns the drawn bottom and the last ticks, and these place the annotation columns and the
 * base.
 */
#include "detail/piles/pile_detail.h"

#include "detail/annotation/axis_dimension.h"
#include "detail/annotation/level_mark.h"
#include "detail/common/detail_geometry.h"
#include "detail/piles/pile_drawing.h"
#include "detail/piles/pile_elevation.h"
#include "detail/piles/pile_joints.h"
#include "detail/piles/pile_row.h"
#include "detail/piles/pile_sections.h"
#include "detail/piles/square_pile.h"
#include "host/ph.h"
#include "shared/ckfdat.h"

namespace {

using pile_row::PileRow;

constexpr int32_t kDimSize = 40, kDimMark = 1;
constexpr int32_t kAcross = 0, kUpright = 90;

void dim(float a1, float a2, float b1, float b2, int32_t code, float s)
{
    DIM2(a1, a2, b1, b2, kDimSize, kDimMark, code, s);
}

// Draws the top edge at PB and both sides down to y = 0, where the elevation's outline takes over.
void head(const PileRow& row)
{
    const float r = row.D / 2.0f;
    pile_pen::outline();
    PH_LINE(-r, row.PB, r, row.PB);
    PH_LINE(-r, row.PB, -r, 0.0f);
    PH_LINE(r, row.PB, r, 0.0f);
}

// The two columns' lines, the head and projection heights and the level
// marks at the top and at the bottom.
void columns(const PileRow& row, const pile_elevation::Ends& ends, float s)
{
    const float xr = pile_elevation::right_column(row), xl = pile_elevation::left_column(row);
    pile_pen::annotation_wide();
    pile_slash(xl + 200.0f, 0.0f, s / 2.0f, true);
    dim(xr, xr + 300.0f, 0.0f, row.PB, kUpright, s);
    dim(xr, xr + 300.0f, row.PA + row.PB, row.PB, kUpright, s);
    pile_pen::annotation();
    // The column lines run s past the pile top and s past the last tick.
    PH_LINE(xr + 300.0f, s, xr + 300.0f, ends.group_tick - s);
    PH_LINE(xl + 200.0f, s, xl + 200.0f, ends.zone_tick - s);
    PH_LINE(xl, 0.0f, xl + 360.0f, 0.0f);
    PH_LINE(xr + 300.0f, 0.0f, xr + 500.0f, 0.0f);
    PH_LINE(xr + 300.0f, ends.group_tick, xr + 500.0f, ends.group_tick);
    DRW_ELEV(xr + 450.0f, 0.0f, 1000.0f * row.top, 1, s);
    // The mark sits at the last drawn tick but shows the real level: top -2 m with LEN 20000 gives
    // -2000 - 20000 = -22000.
    DRW_ELEV(xr + 450.0f, ends.group_tick, 1000.0f * row.top - row.LEN, 1, s);
}

// Builds the base upward from the drawn bottom: HR, then the straight HS, then the taper HT. With
// 200, 300 and 1000 the sides start at yb + 200, turn inward at yb + 500 and meet the shaft at yb
// + 1500.
void enlarged_base(const PileRow& row, const pile_elevation::Ends& ends, float s)
{
    const float yb = ends.bottom, r = row.D / 2.0f, w = row.WB / 2.0f;
    dim(-r, r, yb - 100.0f, yb - 300.0f, kAcross, s);
    dim(-w, w, yb - 100.0f, yb - 500.0f, kAcross, s);
    pile_pen::outline();
    if (row.HR >= 0.00001f) {
        float xc = 0.0f, yc = 0.0f, a1 = 0.0f, a2 = 0.0f, radius = 0.0f;
        ARC2P(-w, yb + row.HR, w, yb + row.HR, -row.HR, xc, yc, a1, a2, radius);
        PH_ARC(xc, yc, radius, a1, a2);
    } else {
        PH_LINE(-w, yb, w, yb);
    }
    const float straight_top = yb + row.HR + row.HS;
    for (const float side : {-1.0f, 1.0f}) {
        PH_LINE(side * w, yb + row.HR, side * w, straight_top);
        PH_LINE(side * r, yb + row.HB(), side * w, straight_top);
    }
    const float xr = pile_elevation::right_column(row), y = ends.group_tick;
    if (row.HR > 0.0001f) dim(xr - 100.0f, xr + 100.0f, y, y + row.HR, kUpright, s);
    if (row.HS > 0.0001f) dim(xr - 100.0f, xr + 100.0f, y + row.HR + row.HS, y + row.HR, kUpright, s);
    if (row.HT > 0.0001f) dim(xr - 100.0f, xr + 100.0f, y + row.HB(), y + row.HR + row.HS, kUpright, s);
}

void flat_bottom(const PileRow& row, float yb, float s)
{
    const float r = row.D / 2.0f;
    pile_pen::outline();
    PH_LINE(-r, yb, r, yb);
    dim(-r, r, yb - 100.0f, yb - 300.0f, kAcross, s);
}

} // namespace

void DRW_PILEDT(const int32_t& IPT, const float& SC, const float& H)
{
    int32_t kind = 0, layer = 0;
    pile_row::decode_code(CKFDAT.PTP.get(IPT, 1), kind, layer);
    if (kind == pile_row::kSquare) {
        DRW_SQPILE(IPT, SC, layer);
        return;
    }
    const PileRow row = pile_row::read_pile_row(IPT, true);
    // A row without a usable diameter or length draws nothing.
    if (!row.usable) return;
    head(row);
    const pile_sections::Sections sections = pile_sections::draw_sections(row, SC, H);
    const pile_elevation::Ends ends = pile_elevation::draw_elevation(row, sections, SC);
    columns(row, ends, SC);
    if (row.enlarged)
        enlarged_base(row, ends, SC);
    else
        flat_bottom(row, ends.bottom, SC);
    // The figures need the jointed kind with both switch and type nonzero; a type other than 1 or
    // 2 still draws nothing.
    if (row.kind == pile_row::kJointed && row.joint_switch != 0 && row.joint_type != 0)
        draw_pile_joints(row.joint_type, row.D, SC);
}
