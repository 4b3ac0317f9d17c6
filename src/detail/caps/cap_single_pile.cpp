/*
 * Draws the detail of a cap on one central pile, with the plan about the origin and the section
 * above it. Where the pile is narrower than the cap both ways, the cap, its cushion and its bars
 * are drawn around the pile head; otherwise the pile runs up through the full step height and its
 * own bars and hoops are shown instead. Sizes come from CPROJECT and CKFDAT, which have to be
 * prepared first, and the drawing changes the cushion and the bottom level held in CKFDAT.
 */
#include "detail/caps/cap_single_pile.h"

#include <algorithm>
#include <cmath>

#include "detail/annotation/axis_dimension.h"
#include "detail/annotation/bar_labels.h"
#include "detail/annotation/detail_pen.h"
#include "detail/caps/cap_bars.h"
#include "detail/caps/cap_column_drawing.h"
#include "detail/caps/cap_sheet.h"
#include "detail/caps/detail_shapes.h"
#include "detail/caps/pile_grid_dims.h"
#include "host/ph.h"
#include "rt/truth.h"
#include "shared/cdetailpara.h"
#include "shared/ckfdat.h"
#include "shared/cproject.h"

namespace {

constexpr int32_t kPileColour = 14;
constexpr float kPileShown = 1500.0f;   // length of pile drawn below the cap
constexpr float kBarInset = 45.0f;      // the pile head's main bars inside its surface
constexpr int32_t kUnused = 100;
constexpr int32_t kPlanUnused = 70;
constexpr int32_t kVertical = 90, kHorizontal = 0;

void line(float x1, float y1, float x2, float y2) { PH_LINE(x1, y1, x2, y2); }

// The pile head seen in section when the pile is as large as the cap: its
// bars, the hoops seen end-on and its underside line.  Returns the hoops'
// bar code decoded.
SpacedBars pile_head_bars(float d, float yb, float e, float s)
{
    // Bar tops stay 35 below the pile top, and each horizontal leg stops 45 short of the centre
    // line, so the two sides read as separate bent bars.
    const float top = yb + e - 35.0f;
    set_pen(kBarPen);
    line(-d / 2.0f + kBarInset, top, -kBarInset, top);
    line(d / 2.0f - kBarInset, top, kBarInset, top);
    line(-d / 2.0f + kBarInset, yb - kPileShown, -d / 2.0f + kBarInset, top);
    line(d / 2.0f - kBarInset, yb - kPileShown, d / 2.0f - kBarInset, top);

    // A code that decodes to no spacing draws no hoops, and the caller then leaves out their label
    // too.
    const SpacedBars hoops = decode_spaced_bars(CPROJECT.BARCODEY);
    if (hoops.spacing > 0) {
        const float height = e - 35.0f;
        // The spacing only fixes the number of hoops; they are then spread evenly to fill the
        // height. With e = 1035, spacing 200 and s = 20, height is 1000 and m is 5, giving six
        // rows 196 apart.
        const int32_t m = std::max(0, rt::INT(height / static_cast<float>(hoops.spacing)));
        for (int k = 0; k <= m; ++k) {
            // When the spacing exceeds the height, m is 0 and one row is drawn at the bottom,
            // which also avoids dividing by zero.
            const float y = m == 0 ? yb + s / 2.0f
                                   : yb + s / 2.0f + static_cast<float>(k) * (height - s) / static_cast<float>(m);
            const int32_t filled = 1;
            PH_DISC(-d / 2.0f + kBarInset - s / 2.0f, y, s / 3.0f, filled);
            PH_DISC(d / 2.0f - kBarInset + s / 2.0f, y, s / 3.0f, filled);
        }
    }
    set_pen(kCapOutlinePen);
    line(-d / 2.0f, yb, d / 2.0f, yb);
    return hoops;
}

// Dimensions of the plan: the cap's halves about its axes and the column's
// halves and offset, at the right (in y) and below (in x).
void plan_dimensions(float x0, float y0, float xd, float xd2, float fs, float s)
{
    // A turned column is dimensioned by its projected widths, not by its own sides.
    const ColumnProjection col = column_projection();
    const float w1 = CPROJECT.STEPW.get(1), l1 = CPROJECT.STEPL.get(1);
    const float ox = CPROJECT.COLOX, oy = CPROJECT.COLOY;
    const int32_t i6 = 0, i6col = 1;

    // Dimension chains are stacked fs apart, the cap halves outermost and the column inside them.
    // With s = 20, fs is 160 and the chains lie at 730, 570 and 410 beyond xd.
    const float xe = xd2 - 160.0f - fs;
    DIM2(xd, xe, y0 + l1, 0.0f, kPlanUnused, i6, kVertical, s);
    DIM2(xd, xe, y0, 0.0f, kPlanUnused, i6, kVertical, s);
    line(xd - 450.0f, oy, xd + 1050.0f, oy);
    line(xd - 450.0f, 0.0f, xd + 1050.0f, 0.0f);
    DIM2(xd, xe - fs, oy + col.wy / 2.0f, oy, kPlanUnused, i6col, kVertical, s);
    DIM2(xd, xe - fs, oy, oy - col.wy / 2.0f, kPlanUnused, i6col, kVertical, s);
    // An offset of 0.01 or less gets no dimension, since the column and cap axes then coincide.
    if (std::fabs(oy) > 0.01f) DIM2(xd, xe - 2.0f * fs, oy, 0.0f, kPlanUnused, i6col, kVertical, s);

    const float ye = y0 - fs, yl = y0 - 1210.0f;
    DIM2(x0, 0.0f, ye, yl, kPlanUnused, i6, kHorizontal, s);
    DIM2(x0 + w1, 0.0f, ye, yl, kPlanUnused, i6, kHorizontal, s);
    // Both axes are extended through the chains below the plan, the column's first and then the
    // cap's, so that an offset can be read between them.
    line(ox, ye + 350.0f, ox, ye - 1210.0f);
    line(0.0f, ye + 350.0f, 0.0f, ye - 1210.0f);
    DIM2(ox - col.wx / 2.0f, ox, ye, yl + fs, kPlanUnused, i6col, kHorizontal, s);
    DIM2(ox, ox + col.wx / 2.0f, ye, yl + fs, kPlanUnused, i6col, kHorizontal, s);
    if (std::fabs(ox) > 0.01f) DIM2(ox, 0.0f, ye, yl + 2.0f * fs, kPlanUnused, i6col, kHorizontal, s);
}

}  // namespace

void DRW_ZCT1(const int32_t& ICAP)
{
    const float s = CPROJECT.CTSCALE;
    const float w = CPROJECT.CTW1, l = CPROJECT.CTL1;
    const float x0 = -w / 2.0f, y0 = -l / 2.0f;
    // Lifts the section clear of the plan: a cap 1000 long has its plan edge at 500 and its
    // underside at 3500, so the pile, cut 1500 lower, ends at 2000.
    const float yb = l / 2.0f + 3000.0f;
    const float yt = yb + CPROJECT.STEPH.get(1);
    const float fs = 3.0f * s + 100.0f;
    const CapPileShape pile = cap_pile_shape();
    const float d = pile.size;
    // The pile has to be narrower in both directions; equalling the cap in just one is enough for
    // the other case.
    const bool small = d < w && d < l;
    // Size passed to the plan's bar drawing: a third of the shorter side but at most 900, so 3000
    // by 3600 gives 900 and not 1000.
    const float sz = std::min({w / 3.0f, l / 3.0f, 900.0f});

    draw_cap_title(ICAP, y0, s);
    const int32_t no_number = 0;
    const float centre = 0.0f, turn = 0.0f;
    DRWPILESYM(no_number, pile.shape, centre, centre, d, turn, CDETAILPARA.LTPILE, kPileColour);

    float e = 0.0f;   // the pile top above the cap underside
    if (small) {
        DIM_PGRID(x0, y0, s);
        set_pen(kCapOutlinePen);
        // The cushion is drawn as two strips, left and right of the pile, each reaching its own
        // thickness beyond the cap.
        const float c = CKFDAT.CUSHION;
        DRWRECT(x0 - c, yb - c, -d / 2.0f, yb);
        DRWRECT(d / 2.0f, yb - c, w / 2.0f + c, yb);
    } else {
        // The pile top rises to the top of the steps, and clearing the shared cushion makes the
        // cushion dimension below start and end at yb.
        e = CPROJECT.CTHSTEPS;
        CKFDAT.CUSHION = 0.0f;
    }

    set_pen(kCapOutlinePen);
    line(-d / 2.0f, yb + e, d / 2.0f, yb + e);
    line(-d / 2.0f, yb - kPileShown, -d / 2.0f, yb + e);
    line(d / 2.0f, yb - kPileShown, d / 2.0f, yb + e);
    pile_break_mark(0.0f, d / 2.0f, yb - kPileShown);

    SpacedBars hoops;
    if (small) {
        const float h1 = CPROJECT.STEPH.get(1), w1 = CPROJECT.STEPW.get(1);
        const float none = 0.0f;
        const int32_t faces_only = 0;
        DRW_CSTUB(x0, yb, h1, none, w1, none, faces_only);
        line(x0, yt, x0 + w1, yt);
        DRWRECT(x0, y0, x0 + w1, y0 + CPROJECT.STEPL.get(1));
    } else {
        hoops = pile_head_bars(d, yb, e, s);
    }

    // Measured from the wider of cap and pile, so that the dimensions clear both.
    const float xd = std::max(w / 2.0f, d / 2.0f) + 190.0f, xd2 = xd + 1050.0f;
    const int32_t i6 = 0;
    DIM2(xd, xd2, yb - CKFDAT.CUSHION, yb, kUnused, i6, kVertical, s);
    DIM2(xd, xd2, yb, yt, kUnused, i6, kVertical, s);
    // Hoops are decoded only in the large-pile case, so their label belongs to that case alone.
    if (!small && hoops.spacing > 0) {
        const float upright = 90.0f;
        TXT_BARSP(hoops.diameter, hoops.spacing, xd2 + 4.0f * s, (yb + yt) / 2.0f, upright, hoops.grade, s);
    }
    dim_above_steps(xd, xd2, yt, CPROJECT.CTHTOT - CPROJECT.CTHSTEPS, s);
    const float c = small ? CKFDAT.CUSHION : 0.0f;
    DIM2(w / 2.0f + c, w / 2.0f, yb - 190.0f, yb - 350.0f, 30, 1, kHorizontal, s);

    // Scaled before use because the cap height added to it is in millimetres; the shared field
    // keeps the scaled value after the return.
    CKFDAT.CTBOTLEV *= 1000.0f;
    draw_cap_levels(xd2, yb, CPROJECT.CTHTOT, CKFDAT.CTBOTLEV + CPROJECT.CTHTOT, CKFDAT.CTBOTLEV, s);
    plan_dimensions(x0, y0, xd, xd2, fs, s);

    // The product is zero if either bar code is missing, and then neither the section bars nor the
    // plan bars are drawn.
    if (small && CPROJECT.BARCODEY * CPROJECT.BARCODEX > 0.001f) {
        DRW_RBAR1(x0 + 25.0f, x0 + w - 25.0f, yb + CKFDAT.BARCOVER, yb + CPROJECT.CTHSTEPS - 25.0f, CPROJECT.BARCODEY,
                  CPROJECT.BARCODEX);
        const float quarter = 90.0f, none = 0.0f;
        DRW_CTBAR(x0, y0, sz, none, quarter, CPROJECT.BARCODEY, CPROJECT.BARCODEX, none, none);
    }
    DRW_CTCOL(ICAP, CKFDAT.BARCOVER, yt, yb, CPROJECT.CTHTOT, CPROJECT.CTHSTEPS);
}
