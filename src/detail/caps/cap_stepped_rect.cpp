/*
 * Draws a rectangular pile cap in two views that share the x axis: the plan centred on the origin
 * and the section above it. DRW_ZCT2 has step_lists turn the sizes in CPROJECT into running edges
 * and hands these to the step, edge and dimension helpers. CTKIND picks the form: magnitude 1
 * gives sloped faces, other values upright steps, and a negative sign a socket instead of the
 * column. Order matters: the pen carries over between calls, and step() changes setbacks that
 * step_lists must read first.
 */
#include "detail/caps/cap_stepped_rect.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "detail/annotation/axis_dimension.h"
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

constexpr int kMaxSteps = 5;            // steps a rectangular cap's extents hold
constexpr int32_t kPileColour = 14;
constexpr float kPileShown = 1500.0f;
constexpr float kSocketTop = 75.0f;     // socket wall from the column at the cap top
constexpr float kSocketFloor = 50.0f;   // and at the socket floor (the plan's gaps)
constexpr int32_t kSectionUnused = 100, kPlanUnused = 70;
constexpr int32_t kVertical = 90, kHorizontal = 0;

void line(float x1, float y1, float x2, float y2) { PH_LINE(x1, y1, x2, y2); }

float round_mm(float v) { return static_cast<float>(rt::NINT(v)); }

// Step j's left edge XS(j) in plan and section, its lower edge YP(j) in plan
// and its underside YS(j) in the section; YS(NS+1) is the top of the steps.
struct StepLists {
    int ns = 0;
    // Slot 0 stays empty so that indices match step numbers; the highest one used is NS + 1, at
    // most 6.
    std::array<float, kMaxSteps + 2> xs{}, yp{}, ys{};
};

StepLists step_lists(float x0, float y0, float yb)
{
    StepLists s;
    s.ns = std::clamp(CPROJECT.NSTEP, 0, kMaxSteps);
    s.xs[1] = x0;
    s.yp[1] = y0;
    s.ys[1] = yb;
    for (int j = 1; j <= s.ns; ++j) {
        // Each edge is rounded before the next setback is added: from -1000, two setbacks of 300.4
        // give -700 and -400, where the plain sum -399.2 would round to -399.
        s.xs[j + 1] = round_mm(s.xs[j] + CPROJECT.SETL.get(j));
        s.yp[j + 1] = round_mm(s.yp[j] + CPROJECT.SETB.get(j));
        s.ys[j + 1] = round_mm(s.ys[j] + CPROJECT.STEPH.get(j));
    }
    return s;
}

int pile_count() { return std::clamp(CKFDAT.NPILE, 0, ckfdat::kCapPiles); }

// The section cuts through the front row: the piles level with the first
// of the lowest ones (a later pile counts as lower only by more than 0.01).
float front_row_level()
{
    float yf = CKFDAT.PILEY.get(1);
    for (int q = 2; q <= pile_count(); ++q)
        if (CKFDAT.PILEY.get(q) < yf - 0.01f) yf = CKFDAT.PILEY.get(q);
    return yf;
}

// No lower bound is needed, since front_row_level leaves no pile more than 0.01 below YF.
bool in_front_row(int p, float yf) { return CKFDAT.PILEY.get(p) < yf + 0.01f; }

// The cushion under the cap, in pieces between the front-row piles taken
// along the row.
void cushion(float x0, float y0, float w, float yb, float c, float d)
{
    const int n = pile_count();
    if (n == 0) {
        // Without piles the cushion is one unbroken piece, and the pile-grid chains are skipped
        // too.
        DRWRECT(x0 - c, yb - c, w / 2.0f + c, yb);
        return;
    }
    // The chains leave the dimension pen; the cushion is an outline of the cap.
    DIM_PGRID(x0, y0, CPROJECT.CTSCALE);
    set_pen(kCapOutlinePen);
    const PileOrder order = piles_in_order(CKFDAT.PILEX, n);
    const float yf = front_row_level();
    // LEFT is where the next piece starts, so the piles must come in ascending x. With w = 2000, c
    // = 100, d = 400 and piles at -600 and 600 the pieces run -1100 to -800, -400 to 400 and 800
    // to 1100.
    float left = x0 - c;
    for (int i = 0; i < order.count; ++i) {
        if (!in_front_row(order.pile[i], yf)) continue;
        const float x = CKFDAT.PILEX.get(order.pile[i]);
        DRWRECT(left, yb - c, x - d / 2.0f, yb);
        left = x + d / 2.0f;
    }
    DRWRECT(left, yb - c, w / 2.0f + c, yb);
}

void piles(float yb, float c, const CapPileShape& pile)
{
    const int n = pile_count();
    const int32_t no_number = 0;
    const float turn = 0.0f;
    for (int p = 1; p <= n; ++p)
        DRWPILESYM(no_number, pile.shape, CKFDAT.PILEX.get(p), CKFDAT.PILEY.get(p), pile.size, turn, CDETAILPARA.LTPILE,
                   kPileColour);
    // Drawn with the pen the last pile symbol left.
    const float r = pile.size / 2.0f;
    const float yf = front_row_level();
    for (int p = 1; p <= n; ++p) {
        const float x = CKFDAT.PILEX.get(p);
        const bool front = in_front_row(p, yf);
        // A front pile reaches 20 into the cap and gets a head line. A pile behind stops at the
        // cushion's underside, because the cushion is left open only at the front row and its
        // edges would otherwise cross it.
        const float t = front ? yb + 20.0f : yb - c;
        if (front) line(x - r, t, x + r, t);
        line(x - r, yb - kPileShown, x - r, t);
        line(x + r, yb - kPileShown, x + r, t);
        pile_break_mark(x, r, yb - kPileShown);
    }
}

float distance(float x1, float y1, float x2, float y2) { return std::hypot(x1 - x2, y1 - y2); }

// Step j in the section and in plan; in plan a step whose lower left corner
// lies inside the bar diagram (radius SZ about the plan's corner) stops its
// outline at the diagram's circle.
void step(const StepLists& st, int j, float x0, float y0, float sz)
{
    const int ns = st.ns;
    const float w = CPROJECT.STEPW.get(j), l = CPROJECT.STEPL.get(j), h = CPROJECT.STEPH.get(j);
    const float xs = st.xs[j], yp = st.yp[j];
    const int32_t faces_only = 0;
    if (std::abs(CPROJECT.CTKIND) == 1) {
        // In a tapered cap only step 1 has upright sides. Each later step is two slanting lines
        // from the top corners of the step below to its own: setback 600 and height 400 take the
        // left line from (-1000, 300) to (-400, 700).
        if (j == 1) {
            const float none = 0.0f;
            DRW_CSTUB(xs, st.ys[1], h, none, w, none, faces_only);
        } else {
            const float wprev = CPROJECT.STEPW.get(j - 1);
            line(st.xs[j - 1], st.ys[j], xs, st.ys[j + 1]);
            line(xs + w, st.ys[j + 1], st.xs[j - 1] + wprev, st.ys[j]);
        }
    } else {
        if (CPROJECT.CTKIND < 0 && j == ns) {
            // The setback now ends at the socket wall, 75 outside the column face, so 400 becomes
            // 325, and the right side takes the left value. This writes to the shared area:
            // step_lists must have run before, and a second pass over the same data would take off
            // another 75.
            const float inner = CPROJECT.SETL.get(ns) - kSocketTop;
            CPROJECT.SETL.set(ns, inner);
            CPROJECT.SETR.set(ns, inner);
        }
        const int32_t flag = j == ns ? 1 : faces_only;
        DRW_CSTUB(xs, st.ys[j], h, CPROJECT.SETL.get(j), w, CPROJECT.SETR.get(j), flag);
    }
    if (CPROJECT.CTKIND > 0 && j == ns) line(xs, st.ys[ns + 1], xs + w, st.ys[ns + 1]);

    // Step 1 has its corner at the circle's centre, distance 0, and needs its own condition to
    // keep a full outline.
    if (j == 1 || distance(xs, yp, x0, y0) > sz) {
        DRWRECT(xs, yp, xs + w, yp + l);
        return;
    }
    line(xs, yp + l, xs + w, yp + l);
    line(xs + w, yp, xs + w, yp + l);
    // The left side starts where the circle stands above XS: with SZ = 500 and XS 300 right of X0,
    // that is 400 above Y0. The floor of 0 keeps rounding from putting a negative number under the
    // root. The lower side below works the same way with x and y exchanged.
    line(xs, yp + l, xs, y0 + std::sqrt(std::max(0.0f, sz * sz - (xs - x0) * (xs - x0))));
    line(xs + w, yp, x0 + std::sqrt(std::max(0.0f, sz * sz - (yp - y0) * (yp - y0))), yp);
}

// The plan edges of a tapered cap's sloped faces, between the corners of
// steps j - 1 and j; the lower left one stops at the bar diagram's circle.
void sloped_face_edges(const StepLists& st, float x0, float y0, float sz)
{
    for (int j = 2; j <= st.ns; ++j) {
        const float w = CPROJECT.STEPW.get(j), l = CPROJECT.STEPL.get(j);
        const float wp = CPROJECT.STEPW.get(j - 1), lp = CPROJECT.STEPL.get(j - 1);
        const float xs = st.xs[j], yp = st.yp[j], xq = st.xs[j - 1], yq = st.yp[j - 1];
        line(xs + w, yp, xq + wp, yq);
        line(xs + w, yp + l, xq + wp, yq + lp);
        line(xs, yp + l, xq, yq + lp);
        // An edge whose outer corner lies outside the circle is drawn whole, one with only its
        // inner corner outside starts at the circle, and one with both corners inside is left out.
        if (distance(xq, yq, x0, y0) > sz) {
            line(xs, yp, xq, yq);
        } else if (distance(xs, yp, x0, y0) > sz) {
            // The copies go in as the edge's end points and are read back as its crossings with
            // the circle, so the step corners themselves stay intact for the lines drawn to them.
            float x1 = xq, y1 = yq, x2 = xs, y2 = yp;
            int32_t count = 0;
            const float from = 0.0f, to = 90.0f, tol = 11.0f;
            PH_ARCLINEX(x0, y0, sz, from, to, x1, y1, x2, y2, tol, count);
            if (count == 2) line(x2, y2, xs, yp);
            else if (count == 1) line(x1, y1, xs, yp);
        }
    }
}

// The socket gaps of 50 beside the column's halves, in a dimension row.
void socket_gaps(float lo, float hi, bool vertical, float xd_or_ye, float row, float s)
{
    const int32_t i6 = 1;
    if (vertical) {
        DIM2(xd_or_ye, row, hi + kSocketFloor, hi, kPlanUnused, i6, kVertical, s);
        DIM2(xd_or_ye, row, lo - kSocketFloor, lo, kPlanUnused, i6, kVertical, s);
    } else {
        DIM2(hi + kSocketFloor, hi, xd_or_ye, row, kPlanUnused, i6, kHorizontal, s);
        DIM2(lo - kSocketFloor, lo, xd_or_ye, row, kPlanUnused, i6, kHorizontal, s);
    }
}

void plan_dimensions(const StepLists& st, float y0, float xd, float xd2, float fs, float s)
{
    const ColumnProjection col = column_projection();
    const float ox = CPROJECT.COLOX, oy = CPROJECT.COLOY;
    const bool socket = CPROJECT.CTKIND < 0;
    const int32_t i6 = 0, i6col = 1;

    // Rows move towards the cap by FS each, so step 1 lies farthest out and the column nearest. At
    // scale 50, FS is 250 and the first rows stand at XD2 - 90 and XD2 - 340.
    float xe = xd2 + 160.0f;
    for (int j = 1; j <= st.ns; ++j) {
        xe = round_mm(xe - fs);
        DIM2(xd, xe, st.yp[j] + CPROJECT.STEPL.get(j), 0.0f, kPlanUnused, i6, kVertical, s);
        DIM2(xd, xe, st.yp[j], 0.0f, kPlanUnused, i6, kVertical, s);
    }
    line(xd - 450.0f, oy, xd + 1050.0f, oy);
    line(xd - 450.0f, 0.0f, xd + 1050.0f, 0.0f);
    xe = round_mm(xe - fs);
    DIM2(xd, xe, oy + col.wy / 2.0f, oy, kPlanUnused, i6col, kVertical, s);
    DIM2(xd, xe, oy, oy - col.wy / 2.0f, kPlanUnused, i6col, kVertical, s);
    if (socket) socket_gaps(oy - col.wy / 2.0f, oy + col.wy / 2.0f, true, xd, xe, s);
    // A column on the cap's axis gets no offset row, which would measure zero.
    if (std::fabs(oy) > 0.01f) {
        xe = round_mm(xe - fs);
        DIM2(xd, xe, oy, 0.0f, kPlanUnused, i6col, kVertical, s);
    }

    const float ye = y0 - fs;
    // The rows below the plan also start far out and move up towards the cap, at scale 50 to YE -
    // 960, then YE - 710.
    float yl = ye - 1210.0f;
    for (int j = 1; j <= st.ns; ++j) {
        yl = round_mm(yl + fs);
        DIM2(st.xs[j], 0.0f, ye, yl, kPlanUnused, i6, kHorizontal, s);
        DIM2(st.xs[j] + CPROJECT.STEPW.get(j), 0.0f, ye, yl, kPlanUnused, i6, kHorizontal, s);
    }
    line(ox, ye + 350.0f, ox, ye - 1210.0f);
    line(0.0f, ye + 350.0f, 0.0f, ye - 1210.0f);
    yl = round_mm(yl + fs);
    DIM2(ox - col.wx / 2.0f, ox, ye, yl, kPlanUnused, i6col, kHorizontal, s);
    DIM2(ox, ox + col.wx / 2.0f, ye, yl, kPlanUnused, i6col, kHorizontal, s);
    if (socket) socket_gaps(ox - col.wx / 2.0f, ox + col.wx / 2.0f, false, ye, yl, s);
    if (std::fabs(ox) > 0.01f) {
        yl = round_mm(yl + fs);
        DIM2(ox, 0.0f, ye, yl, kPlanUnused, i6col, kHorizontal, s);
    }
}

}  // namespace

void DRW_ZCT2(const int32_t& ICAP)
{
    const float s = CPROJECT.CTSCALE;
    const float w = CPROJECT.CTW1, l = CPROJECT.CTL1;
    const float x0 = -w / 2.0f, y0 = -l / 2.0f;
    // The section's underside lies 3000 above the plan's upper edge, so the piles, shown 1500
    // long, end 1500 clear of the plan.
    const float yb = l / 2.0f + 3000.0f;
    const float fs = 3.0f * s + 100.0f;
    const float sz = std::min({w / 3.0f, l / 3.0f, 900.0f});
    const CapPileShape pile = cap_pile_shape();
    const float c = CKFDAT.CUSHION;

    draw_cap_title(ICAP, y0, s);
    set_pen(kCapOutlinePen);
    cushion(x0, y0, w, yb, c, pile.size);
    piles(yb, c, pile);

    const StepLists st = step_lists(x0, y0, yb);
    for (int j = 1; j <= st.ns; ++j) step(st, j, x0, y0, sz);
    if (std::abs(CPROJECT.CTKIND) == 1) sloped_face_edges(st, x0, y0, sz);

    const float xd = round_mm(w / 2.0f + 190.0f), xd2 = round_mm(xd + 1050.0f);
    const int32_t i6 = 0;
    DIM2(xd, xd2, yb - c, yb, kSectionUnused, i6, kVertical, s);
    for (int j = 1; j <= st.ns; ++j) DIM2(xd, xd2, st.ys[j], st.ys[j + 1], kSectionUnused, i6, kVertical, s);
    const float top = st.ys[st.ns + 1];
    dim_above_steps(xd, xd2, top, round_mm(CPROJECT.CTHTOT - CPROJECT.CTHSTEPS), s);
    DIM2(w / 2.0f + c, w / 2.0f, yb - 190.0f, yb - 350.0f, 30, 1, kHorizontal, s);

    const float bottom_m = CKFDAT.CTBOTLEV;
    // The shared level changes from metres to whole millimetres and stays so: -2.35 becomes -2350,
    // and with a height of 800 the top level is -1550. BOTTOM_M keeps the metres for that sum; the
    // area must be filled afresh before another drawing.
    CKFDAT.CTBOTLEV = round_mm(bottom_m * 1000.0f);
    draw_cap_levels(xd2, yb, CPROJECT.CTHTOT, round_mm(CPROJECT.CTHTOT + bottom_m * 1000.0f), CKFDAT.CTBOTLEV, s);
    plan_dimensions(st, y0, xd, xd2, fs, s);

    const float unused = 0.0f, quarter = 90.0f;
    DRW_RBAR2(x0 + 25.0f, x0 + w - 25.0f, yb + CKFDAT.BARCOVER, CPROJECT.BARCODEY, CPROJECT.BARCODEX, unused);
    DRW_CTBAR(x0, y0, sz, unused, quarter, CPROJECT.BARCODEY, CPROJECT.BARCODEX, unused, unused);

    if (CPROJECT.CTKIND > 0) {
        DRW_CTCOL(ICAP, CKFDAT.BARCOVER, top, yb, CPROJECT.CTHTOT, CPROJECT.CTHSTEPS);
        return;
    }
    const int ns = st.ns;
    draw_socket({yb, st.ys[ns + 1], st.xs[ns], CPROJECT.STEPW.get(ns), CPROJECT.COLOX - CPROJECT.COLSX / 2.0f}, s);
}
