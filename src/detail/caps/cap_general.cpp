#include "detail/caps/cap_general.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "detail/annotation/axis_dimension.h"
#include "detail/annotation/bar_labels.h"
#include "detail/annotation/detail_pen.h"
#include "detail/caps/cap_bars.h"
#include "detail/caps/cap_column_drawing.h"
#include "detail/caps/cap_sheet.h"
#include "detail/caps/detail_shapes.h"
#include "detail/caps/pile_grid_dims.h"
#include "detail/outline/cap_outline.h"
#include "draw/polygon_area.h"
#include "draw/polygon_offset.h"
#include "draw/segment_geometry.h"
#include "host/ph.h"
#include "rt/edit_descriptors.h"
#include "rt/truth.h"
#include "shared/cdetailpara.h"
#include "shared/cdrawstate.h"
#include "shared/ckfdat.h"
#include "shared/cproject.h"

namespace {

constexpr float kPi = 3.1415925f;
constexpr int kMaxSteps = 4;            // steps of a round or polygonal cap's extents
constexpr int32_t kPileColour = 14;
constexpr float kPileShown = 1500.0f;
constexpr float kCover = 25.0f;
constexpr int32_t kSectionUnused = 100, kPlanUnused = 70;
constexpr int32_t kVertical = 90, kHorizontal = 0;
constexpr int32_t kRound = 0, kVertexRect = 1, kTriangle = 3, kHexagon = 6;

void line(float x1, float y1, float x2, float y2) { PH_LINE(x1, y1, x2, y2); }

int pile_count() { return std::clamp(CKFDAT.NPILE, 0, ckfdat::kCapPiles); }

float rad(float deg) { return deg * kPi / 180.0f; }

// One step's outline, closed by repeating its first point.
struct Outline {
    int32_t n = 0;
    std::array<float, kCapOutlinePoints + 1> x{}, y{};
};

// Where the bar diagram of a polygonal cap sits: its corner, the sector's
// angle, the full polygon's circumradius R0 and the distance DA from the
// centre to a long side.  A value left unset leaves the diagram out.  A
// triangle's bands also take its long side W, its corner cut C and its centre.
struct Diagram {
    float xd = 0.0f, yd = 0.0f;
    std::optional<float> angle;
    std::optional<float> r0;
    std::optional<float> da;
    float side = 0.0f, cut = 0.0f;
    float xc = 0.0f, yc = 0.0f;
};

// The section faces XS and levels YS of the steps.
struct Section {
    int n = 0;
    float yb = 0.0f;
    std::array<float, kMaxSteps + 2> xs{}, ys{};
};

Section section_steps(float yb)
{
    Section sc;
    sc.n = std::clamp(CPROJECT.NSTEP, 0, kMaxSteps);
    sc.yb = yb;
    sc.xs[1] = CDRAWSTATE.STXMIN.get(1);
    sc.ys[1] = yb;
    for (int k = 1; k <= sc.n; ++k) {
        sc.xs[k + 1] = sc.xs[k] + CPROJECT.SETL.get(k);
        sc.ys[k + 1] = sc.ys[k] + CPROJECT.STEPH.get(k);
    }
    return sc;
}

// The corner of a listed outline where the bar diagram sits: a point with a
// level side running right on one hand and a rising side on the other (the
// last such point wins), with the angle of that rising side.
void vertex_list_corner(const Outline& o, Diagram& dg)
{
    dg.xd = o.x[0];
    dg.yd = o.y[0];
    const int n = o.n;
    auto angle_to = [&](int j, int k) {
        const float dx = o.x[k] - o.x[j], dy = o.y[k] - o.y[j];
        if (std::fabs(dx) < 0.1f) return 90.0f;
        float a = std::atan(dy / dx) * 180.0f / kPi;
        return a < 0.0f ? a + 180.0f : a;
    };
    auto level_right = [&](int j, int k) { return std::fabs(o.y[k] - o.y[j]) < 0.1f && o.x[k] - o.x[j] > 0.1f; };
    auto rising = [&](int j, int k) { return o.y[k] > o.y[j] && o.x[k] - o.x[j] <= 0.1f; };
    for (int j = 0; j < n; ++j) {
        const int next = (j + 1) % n, prev = (j + n - 1) % n;
        if (level_right(j, next) && rising(j, prev)) {
            dg.xd = o.x[j], dg.yd = o.y[j], dg.angle = angle_to(j, prev);
        } else if (level_right(j, prev) && rising(j, next)) {
            dg.xd = o.x[j], dg.yd = o.y[j], dg.angle = angle_to(j, next);
        }
    }
}

// A triangle given by its corners has the band geometry of the sized form
// when it is that form's triangle: equilateral, its lower side level, without
// a cut.  The diagram corner is then its lower left corner, and the bands run
// from its centre; any other triangle gets no bands.
void listed_triangle(const Outline& o, Diagram& dg)
{
    constexpr float kSameSide = 1.0f;   // mm
    if (o.n != 3) return;
    std::array<float, 3> sides{};
    for (int k = 0; k < 3; ++k) sides[k] = std::hypot(o.x[k + 1] - o.x[k], o.y[k + 1] - o.y[k]);
    const auto [shortest, longest] = std::minmax_element(sides.begin(), sides.end());
    if (*longest - *shortest > kSameSide) return;
    // The lower left corner: a level side runs right from it, the third
    // corner lies above.
    int corner = -1;
    for (int j = 0; j < 3; ++j) {
        const int other = (j + 1) % 3, third = (j + 2) % 3;
        for (const auto& [a, b] : {std::pair{other, third}, std::pair{third, other}})
            if (std::fabs(o.y[a] - o.y[j]) < 0.1f && o.x[a] - o.x[j] > 0.1f && o.y[b] > o.y[j]) corner = j;
    }
    if (corner < 0) return;
    dg.xd = o.x[corner];
    dg.yd = o.y[corner];
    dg.angle = 60.0f;
    dg.side = (sides[0] + sides[1] + sides[2]) / 3.0f;
    dg.cut = 0.0f;
    dg.xc = (o.x[0] + o.x[1] + o.x[2]) / 3.0f;
    dg.yc = (o.y[0] + o.y[1] + o.y[2]) / 3.0f;
    dg.da = dg.yc - dg.yd;
}

// The diagram corner of a polygon of the sized form, regular (no cut) or with
// its corners cut by C.
void sized_polygon_corner(const Outline& o, int n, float w, float c, Diagram& dg)
{
    const float a = kPi / static_cast<float>(n);
    if (c < 0.001f) {
        dg.r0 = w / (2.0f * std::sin(a));
        dg.xd = o.x[o.n - 1];
        dg.yd = o.y[o.n - 1];
    } else {
        dg.r0 = (c / std::cos(a) + w) / (2.0f * std::sin(a));
        const float t = (-0.5f - 1.0f / static_cast<float>(n)) * kPi;
        dg.xd = *dg.r0 * std::cos(t);
        dg.yd = *dg.r0 * std::sin(t);
    }
    dg.da = *dg.r0 * std::cos(a);
    dg.angle = (1.0f - 2.0f / static_cast<float>(n)) * 180.0f;
    dg.side = w;
    dg.cut = c;
    if (c >= 0.001f) {
        // A cut and a side that make no truncated polygon: no diagram.
        const float rv = std::sqrt(*dg.da * *dg.da + w * w / 4.0f);
        const float sum = std::asin(std::min(1.0f, w / (2.0f * rv))) + std::asin(std::min(1.0f, c / (2.0f * rv)));
        if (std::fabs(sum - a) > 0.001f) dg = Diagram{};
    }
}

// The plan outlines of the steps; the diagram corner is fixed from step 1.
Outline plan_outlines(int32_t kcap, int nsteps, Diagram& dg)
{
    const int kind = CPROJECT.CTKIND;
    const bool sized = CKFDAT.CTP.get(kcap, 2) >= 0.001f;
    const float w = CKFDAT.CTP.get(kcap, 11), c = CKFDAT.CTP.get(kcap, 11 + nsteps);
    set_pen(kCapOutlinePen);
    Outline o;
    for (int k = 1; k <= nsteps; ++k) {
        if (kind == kRound) {
            PH_CIRCLE(0.0f, 0.0f, CKFDAT.CTP.get(kcap, 10 + k) / 2.0f);
            continue;
        }
        const int32_t step = k;
        const float origin = 0.0f, turn = 0.0f;
        o.n = 0;
        CTSTEPPOLY(kcap, step, o.n, o.x.data(), o.y.data(), origin, origin, turn);
        o.n = std::clamp(o.n, 0, kCapOutlinePoints);
        if (o.n == 0) continue;
        o.x[o.n] = o.x[0];
        o.y[o.n] = o.y[0];
        const int32_t closed = o.n + 1;
        PH_POLYLINE(closed, o.x.data(), o.y.data());
        if (k != 1) continue;
        if (!sized) vertex_list_corner(o, dg);
        else if (kind >= kTriangle) sized_polygon_corner(o, kind, w, c, dg);
        if (!sized && kind == kTriangle) listed_triangle(o, dg);
    }
    return o;
}

float lowest_pile_y()
{
    float y = CKFDAT.PILEY.get(1);
    for (int p = 2; p <= pile_count(); ++p) y = std::min(y, CKFDAT.PILEY.get(p));
    return y;
}

// The cushion in pieces between the front-row piles, taken along x.
void cushion(const Section& sc, bool vertex_list, Diagram& dg)
{
    const float c = CKFDAT.CUSHION, w = CPROJECT.CTW1, yb = sc.yb;
    const int n = pile_count();
    if (n == 0) {
        DRWRECT(-w / 2.0f - c, yb - c, w / 2.0f + c, yb);
        return;
    }
    const PileOrder order = piles_in_order(CKFDAT.PILEX, n);
    if (vertex_list && order.count >= 2) {
        const int p1 = order.pile[0], p2 = order.pile[1];
        dg.r0 = std::hypot(CKFDAT.PILEX.get(p2) - CKFDAT.PILEX.get(p1), CKFDAT.PILEY.get(p2) - CKFDAT.PILEY.get(p1));
    }
    const float r = cap_pile_shape().size / 2.0f;
    const float front = lowest_pile_y() + 0.01f;
    float left = sc.xs[1] - c;
    for (int i = 0; i < order.count; ++i) {
        const int p = order.pile[i];
        if (!(CKFDAT.PILEY.get(p) < front)) continue;
        DRWRECT(left, yb - c, CKFDAT.PILEX.get(p) - r, yb);
        left = CKFDAT.PILEX.get(p) + r;
    }
    DRWRECT(left, yb - c, sc.xs[1] + w + c, yb);
}

// A side of pile K at X is hidden when a pile lower in y listed before it
// covers it.
bool side_covered(int k, float x, float r)
{
    for (int j = 1; j <= pile_count() && j != k && CKFDAT.PILEY.get(j) < CKFDAT.PILEY.get(k); ++j) {
        const float xj = CKFDAT.PILEX.get(j);
        if (x > xj - r && x < xj + r) return true;
    }
    return false;
}

void piles(float yb)
{
    const CapPileShape pile = cap_pile_shape();
    const int n = pile_count();
    const int32_t no_number = 0;
    const float turn = 0.0f;
    for (int p = 1; p <= n; ++p)
        DRWPILESYM(no_number, pile.shape, CKFDAT.PILEX.get(p), CKFDAT.PILEY.get(p), pile.size, turn,
                   CDETAILPARA.LTPILE, kPileColour);
    const float r = pile.size / 2.0f, c = CKFDAT.CUSHION, foot = yb - kPileShown;
    const float front = lowest_pile_y() + 0.01f;
    for (int k = 1; k <= n; ++k) {
        const float x = CKFDAT.PILEX.get(k);
        const bool in_front = CKFDAT.PILEY.get(k) < front;
        const float top = in_front ? yb + 20.0f : yb - c;
        if (in_front) line(x - r, top, x + r, top);
        if (!side_covered(k, x - r, r)) line(x - r, foot, x - r, top);
        if (!side_covered(k, x + r, r)) line(x + r, foot, x + r, top);
        pile_break_mark(x, r, foot);
    }
}

void section_steps_outline(const Section& sc)
{
    const int kind = CPROJECT.CTKIND, n = sc.n;
    const int32_t faces_only = 0;
    if (kind == kVertexRect || kind == kTriangle) {
        const float none = 0.0f;
        if (n >= 1) DRW_CSTUB(sc.xs[1], sc.ys[1], CPROJECT.STEPH.get(1), none, CPROJECT.STEPW.get(1), none, faces_only);
        if (n >= 2) {
            const float w1 = CPROJECT.STEPW.get(1), w2 = CPROJECT.STEPW.get(2);
            line(sc.xs[1], sc.ys[2], sc.xs[2], sc.ys[2]);
            line(sc.xs[2] + w2, sc.ys[2], sc.xs[1] + w1, sc.ys[2]);
            line(sc.xs[2], sc.ys[2], sc.xs[2], sc.ys[n + 1]);
            line(sc.xs[2], sc.ys[n + 1], sc.xs[2] + w2, sc.ys[n + 1]);
            line(sc.xs[2] + w2, sc.ys[n + 1], sc.xs[2] + w2, sc.ys[2]);
        }
    } else {
        for (int k = 1; k <= n; ++k) {
            const int32_t flag = k == n ? 1 : faces_only;
            DRW_CSTUB(sc.xs[k], sc.ys[k], CPROJECT.STEPH.get(k), CPROJECT.SETL.get(k), CPROJECT.STEPW.get(k),
                      CPROJECT.SETR.get(k), flag);
        }
    }
    if ((kind == kRound || kind >= kTriangle) && n >= 1)
        line(sc.xs[n], sc.ys[n + 1], sc.xs[n] + CPROJECT.STEPW.get(n), sc.ys[n + 1]);
}

void plan_dimensions(const Section& sc, float xd1, float xd2, float gap, float s)
{
    const float ox = CPROJECT.COLOX, oy = CPROJECT.COLOY;
    const int32_t i6 = 1;
    float xp = xd2 + 160.0f;
    for (int k = 1; k <= sc.n; ++k) {
        xp -= gap;
        DIM2(xd1, xp, CDRAWSTATE.STYMAX.get(k), oy, kPlanUnused, i6, kVertical, s);
        DIM2(xd1, xp, oy, CDRAWSTATE.STYMIN.get(k), kPlanUnused, i6, kVertical, s);
    }
    xp -= gap;
    line(xd1 - 450.0f, 0.0f, xd1 + 1050.0f, 0.0f);
    line(xd1 - 450.0f, oy, xd1 + 1050.0f, oy);
    DIM2(xd1, xp, oy + CPROJECT.COLSY / 2.0f, oy, kPlanUnused, i6, kVertical, s);
    DIM2(xd1, xp, oy, oy - CPROJECT.COLSY / 2.0f, kPlanUnused, i6, kVertical, s);
    if (std::fabs(oy) > 0.01f) {
        xp -= gap;
        DIM2(xd1, xp, oy, 0.0f, kPlanUnused, i6, kVertical, s);
    }

    const float yd1 = CDRAWSTATE.STYMIN.get(1) - gap;
    float yd2 = yd1 - 1210.0f;
    const int rows = CDETAILPARA.LTCOL != 0 ? sc.n + 1 : sc.n;
    for (int k = 1; k <= rows; ++k) {
        yd2 += gap;
        DIM2(sc.xs[k], ox, yd1, yd2, kPlanUnused, i6, kHorizontal, s);
        DIM2(sc.xs[k] + CPROJECT.STEPW.get(k), ox, yd1, yd2, kPlanUnused, i6, kHorizontal, s);
    }
    yd2 += gap;
    line(ox, yd1 + 350.0f, ox, yd1 - 1210.0f);
    line(0.0f, yd1 + 350.0f, 0.0f, yd1 - 1210.0f);
    if (std::fabs(ox) > 0.01f) {
        yd2 += gap;
        DIM2(ox, 0.0f, yd1, yd2, kPlanUnused, i6, kHorizontal, s);
    }
}

// The bar count and the first bar's offset of a band code: 4.075 is four
// bars, the first 75 from its side.
struct Band {
    int32_t bars = 0;
    float first = 0.0f;
};
Band band_of(float code)
{
    const int32_t n = std::max(0, rt::INT(code));
    return {n, static_cast<float>(rt::NINT((code - static_cast<float>(n)) * 1000.0f))};
}

// A hexagonal cap on three piles: bands of bars along every other side, each
// bar the side moved inward and cut at the cover outline 25 inside the cap.
void hexagon_bands(const Outline& o)
{
    const Band band = band_of(CPROJECT.BARCODEY);
    const int32_t sp = decode_spaced_bars(CPROJECT.BARCODEX).spacing;
    const int n = o.n;
    if (n < 3 || sp <= 0 || band.bars == 0) return;
    float area = 0.0f, xc = 0.0f, yc = 0.0f;
    const int32_t count = n;
    ZAREA(count, o.x.data(), o.y.data(), area, xc, yc);
    const float inward = area > 0.0f ? 1.0f : -1.0f;
    std::array<float, 2 * kCapOutlinePoints> xy{}, d{};
    for (int i = 0; i < n; ++i) {
        xy[2 * i] = o.x[i];
        xy[2 * i + 1] = o.y[i];
        d[i] = inward * kCover;
    }
    std::array<float, 4 * kCapOutlinePoints> cover{};
    std::array<int16_t, 2 * kCapOutlinePoints> idx{};
    int32_t ncover = 0;
    MODIFY_ROOM(count, xy.data(), d.data(), ncover, cover.data(), idx.data());
    ncover = std::clamp(ncover, 0, 2 * kCapOutlinePoints);

    int longest = 0;
    auto side_length = [&](int i) { return std::hypot(o.x[i + 1] - o.x[i], o.y[i + 1] - o.y[i]); };
    for (int i = 1; i < n; ++i)
        if (side_length(i) > side_length(longest)) longest = i;
    const float reach = std::max(CPROJECT.CTW1, CPROJECT.CTL1);

    set_pen(kBarPen);
    for (int step = 0; step < n; step += 2) {
        const int i = (longest + step) % n;
        for (int m = 1; m <= band.bars; ++m) {
            const float offset = band.first + static_cast<float>((m - 1) * sp);
            if (offset > reach) break;   // bars beyond the cap cross nothing
            float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
            OFFSET_SEG(o.x[i], o.y[i], o.x[i + 1], o.y[i + 1], inward * offset, x1, y1, x2, y2);
            float px[2] = {}, py[2] = {};
            int found = 0;
            for (int k = 0; k < ncover && found < 2; ++k) {
                const int k2 = (k + 1) % ncover;
                float x = 0, y = 0;
                int32_t on1 = 0, on2 = 0;
                const float tol = 10.0f;
                PH_SEGINTERSECT(x1, y1, x2, y2, cover[2 * k], cover[2 * k + 1], cover[2 * k2], cover[2 * k2 + 1], tol, x,
                                y, on1, on2);
                if (on2 > 0) {
                    px[found] = x;
                    py[found] = y;
                    ++found;
                }
            }
            if (found == 2) line(px[0], py[0], px[1], py[1]);
        }
    }
}

// A triangular cap: bands of bars along the sides near the diagram corner,
// their extent marked, one band dimensioned and labelled with its count.
void triangle_bands(const Diagram& dg, float s)
{
    const Band band = band_of(CPROJECT.BARCODEY);
    const SpacedBars bars = decode_spaced_bars(CPROJECT.BARCODEX);
    // A bar text without a count, a diameter or a spacing names no bars.
    if (!dg.da || bars.spacing <= 0 || bars.diameter <= 0 || band.bars == 0) return;
    const float sp = static_cast<float>(bars.spacing), f = band.first;
    const float w = dg.side, c = dg.cut;
    const float bw = static_cast<float>(band.bars - 1) * sp + f;
    const float cs = std::max(CPROJECT.COLSX, CPROJECT.COLSY);
    const float reach = c + w / 2.0f - cs / 2.0f;
    auto along = [](float x, float y, float dist, float deg, float& ox, float& oy) {
        ox = x + dist * std::cos(rad(deg));
        oy = y + dist * std::sin(rad(deg));
    };

    set_pen(kLabelPen);
    float p1x, p1y, p2x, p2y;
    along(dg.xd, dg.yd, reach, 60.0f, p1x, p1y);
    along(p1x, p1y, bw, -30.0f, p2x, p2y);
    line(p1x, p1y, p2x, p2y);
    along(dg.xd, dg.yd, reach, 0.0f, p1x, p1y);
    along(p1x, p1y, bw, 90.0f, p2x, p2y);
    line(p1x, p1y, p2x, p2y);
    float acx, acy;
    along(dg.xd, dg.yd, 2.0f * bw, 30.0f, acx, acy);
    const float from = 0.0f, to = 60.0f;
    PH_ARC(acx, acy, c + w / 2.0f - 1.7320508f * bw - cs / 2.0f, from, to);

    const float x0 = dg.xc - 0.75f * cs;
    const float ylow = CDRAWSTATE.STYMIN.get(1);
    // Bars past the cap's centre would cross its other sides.
    const int nb = std::min(band.bars, std::max(1, rt::INT((*dg.da - f) / sp) + 1));
    for (int m = 1; m <= nb; ++m) {
        const float t = (sp * static_cast<float>(m - 1) + f) / 1.7320508f;
        const float l = std::min(std::fabs(c + w / 2.0f - t - 28.867514f), std::fabs(w / 2.0f + t - 28.867514f));
        const float dist = *dg.da - f - sp * static_cast<float>(m - 1);
        for (int k = 1; k <= 3; k += 2) {
            // Side k's outward normal and its direction: 0 degrees along the
            // bottom side, 240 along the left one, so that both bands run
            // from the column towards the diagram corner.
            const float phi = rad((static_cast<float>(2 * k - 2) / 3.0f - 0.5f) * 180.0f);
            const float a = rad(static_cast<float>(k - 1) * 120.0f);
            const float qx = dg.xc + dist * std::cos(phi), qy = dg.yc + dist * std::sin(phi);
            const float sign = k == 1 ? -1.0f : 1.0f;
            set_pen(kBarPen);
            line(qx + sign * l * std::cos(a), qy + sign * l * std::sin(a), qx + sign * cs / 2.0f * std::cos(a),
                 qy + sign * cs / 2.0f * std::sin(a));
            if (k != 1) continue;
            set_pen(kTriangleTickPen);
            line(x0 - 20.0f, qy + 20.0f, x0 + 20.0f, qy - 20.0f);
            if (m == 1) {
                const int32_t i5 = kPlanUnused, i6 = 1;
                DIM2(x0, x0, qy - f, qy, i5, i6, kVertical, s);
            } else if (m == nb) {
                set_pen(kTriangleLeaderPen);
                line(x0, ylow - 190.0f, x0, qy + 50.0f);
                line(x0, ylow - 190.0f, x0 - 800.0f, ylow - 190.0f);
                const float angle = 0.0f;
                TXT_BARSP(bars.diameter, bars.spacing, x0 - 600.0f, ylow - 180.0f, angle, bars.grade, s);
                const std::string text = "(每边" + rt::format_I(nb, 2) + "根)";
                const int32_t nch = static_cast<int32_t>(text.size());
                const float cw = 1.8f * s, ch = 3.0f * s;
                const int32_t centred = 2, top = 3;
                PH_HZTEXT(nch, text.data(), nch, x0 - 600.0f, ylow - 200.0f, cw, ch, centred, top, angle);
            }
        }
    }
}

void bar_diagram(const Outline& o, const Diagram& dg, int32_t kcap, int nsteps, float s)
{
    const int kind = CPROJECT.CTKIND;
    if (kind == kHexagon && pile_count() == 3) {
        hexagon_bands(o);
    } else if (kind == kTriangle) {
        triangle_bands(dg, s);
    } else if (kind == kRound) {
        DRW_RNDBAR(0.0f, 0.0f, CKFDAT.CTP.get(kcap, 11) / 2.0f, CPROJECT.BARCODEY, CPROJECT.BARCODEX);
    } else if (kind >= 4 && dg.r0 && dg.angle) {
        const bool sized = CKFDAT.CTP.get(kcap, 2) >= 0.001f;
        const float a = kPi / static_cast<float>(kind);
        const float cut = sized ? CKFDAT.CTP.get(kcap, 11 + nsteps) / (2.0f * std::cos(a)) : 0.0f;
        DRW_CTBAR(dg.xd, dg.yd, *dg.r0 * std::sin(a), cut, *dg.angle, CPROJECT.BARCODEY, CPROJECT.BARCODEX,
                  CPROJECT.CTW1, CPROJECT.CTL1);
    }
}

}  // namespace

void DRW_ZCTP(const int32_t& KCAP)
{
    const bool socket = CPROJECT.CTKIND < 0;
    CPROJECT.CTKIND = std::abs(CPROJECT.CTKIND);
    if (CPROJECT.CTL1 < 0.001f) CPROJECT.CTL1 = CPROJECT.CTW1;
    const float s = CPROJECT.CTSCALE;
    const float gap = 3.0f * s + 100.0f;
    const Section sc = section_steps(CPROJECT.CTL1 / 2.0f + 3000.0f);
    const float yb = sc.yb;
    const bool vertex_list = CKFDAT.CTP.get(KCAP, 2) < 0.001f;

    draw_cap_title(KCAP, CDRAWSTATE.STYMIN.get(1), s);
    Diagram dg;
    const Outline outline = plan_outlines(KCAP, sc.n, dg);
    DIM_PROWS(s);
    set_pen(kCapOutlinePen);
    cushion(sc, vertex_list, dg);
    piles(yb);
    section_steps_outline(sc);

    const float c = CKFDAT.CUSHION, w = CPROJECT.CTW1;
    const float xd1 = sc.xs[1] + w + 190.0f, xd2 = xd1 + 1050.0f;
    const int32_t i6 = 0;
    DIM2(xd1, xd2, yb - c, yb, kSectionUnused, i6, kVertical, s);
    for (int k = 1; k <= sc.n; ++k) DIM2(xd1, xd2, sc.ys[k], sc.ys[k + 1], kSectionUnused, i6, kVertical, s);
    dim_above_steps(xd1, xd2, sc.ys[sc.n + 1], CPROJECT.CTHTOT - CPROJECT.CTHSTEPS, s);
    DIM2(sc.xs[1] + w + c, sc.xs[1] + w, yb - 190.0f, yb - 350.0f, 30, 1, kHorizontal, s);

    CKFDAT.CTBOTLEV *= 1000.0f;
    draw_cap_levels(xd2, yb, CPROJECT.CTHTOT, CKFDAT.CTBOTLEV + CPROJECT.CTHTOT, CKFDAT.CTBOTLEV, s);
    plan_dimensions(sc, xd1, xd2, gap, s);

    if (std::fabs(CPROJECT.BARCODEX) < 1000.0f && std::fabs(CPROJECT.BARCODEY) > 1000.0f)
        std::swap(CPROJECT.BARCODEX, CPROJECT.BARCODEY);
    DRW_RBAR2(-w / 2.0f + kCover, w / 2.0f - kCover, yb + CKFDAT.BARCOVER, CPROJECT.BARCODEX, CPROJECT.BARCODEX, w);
    bar_diagram(outline, dg, KCAP, sc.n, s);

    const int n = sc.n;
    if (!socket) {
        DRW_CTCOL(KCAP, CKFDAT.BARCOVER, sc.ys[n + 1], yb, CPROJECT.CTHTOT, CPROJECT.CTHSTEPS);
        return;
    }
    const float column_left = w / 2.0f + sc.xs[1] + CPROJECT.COLOX - CPROJECT.COLSX / 2.0f;
    draw_socket({yb, sc.ys[n + 1], sc.xs[n], CPROJECT.STEPW.get(n), column_left}, s);
}
