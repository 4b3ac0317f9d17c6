/*
 * Turns coded bar texts into drawn bars, ticks and labels for four diagrams: two sections and two
 * layouts bounded by a circle. Each drawing routine decodes V1 and V2 with decode_spaced_bars,
 * leaves out a set that has no spacing or diameter, and draws bars before labels. The pen is host
 * state, so it is set again before lines of another kind. CPROJECT.CTSCALE sizes the labels and,
 * in the sections, also the insets, hooks and dots.
 */
#include "detail/caps/cap_bars.h"

#include <algorithm>
#include <cmath>

#include "detail/annotation/bar_labels.h"
#include "detail/annotation/detail_pen.h"
#include "host/ph.h"
#include "rt/truth.h"
#include "shared/cproject.h"

namespace {

constexpr float kPi = 3.1415925f;
constexpr float kCover = 25.0f;       // bars end this far inside the cap's faces
constexpr float kFirstBar = 50.0f;    // the first bar of a diagram from its corner

void line(float x1, float y1, float x2, float y2) { PH_LINE(x1, y1, x2, y2); }

void dot(float x, float y, float r)
{
    const int32_t filled = 1;
    PH_DISC(x, y, r, filled);
}

// The text switch of CDRAWSTATE drops this text but not the leaders around it. TXT_BARSP sets the
// pen itself, to the values of kLabelPen, so leaders drawn after a label keep their look.
void label(const SpacedBars& b, float x, float y, float s)
{
    const float angle = 0.0f;
    TXT_BARSP(b.diameter, b.spacing, x, y, angle, b.grade, s);
}

// Bars are drawn and labelled only for a code with a spacing and a diameter:
// a text without its spacing part, or a blank one, gives neither.
bool has_spacing(const SpacedBars& b) { return b.spacing > 0 && b.diameter > 0; }

// The count of spacings that fit in LENGTH (0 without a spacing).
int32_t bars_in(float length, const SpacedBars& b)
{
    // Testing the spacing first avoids a division by zero, and a negative LENGTH counts as 0.
    return has_spacing(b) ? std::max(0, rt::INT(length / static_cast<float>(b.spacing))) : 0;
}

// Leaders from the two bars at X2 and X3 down from level Y to the shelf 15.5 S
// below it, the shelf, and the label of the end-on bars on it.
void end_on_label(const SpacedBars& b, float x2, float x3, float y, float s)
{
    const float shelf = y - 15.5f * s;
    line(x2, y, x2, shelf);
    line(x3, y, x3, shelf);
    line(x3, shelf, x2 - 15.0f * s, shelf);
    label(b, x2 - 12.0f * s, y - 15.2f * s, s);
}

// The label of the bars lying in the section, below its right end: the
// leader from the shelf up to level YTOP and the shelf.
void lying_label(const SpacedBars& b, float xr, float y, float ytop, float s)
{
    const float shelf = y - 15.5f * s;
    label(b, xr - 22.0f * s, y - 15.2f * s, s);
    line(xr - 12.0f * s, shelf, xr - 12.0f * s, ytop);
    line(xr - 25.0f * s, shelf, xr - 12.0f * s, shelf);
}

// A NaN marks a position outside the circle; callers stop on it through isnan or a negated
// comparison.
float sqrt_or_nan(float v) { return v >= 0.0f ? std::sqrt(v) : NAN; }

}  // namespace

// Splits a code into thousands, whole part and fraction: 2012.15 is grade 2, diameter 12, spacing
// 150. Below 1000 the sign chooses the grade: 8.2 is grade 1 and -12.15 grade 2. A code of 0
// leaves diameter and spacing 0, which has_spacing rejects.
SpacedBars decode_spaced_bars(float code)
{
    SpacedBars b;
    float v = std::fabs(code);
    if (v >= 1000.0f) {
        b.grade = rt::INT(v / 1000.0f);
        v -= 1000.0f * static_cast<float>(b.grade);
    } else {
        b.grade = code > 0.0f ? 1 : 2;
    }
    b.diameter = rt::INT(v);
    // Rounding is needed because the fraction left in a float is only close to 0.15 and could
    // truncate to 149.
    b.spacing = rt::NINT((v - static_cast<float>(b.diameter)) * 1000.0f);
    return b;
}

// V2 gives the closed rectangle, V1 the dots along its lower and upper sides.
void DRW_RBAR1(const float& X1, const float& X2, const float& Y1, const float& Y2, const float& V1, const float& V2)
{
    const float s = CPROJECT.CTSCALE;
    const float xl = X1 + s, xr = X2 - s;
    const float ya = Y1 + 0.5f * s, yb = Y2 - 0.5f * s;
    const SpacedBars b1 = decode_spaced_bars(V1);
    const SpacedBars b2 = decode_spaced_bars(V2);
    const int32_t nb = bars_in(xr - xl, b1);

    set_pen(kBarPen);
    if (has_spacing(b2)) {
        line(xl, ya, xr, ya);
        line(xl, ya, xl, yb);
        line(xr, yb, xr, ya);
        line(xr, yb, xl, yb);
    }
    // The dots are spread evenly, so they need not keep the nominal spacing: sides at 0 and 1000,
    // S = 10 and spacing 200 give nb = 4 and five dots from 15 to 985, 242.5 apart. The division
    // needs nb > 0, which the callers check.
    auto x = [&](int k) { return xl + 0.5f * s + static_cast<float>(k - 1) * (xr - xl - s) / static_cast<float>(nb); };
    for (int k = 1; k <= nb + 1 && nb > 0; ++k) {
        dot(x(k), ya + 0.5f * s, s / 3.0f);
        dot(x(k), yb - 0.5f * s, s / 3.0f);
    }
    set_pen(kLabelPen);
    if (nb > 0) end_on_label(b1, x(2), x(3), ya + 0.5f * s, s);
    if (has_spacing(b2)) lying_label(b2, xr, ya, ya, s);
}

// V2 is one bar along the section with its ends turned up; V1 shows as just two sample dots at
// their true spacing.
void DRW_RBAR2(const float& X1, const float& X2, const float& Y1, const float& V1, const float& V2, const float& /*P6*/)
{
    const float s = CPROJECT.CTSCALE;
    const float xl = X1 + s, xr = X2 - s;
    const float ya = Y1 + 0.5f * s, yb = ya + s;
    const SpacedBars b1 = decode_spaced_bars(V1);
    const SpacedBars b2 = decode_spaced_bars(V2);

    set_pen(kBarPen);
    if (has_spacing(b2)) {
        line(xl, ya, xr, ya);
        // Grade 1 ends go straight up and return 1.5 S inwards; other grades lean inwards at 45
        // degrees.
        if (b2.grade == 1) {
            line(xl, ya, xl, yb);
            line(xl, yb, xl + 1.5f * s, yb);
            line(xr, ya, xr, yb);
            line(xr, yb, xr - 1.5f * s, yb);
        } else {
            line(xl, ya, xl + s, yb);
            line(xr, ya, xr - s, yb);
        }
    }
    const float x2 = xl + 1.5f * s + static_cast<float>(b1.spacing);
    const float x3 = x2 + static_cast<float>(b1.spacing);
    if (has_spacing(b1)) {
        dot(x2, yb, s / 3.0f);
        dot(x3, yb, s / 3.0f);
    }
    set_pen(kLabelPen);
    if (has_spacing(b1)) end_on_label(b1, x2, x3, yb, s);
    // Measuring from yb puts this shelf level with that of the dots, while the leader still
    // reaches the bar at ya.
    if (has_spacing(b2)) lying_label(b2, xr, yb, ya, s);
}

// Bars in a sector of radius R about (XC, YC), opening from the x axis by ANG degrees, with its
// corner cut by a line through (XC + C, YC). V1 bars run parallel to y, V2 bars parallel to x.
// Angles up to 89.999 get the arc alone, and C above R draws nothing.
void DRW_CTBAR(const float& XC, const float& YC, const float& R, const float& C, const float& ANG, const float& V1,
               const float& V2, const float& /*P8*/, const float& /*P9*/)
{
    if (R < -0.001f || C > R) return;
    set_pen(kBarOutlinePen);
    const float from = 0.0f;
    PH_ARC(XC, YC, R, from, ANG);
    if (ANG <= 89.999f) return;

    const float a = ANG * kPi / 180.0f;
    // The cut is square to the sector's bisector: ANG = 90 gives 135 degrees, a line through (XC +
    // C, YC) and (XC, YC + C).
    const float theta = a / 2.0f + 1.5708f;
    const bool wide = ANG > 90.001f;
    const SpacedBars b1 = decode_spaced_bars(V1);
    const SpacedBars b2 = decode_spaced_bars(V2);
    const int32_t n1 = bars_in(R - kFirstBar, b1);
    const int32_t n2 = bars_in(R - kFirstBar, b2);
    const float sp1 = static_cast<float>(b1.spacing), sp2 = static_cast<float>(b2.spacing);
    auto x = [&](int k) { return XC + kFirstBar + static_cast<float>(k - 1) * sp1; };
    auto y = [&](int k) { return YC + kFirstBar + static_cast<float>(k - 1) * sp2; };
    auto arc_y = [&](float xv) { return YC + sqrt_or_nan(R * R - (xv - XC) * (xv - XC)); };
    // A bar parallel to y starts at the cover line of the cut when that lies higher.
    auto raised_by_cut = [&](float xv, float ylow) {
        if (std::fabs(C) <= 0.0001f) return ylow;
        // The cosine is negative here, so subtracting raises the line: at 135 degrees a cover of
        // 25 lifts it by 35.4.
        return std::max(ylow, YC + std::tan(theta) * (xv - XC - C) - kCover / std::cos(theta));
    };

    set_pen(kBarPen);
    if (has_spacing(b1)) {
        for (int k = 1; wide && k <= n1; ++k) {
            // The grid carries on to the left of the corner: with spacing 200 these bars lie at
            // -150, -350 and so on from XC, against 50, 250 on the right.
            const float xv = XC + kFirstBar - static_cast<float>(k) * sp1;
            const float ylow = raised_by_cut(xv, YC + std::tan(a) * (xv - XC) - kCover / std::cos(a));
            const float yup = arc_y(xv);
            // Negated so that a NaN from arc_y, beyond the circle, ends the loop too.
            if (!(yup > ylow)) break;
            line(xv, ylow, xv, yup);
        }
        for (int k = 1; k <= n1 + 1; ++k) {
            const float xv = x(k);
            if (xv - XC > R) break;
            line(xv, raised_by_cut(xv, YC + kCover), xv, arc_y(xv));
        }
    }
    if (has_spacing(b2)) {
        // At 180 degrees tan(a) and sin(a) are practically 0 and cannot serve as divisors, so the
        // arc alone sets the left end.
        const bool straight_angle = ANG == 180.0f;
        for (int k = 1; k <= n2 + 1; ++k) {
            const float yv = y(k);
            if (yv - YC > R) continue;
            const float r = std::sqrt(R * R - (yv - YC) * (yv - YC));
            float left = XC + kCover;
            if (ANG >= 90.0001f) {
                left = XC - r;
                if (!straight_angle) {
                    left = std::max(left, XC + (yv - YC) / std::tan(a) + kCover / std::sin(a));
                    if (std::fabs(C) > 0.001f)
                        left = std::max(left, XC + C + (yv - YC) / std::tan(theta) + kCover / std::sin(theta));
                }
            }
            if (XC + r > left) line(left, yv, XC + r, yv);
        }
    }

    const int m1 = n1 > 2 ? 3 : 2, m2 = n2 > 2 ? 3 : 2;
    // With n2 = 4, ystar is bar 3; the leader runs 50 below it and the ticks, from 70 to 30 below,
    // are centred on that leader. The floor of 3 keeps the index at 2 or more.
    const float ystar = y(std::max(n2, 3) - 1), xstar = x(std::max(n1, 3) - 1);
    set_pen(kTickPen);
    for (int k = 1; k <= m1 && has_spacing(b1); ++k) line(x(k) - 20.0f, ystar - 70.0f, x(k) + 20.0f, ystar - 30.0f);
    for (int k = 1; k <= m2 && has_spacing(b2); ++k) line(xstar - 70.0f, y(k) + 20.0f, xstar - 30.0f, y(k) - 20.0f);

    const float s = CPROJECT.CTSCALE;
    set_pen(kLabelPen);
    if (has_spacing(b1)) {
        line(XC - 600.0f, ystar - 50.0f, x(m1) + 70.0f, ystar - 50.0f);
        label(b1, XC - 400.0f, ystar - 30.0f, s);
    }
    if (has_spacing(b2)) {
        line(xstar - 50.0f, YC - 190.0f, xstar - 50.0f, y(m2) + 50.0f);
        line(xstar - 50.0f, YC - 190.0f, xstar - 800.0f, YC - 190.0f);
        label(b2, xstar - 600.0f, YC - 170.0f, s);
    }
}

// Bars between a circle about (XC, YC) and two 45-degree edges that meet at (xa, YC), left of the
// centre. V1 bars run parallel to y, V2 bars in pairs above and below an axis bar.
void DRW_RNDBAR(const float& XC, const float& YC, const float& R, const float& V1, const float& V2)
{
    // This apex makes the edges end on the circle: R = 1000 gives xa = XC - 366 and ends at XC -
    // 866, 500 above and below YC.
    const float xa = XC - R * 0.7320508f / 2.0f;
    const float xb = XC - R;
    const float h = R / 2.0f;
    const float rc = R - kCover;
    const SpacedBars b1 = decode_spaced_bars(V1);
    const SpacedBars b2 = decode_spaced_bars(V2);
    const float sp1 = static_cast<float>(b1.spacing), sp2 = static_cast<float>(b2.spacing);

    set_pen(kBarOutlinePen);
    line(xa, YC, xa - h, YC + h);
    line(xa, YC, xa - h, YC - h);

    set_pen(kBarPen);
    const int32_t n1 = bars_in(xa - (xb + kCover), b1);
    const int32_t n2 = bars_in(h, b2);
    auto x = [&](int k) { return xa - static_cast<float>(k) * sp1; };
    int i1 = 0;
    for (int k = 1; k <= n1; ++k) {
        const float xv = x(k);
        if (!(xv > xb + kCover)) break;
        const float circle = sqrt_or_nan(rc * rc - (XC - xv) * (XC - xv));
        if (std::isnan(circle)) break;
        // The bar stops at the nearer of edge and circle; on a 45-degree edge the half length
        // equals the distance from the apex.
        const float e = static_cast<float>(std::min(rt::NINT(xa - xv), rt::NINT(circle)));
        line(xv, YC - e, xv, YC + e);
        // i1 ends as the last bar drawn, from which ticks and labels are placed.
        i1 = k;
    }
    int i2 = 0;
    if (has_spacing(b2)) {
        for (int k = 1; k <= n2; ++k) {
            const float yv = static_cast<float>(k) * sp2;
            if (yv > rc) break;
            const float xl = XC - std::sqrt(rc * rc - yv * yv), xr = xa - yv;
            // Where edge and circle have crossed, no length is left for a bar.
            if (!(xl < xr)) continue;
            line(xl, YC + yv, xr, YC + yv);
            line(xl, YC - yv, xr, YC - yv);
            i2 = k;
        }
        line(xa, YC, xb + kCover, YC);
    }

    // Ticks on the last few bars parallel to y, and on the axis bar and the
    // first pairs parallel to x half a spacing right of the second bar to the
    // right of the last one drawn.
    const float x0 = x(i1 - 2) - sp1 / 2.0f;
    // x(k) falls as k grows, so this is the rightmost of up to four ticked bars: i1 = 6 ticks bars
    // 6 down to 3.
    const int first_ticked = std::max(i1 - 3, 1);
    set_pen(kTickPen);
    if (i1 > 0) {
        const float yt = YC + 1.5f * sp2;
        for (int k = i1; k >= first_ticked; --k) line(x(k) - 20.0f, yt - 20.0f, x(k) + 20.0f, yt + 20.0f);
    }
    if (has_spacing(b2)) {
        line(x0 - 20.0f, YC + 20.0f, x0 + 20.0f, YC - 20.0f);
        for (int k = 1; k <= std::min(i2, 2); ++k) {
            for (const float side : {1.0f, -1.0f}) {
                const float yv = YC + side * static_cast<float>(k) * sp2;
                line(x0 - 20.0f, yv + 20.0f, x0 + 20.0f, yv - 20.0f);
            }
        }
    }

    const float s = CPROJECT.CTSCALE;
    set_pen(kLabelPen);
    if (i1 > 0) {
        // The leader runs through the ticks: spacing 150 gives 300 - 75 = 225, the same 1.5
        // spacings as yt.
        const float y1 = YC + 2.0f * sp2 - static_cast<float>(b2.spacing / 2);
        line(xb - 600.0f, y1, x(first_ticked) + 70.0f, y1);
        label(b1, xb - 400.0f, y1 + 20.0f, s);
    }
    if (has_spacing(b2)) {
        const float x2 = x0 + sp1 / 2.0f - 50.0f;
        const float ylow = YC - 4.5f * sp2;
        line(x2, ylow, x2, YC + 2.0f * sp2 + 50.0f);
        line(x2, ylow, xb - 600.0f, ylow);
        label(b2, xb - 400.0f, ylow + 20.0f, s);
    }
}
