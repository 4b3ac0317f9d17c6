/*
 * Draws the columns on a pile cap twice, in plan and in the cap's vertical section, with the same
 * x in both. DRW_CTCOL walks the column slots of one cap type and hands each sized column to an
 * outline step and a bar step. Round columns get their tie and bars directly, rectangular ones
 * through DRW_COLSEC, and both end in starter_bars, which works out the levels for DRW_BARS.
 * DRW_CSTUB stands apart and draws one cap step for the section. Lines and dots use the pen set
 * last, so each set_pen has to precede its strokes.
 */
#include "detail/caps/cap_column_drawing.h"

#include <algorithm>
#include <cmath>

#include "detail/annotation/axis_dimension.h"
#include "detail/annotation/bar_labels.h"
#include "detail/annotation/break_lines.h"
#include "detail/annotation/detail_pen.h"
#include "detail/caps/detail_shapes.h"
#include "host/ph.h"
#include "rt/truth.h"
#include "shared/cctcol.h"
#include "shared/cdetailpara.h"
#include "shared/cproject.h"

namespace {

constexpr float kPi = 3.1415925f;
constexpr float kDowelInset = 30.0f;   // outermost starter bars from the column faces
// Count-form codes carry no grade, so every label written here uses this one.
constexpr int32_t kLabelGrade = 2;

void line(float x1, float y1, float x2, float y2) { PH_LINE(x1, y1, x2, y2); }

void dot(float x, float y, float r)
{
    const int32_t filled = 1;
    PH_DISC(x, y, r, filled);
}

// Count and diameter of a count-form bar code: 4.20 is 4 bars of 20 mm.  The
// sign is not used.
struct CountedBars {
    int32_t count = 0;
    int32_t diameter = 0;
};
// The fraction is rounded, not truncated: 4.20 in float leaves about 19.99998 after the
// multiplication, which must become 20. Two digits are needed after the point, since 4.08 is
// diameter 8 but 4.8 is 80. A zero code gives no bars.
CountedBars counted_bars(float code)
{
    const float v = std::fabs(code);
    const int32_t n = rt::INT(v);
    return {n, rt::NINT((v - static_cast<float>(n)) * 100.0f)};
}

struct Point {
    float x = 0.0f, y = 0.0f;
};
Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
Point operator*(float k, Point a) { return {k * a.x, k * a.y}; }

// Axes of a turned column section: a point is found from another by going DU
// along u (the section's own x) and then DV along v, through the host.
struct SectionAxes {
    // In radians; DRW_COLSEC converts from degrees.
    float u = 0.0f;

    Point offset(Point p, float du, float dv) const
    {
        const float v = u + 1.5708f;
        Point q, r;
        PH_POLARPT(p.x, p.y, u, du, q.x, q.y);
        PH_POLARPT(q.x, q.y, v, dv, r.x, r.y);
        return r;
    }
};

void line(Point a, Point b) { line(a.x, a.y, b.x, b.y); }

void bar_label(int32_t n, int32_t d, Point at, float angle, float s) { TXT_BARN(n, d, at.x, at.y, kLabelGrade, angle, s); }

// The corners C1 (-b, -h), C2 (-b, h), C3 (b, -h), C4 (b, h) of a section
// B by H shrunk by INSET on every side.
struct Corners {
    Point c1, c2, c3, c4;
};
// INSET comes off the whole width, so each face moves in by half of it: B 400 with inset 50 gives
// hb 175, which is 25 inside the face.
Corners corners(const SectionAxes& ax, Point centre, float b, float h, float inset)
{
    const float hb = (b - inset) / 2.0f, hh = (h - inset) / 2.0f;
    return {ax.offset(centre, -hb, -hh), ax.offset(centre, -hb, hh), ax.offset(centre, hb, -hh),
            ax.offset(centre, hb, hh)};
}

// The side bars of a column section: N bars on each of two opposite faces,
// from A and from B in steps of STEP, drawn as dots, then each with its
// leader (LEAD_A or LEAD_B along u and v).  Returns the ends of the first and
// last leader on each face.
struct SideEnds {
    Point first_a, last_a, first_b, last_b;
};
// A and B are corner bars already drawn, so counting starts one STEP away from them. N must be at
// least 1, otherwise the returned ends stay at the origin; the callers check this.
SideEnds side_bars(const SectionAxes& ax, Point a, Point b, Point step, int32_t n, Point lead_a, Point lead_b, float s)
{
    set_pen(kThinBarPen);
    for (int k = 1; k <= n; ++k) {
        const Point pa = a + static_cast<float>(k) * step, pb = b + static_cast<float>(k) * step;
        dot(pa.x, pa.y, 0.25f * s);
        dot(pb.x, pb.y, 0.25f * s);
    }
    set_pen(kLabelPen);
    SideEnds e;
    for (int k = 1; k <= n; ++k) {
        const Point pa = a + static_cast<float>(k) * step, pb = b + static_cast<float>(k) * step;
        // Overwritten on each pass, so after the loop it holds the Nth leader's end.
        e.last_a = ax.offset(pa, lead_a.x, lead_a.y);
        e.last_b = ax.offset(pb, lead_b.x, lead_b.y);
        if (k == 1) {
            e.first_a = e.last_a;
            e.first_b = e.last_b;
        }
        line(pa, e.last_a);
        line(pb, e.last_b);
    }
    return e;
}

// The starter bars of one column in the section, from XA to XB.
void starter_bars(float xa, float xb, int32_t n, int32_t d1, float ydowel, float ybase, float htop)
{
    const float y0 = ybase + ydowel;
    // The bars rise 35 diameters above the cap top, 700 for diameter 20, as adjusted by RUP50; the
    // resulting level is rounded to a whole number.
    const float y1 = static_cast<float>(rt::NINT(ybase + htop + static_cast<float>(RUP50(35 * d1))));
    // Measured from the bar foot, so that y0 + ht is the cap top again and DRW_BARS can place its
    // upper tie from it.
    const float ht = htop - ydowel;
    const int32_t k = 2;
    const float p = 100.0f;
    DRW_BARS(xa, xb, y0, y1, n, k, p, ht);
}

// Plan outline and section faces of one column; its width across the section.
void column_outline(const CtColumn& c, float ytopcap, float ybase, float htop, float hcap, float s)
{
    const float b = c.b, h = c.h, x = c.x, y = c.y;
    float d = b;
    set_pen(kColumnPen);
    // A column with only one positive size is round, and that size is its diameter.
    if (b <= 0.0f || h <= 0.0f) {
        d = std::max(b, h);
        PH_CIRCLE(x, y, d / 2.0f);
    } else {
        const float a = static_cast<float>(c.angle) * kPi / 180.0f;
        DRWRECTR(x, y, b, h, a);
    }
    const float top = ybase + htop;
    line(x - d / 2.0f, ytopcap, x - d / 2.0f, top);
    line(x + d / 2.0f, ytopcap, x + d / 2.0f, top);
    // The faces have a height to show only where the overall height differs from the steps' sum;
    // the break line then ends the column.
    if (std::fabs(htop - hcap) > 0.01f) PDXIAN(x - d / 2.0f, x + d / 2.0f, top, s);
}

void column_bars(const CtColumn& c, float ydowel, float ybase, float htop, float s)
{
    const CountedBars v1 = counted_bars(c.bars.get(1));
    const CountedBars v2 = counted_bars(c.bars.get(2));
    const CountedBars v3 = counted_bars(c.bars.get(3));
    const float b = c.b, h = c.h, x = c.x, y = c.y;
    if (b <= 0.001f || h <= 0.001f) {
        const float d = std::max(b, h);
        set_pen(kBarPen);
        PH_CIRCLE(x, y, d / 2.0f - s);
        // Dots of radius 0.25 s centred here touch the tie circle, at d / 2 - s, from the inside.
        const float r = d / 2.0f - 1.25f * s;
        for (int k = 0; k < v1.count; ++k) {
            const float t = static_cast<float>(k) * 2.0f * kPi / static_cast<float>(v1.count);
            dot(x - r * std::cos(t), y + r * std::sin(t), 0.25f * s);
        }
        // Opposite bars of a ring fall on one line when seen from the side: 8 bars show as 8 / 2 +
        // 1 = 5. With no bars the count is 1, for which DRW_BARS draws nothing.
        starter_bars(x - d / 2.0f + kDowelInset, x + d / 2.0f - kDowelInset, v1.count / 2 + 1, v1.diameter, ydowel,
                     ybase, htop);
        return;
    }
    if (v1.count == 0 || v1.diameter == 0) return;
    // Kept in degrees, because DRW_COLSEC converts it and also needs degrees for its labels.
    const float a = c.angle;
    // Each of the two corner labels covers the two bars on its side, four in all.
    const int32_t corner_count = 2;
    DRW_COLSEC(x, y, b, h, a, v1.diameter, v2.diameter, v3.diameter, corner_count, v2.count, v3.count);
    set_pen(kBarPen);
    // The face seen in the section shows the v3 side bars plus the two corner bars.
    starter_bars(x - b / 2.0f + kDowelInset, x + b / 2.0f - kDowelInset, v3.count + 2, v1.diameter, ydowel, ybase,
                 htop);
}

}  // namespace

void DRW_CTCOL(const int32_t& KCAP, const float& YDOWEL, const float& YTOPCAP, const float& YBASE, const float& HTOP,
               const float& HCAP)
{
    const float s = CPROJECT.CTSCALE;
    // Clamped so that a bad stored count cannot run past the slots; zero draws no columns.
    const int32_t n = std::clamp(CCTCOL.NCTCOL.get(KCAP), 0, cctcol::kSlots);
    for (int slot = 1; slot <= n; ++slot) {
        const CtColumn* c = CCTCOL.column(KCAP, slot);
        if (c == nullptr || (c->b <= 0 && c->h <= 0)) continue;   // no size: not a column to draw
        if (CDETAILPARA.LTCOL == 1) column_outline(*c, YTOPCAP, YBASE, HTOP, HCAP, s);
        if (CDETAILPARA.LTBAR == 1) column_bars(*c, YDOWEL, YBASE, HTOP, s);
    }
}

void DRW_COLSEC(const float& X, const float& Y, const float& B, const float& H, const float& A, const int32_t& D1,
                const int32_t& D2, const int32_t& D3, const int32_t& N1, const int32_t& N2, const int32_t& N3)
{
    const float s = CPROJECT.CTSCALE;
    const SectionAxes ax{A * 3.14159f / 180.0f};
    const Point centre{X, Y};
    const float across = A + 90.0f;

    set_pen(kBarPen);
    const Corners tie = corners(ax, centre, B, H, 2.0f * s);
    // The corners are taken as 1, 3, 4, 2, 1 to go round the section; in numeric order the tie
    // would cross itself.
    const float tx[5] = {tie.c1.x, tie.c3.x, tie.c4.x, tie.c2.x, tie.c1.x};
    const float ty[5] = {tie.c1.y, tie.c3.y, tie.c4.y, tie.c2.y, tie.c1.y};
    const int32_t five = 5;
    PH_POLYLINE(five, tx, ty);

    // Half a scale unit more inset than the tie puts the centres 0.25 s inside it, so the corner
    // dots touch it.
    const Corners c = corners(ax, centre, B, H, 2.5f * s);
    for (const Point p : {c.c1, c.c2, c.c3, c.c4}) dot(p.x, p.y, 0.25f * s);

    // Corner bars: leaders out of the section on both sides, each pair joined.
    set_pen(kLabelPen);
    const Point l1 = ax.offset(c.c1, -4.0f * s, 0.0f), l2 = ax.offset(c.c2, -4.0f * s, 0.0f);
    line(c.c1, l1);
    line(c.c2, l2);
    // Runs 5 s past the lower leader to give the label a line to stand along.
    line(l2, ax.offset(l1, 0.0f, -5.0f * s));
    bar_label(N1, D1, ax.offset(c.c1, -4.2f * s, -3.0f * s), across, s);
    const Point r3 = ax.offset(c.c3, 6.0f * s, 0.0f), r4 = ax.offset(c.c4, 6.0f * s, 0.0f);
    line(c.c3, r3);
    line(c.c4, r4);
    line(r3, ax.offset(r4, 0.0f, 6.0f * s));
    bar_label(N1, D1, ax.offset(c.c4, 5.8f * s, 5.0f * s), across, s);

    if (N2 > 0) {
        // N2 bars divide the side between corner bars into N2 + 1 equal gaps: 3 bars sit at its
        // quarter points.
        const Point step = (1.0f / static_cast<float>(N2 + 1)) * (c.c2 - c.c1);
        // These leaders reach 9 s and 11 s, beyond the corner leaders' 4 s and 6 s, so the two
        // sets of joining lines stay apart.
        const SideEnds e = side_bars(ax, c.c1, c.c3, step, N2, {-9.0f * s, 0.0f}, {11.0f * s, 0.0f}, s);
        line(e.last_a, ax.offset(c.c1, -9.0f * s, -5.0f * s));
        line(e.first_b, ax.offset(c.c4, 11.0f * s, 5.0f * s));
        bar_label(N2, D2, ax.offset(c.c1, -9.2f * s, -3.0f * s), across, s);
        bar_label(N2, D2, ax.offset(e.last_b, -0.2f * s, 5.0f * s), across, s);
    }

    if (N3 > 0) {
        const Point step = (1.0f / static_cast<float>(N3 + 1)) * (c.c3 - c.c1);
        const SideEnds e = side_bars(ax, c.c1, c.c2, step, N3, {0.0f, -8.0f * s}, {0.0f, 5.0f * s}, s);
        // Starts at the leader farthest from C2 and runs back past it, crossing the ends of all
        // the others on this face.
        line(e.last_b, ax.offset(c.c2, -6.0f * s, 5.0f * s));
        line(e.first_a, ax.offset(e.last_a, 8.0f * s, 0.0f));
        bar_label(N3, D3, ax.offset(c.c2, -3.0f * s, 5.2f * s), A, s);
        bar_label(N3, D3, ax.offset(e.last_a, 5.0f * s, 0.2f * s), A, s);
    }
}

void DRW_BARS(const float& XA, const float& XB, const float& Y0, const float& Y1, const int32_t& N,
              const int32_t& /*K*/, const float& /*P*/, const float& HT)
{
    // Also keeps the division by N - 1 below from being by zero.
    if (N <= 1) return;
    const float s = CPROJECT.CTSCALE;
    const float foot = Y0 + 1.5f * s;
    set_pen(kBarPen);
    for (int k = 1; k <= N; ++k) {
        const float x = XA + static_cast<float>(k - 1) * (XB - XA) / static_cast<float>(N - 1);
        line(x, foot, x, Y1);
    }
    // Only the two outermost bars get hooks, turned down and inward, and legs, turned outward.
    line(XA, Y1, XA + 1.5f * s, Y1 - 1.5f * s);
    line(XB, Y1, XB - 1.5f * s, Y1 - 1.5f * s);
    line(XA, foot, XA - 3.0f * s, foot);
    line(XB, foot, XB + 3.0f * s, foot);
    // With HT from starter_bars this tie lies 100 below the cap top.
    line(XA, Y0 + HT - 100.0f, XB, Y0 + HT - 100.0f);
    line(XA, Y0 + 2.5f * s, XB, Y0 + 2.5f * s);

    set_pen(kBarTextPen);
    const char text[] = "100";
    const int32_t n = 3;
    const float h = 3.0f * s, w = 0.7f * h;
    const float x = XB + 50.0f, y = Y0 + 2.5f * s, angle = 0.0f;
    const int32_t right = 3, base = 1;
    PH_TEXT(n, text, n, x, y, w, h, right, base, angle);
}

void DRW_CSTUB(const float& X, const float& Y, const float& H, const float& DL, const float& W, const float& DR,
               const int32_t& FLAG)
{
    set_pen(kCapOutlinePen);
    line(X, Y, X, Y + H);
    line(X + W, Y, X + W, Y + H);
    // The shoulders run inward from the step's top corners: with W 1000, DL 200 and DR 300 they
    // leave a gap of 500 for the next step. Callers pass FLAG 1 for the top step, whose top edge
    // they draw whole.
    if (DL != 0.0f && FLAG != 1) {
        line(X + W, Y + H, X + W - DR, Y + H);
        line(X, Y + H, X + DL, Y + H);
    }
}
