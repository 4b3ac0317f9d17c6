/*
 * Draws the reinforced-concrete outline of a section and the steel in it. HTJPM2 gets the outline
 * from TJRCSECTION, lets draw_rib add the rib of a kind-4 section, then draws the outline and
 * gives DW2 the bottom bar line, inset by one scale unit. Bar amounts arrive as packed numbers
 * that BarValue and BarCount split. The order of the outline points matters: the first and last
 * are taken as the ends of the bottom, and points 4 to 6 locate the rib.
 */
#include "detail/strip/strip_concrete.h"

#include <algorithm>
#include <cmath>

#include "detail/strip/strip_common.h"
#include "detail/strip/strip_symbols.h"
#include "draw/dimensions.h"
#include "host/current_pen.h"
#include "host/draw_style.h"
#include "host/ph.h"
#include "model/sections/tj_rc_section.h"
#include "model/sections/tj_shape.h"

namespace {

using strip::at;

void dot(float x, float y, float s)
{
    const int32_t filled = 1;
    PH_DISC(x, y, s / 3.0f, filled);
}

// A bar value code + spacing / 1000 as its code and spacing.
struct BarValue {
    // 212.2 gives code 212 and spacing 200. The remainder is rounded because 0.2 is inexact in a
    // float and truncation could yield 199. The code is rounded too, so the spacing must stay
    // below 500: 212.6 would read as code 213.
    int32_t code, spacing;
    explicit BarValue(float value)
        : code(rt::NINT(value)), spacing(rt::NINT((value - static_cast<float>(rt::NINT(value))) * 1000.0f))
    {
    }
};

// A packed value of bars by count: grade x 100000 + count x 1000 + diameter.
struct BarCount {
    // For example, 208016 is grade 2, 8 bars, diameter 16, with 4 bars on each face. The minimum
    // of two keeps the pitch in draw_rib from dividing by zero.
    int32_t grade, count, diameter;
    explicit BarCount(int32_t v) : grade(v / 100000), count((v / 1000) % 100), diameter(v % 1000) {}
    // Bars on each face: half the count, at least two.
    int32_t per_face() const { return std::max(count / 2, 2); }
};

void polyline(const float* x, const float* y, int32_t n) { PH_POLYLINE(n, x, y); }

// The rib of a kind-4 section, outline points X(1..8), Y(1..8).
void draw_rib(const TjOutline& o, const float* wa, float s)
{
    // X(4) and X(6) serve as the rib's sides, Y(1) and Y(5) as its bottom and top.
    const float x4 = o.X(4), x5 = o.X(5), x6 = o.X(6), y1 = o.Y(1), y5 = o.Y(5);
    const CTJDIMSIZE_t& d = CTJDIMSIZE;
    DIM(o.X(1), o.Y(1), o.X(2), o.Y(2), d.D1, d.D2, d.D3, 0, 0, s);

    SETLAYERPEN("基础钢筋线");
    const float sx[5] = {x4 + s, x6 - s, x6 - s, x4 + s, x4 + s};
    const float sy[5] = {y1 + s, y1 + s, y5 - s, y5 - s, y1 + s};
    polyline(sx, sy, 5);
    // Two inner stirrup legs split the width inside the stirrup into thirds, each drawn half a
    // scale unit outside its third point.
    const float t = (x6 - x4 - 2.0f * s) / 3.0f;
    PH_LINE(x6 - t - s / 2.0f, y1 + s, x6 - t - s / 2.0f, y5 - s);
    PH_LINE(x4 + t + s / 2.0f, y1 + s, x4 + t + s / 2.0f, y5 - s);

    const BarCount bars(rt::NINT(at(wa, 9)));
    const int32_t stirrups = rt::NINT(at(wa, 10));
    // 208150 gives code 208 and spacing 150.
    const int32_t stirrup_code = stirrups / 1000, stirrup_spacing = stirrups % 1000;
    SETLAYERPEN("基础标注钢筋");
    const float xr = (x4 + x5) / 2.0f, yr = (o.Y(3) + o.Y(4)) / 2.0f;
    PH_LINE(xr, yr, xr - 15.0f * s, yr + 15.0f * s);
    PH_LINE(xr - 15.0f * s, yr + 15.0f * s, xr - 30.0f * s, yr + 15.0f * s);
    const float label_x = xr - 22.5f * s, small = s / 1.2f;
    ZGSZJ(bars.count, bars.diameter, label_x, yr + 15.0f * s, bars.grade, 0.0f, small);
    ZZJJJ(stirrup_code, stirrup_spacing, label_x, yr + 11.5f * s, 0.0f, small);

    SETLAYERPEN("基础钢筋线");
    const float rib = at(wa, 8);
    if (std::fabs(y5 - y1) > 700.0f) {
        // One row of side bars, and another for each full 300 between the rib height and 700. A
        // rib of 900 gets one row at 450; a rib of 1000 gets two, at about 333 and 667 above the
        // bottom.
        const int32_t n = static_cast<int32_t>(std::fabs(rib - 700.0f) / 300.0f) + 1;
        const float xm = (x4 + x6) / 2.0f;
        for (int32_t i = 1; i <= n; ++i) {
            const float y = y1 + static_cast<float>(i) * std::fabs(rib) / static_cast<float>(n + 1);
            PH_LINE(x4 + s, y + s / 2.0f, x6 - s, y - s / 2.0f);
            PH_LINE(x4 + s, y - s / 2.0f, x4 + 2.0f * s, y - s / 2.0f);
            PH_LINE(x6 - s, y + s / 2.0f, x6 - 2.0f * s, y + s / 2.0f);
            const float xa = x4 + 1.6f * s, xb = x6 - 1.6f * s;
            dot(xa, y, s);
            dot(xb, y, s);
            SETLAYERPEN("基础标注钢筋");
            PH_LINE(xa, y, xa, y - 3.0f * s);
            PH_LINE(xb, y, xb, y - 3.0f * s);
            PH_LINE(xb, y - 3.0f * s, x4 - 15.0f * s, y - 3.0f * s);
            // The side bars have a fixed label, 2 bars of diameter 12 and grade 2, which does not
            // come from WA.
            ZGSZJ(2, 12, x4 - 10.0f * s, y - 3.0f * s, 2, 0.0f, small);
            PH_LINE(xm, y, xm, y + 3.0f * s);
            PH_LINE(xm, y + 3.0f * s, x4 - 15.0f * s, y + 3.0f * s);
            // Ties take the stirrup's code at twice its spacing, so 150 becomes 300.
            ZZJJJ(stirrup_code, 2 * stirrup_spacing, x4 - 9.0f * s, y + 3.0f * s, 0.0f, small);
            // The next row, or the bars after the loop, must start with the steel pen again.
            SETLAYERPEN("基础钢筋线");
        }
    }
    const int32_t m = bars.per_face();
    // Places the bar centres 0.6 s inside the stirrup line, which itself lies s inside the rib.
    const float e = 1.6f * s, pitch = (x6 - x4 - 2.0f * e) / static_cast<float>(m - 1);
    for (int32_t i = 1; i <= m; ++i) {
        const float x = x4 + e + static_cast<float>(i - 1) * pitch;
        dot(x, y1 + e, s);
        dot(x, y5 - e, s);
    }
}

}  // namespace

void DW2(const float& X1, const float& X2, const float& Y, const float& BAR1, const float& BAR2)
{
    const PenKeeper keep;
    const float s = strip::scale();
    const BarValue main_bars(BAR1), distribution(BAR2);
    SETLAYERPEN("基础钢筋线");
    const float yh = Y + 0.6f * s;
    PH_LINE(X1, Y, X2, Y);
    PH_LINE(X1, Y, X1, yh);
    PH_LINE(X1, yh, X1 + 1.5f * s, yh);
    PH_LINE(X2, Y, X2, yh);
    PH_LINE(X2, yh, X2 - 1.5f * s, yh);
    // The two distribution bars stand at true spacing, not scaled: at 200 they lie 200 and 400
    // from the bar's left end.
    const float xd1 = X1 + static_cast<float>(distribution.spacing);
    const float xd2 = X1 + 2.0f * static_cast<float>(distribution.spacing);
    dot(xd1, yh, s);
    dot(xd2, yh, s);

    SETLAYERPEN("基础标注钢筋");
    const float yl = yh - 10.8f * s;
    PH_LINE(xd1, yh, xd1, yl);
    PH_LINE(xd2, yh, xd2, yl);
    PH_LINE(xd2, yl, xd1 - 15.0f * s, yl);
    ZZJJJ(distribution.code, distribution.spacing, xd1 - 10.0f * s, yl + 0.3f * s, 0.0f, s);
    PH_LINE(X2 - 4.0f * s, Y, X2 - 4.0f * s, yl);
    PH_LINE(X2 - 4.0f * s, yl, X2 + 11.0f * s, yl);
    ZZJJJ(main_bars.code, main_bars.spacing, X2 + 5.0f * s, yl + 0.3f * s, 0.0f, s);
}

void HTJPM2(const float* WA, const float& S, const int32_t& K)
{
    if (!strip::concrete_kind(K)) return;
    const PenKeeper keep;
    float x[kTjOutlinePoints], y[kTjOutlinePoints];
    int32_t n = 0;
    const int32_t flag = 0;
    TJRCSECTION(flag, WA, x, y, n);
    // draw_rib reads the outline up to point 6, so a shorter one draws nothing.
    if (n < 6) return;
    // WA packs code x 1000 + spacing, while DW2 expects code + spacing / 1000: 212200 becomes
    // 212.2.
    const float bar1 = at(WA, 6) / 1000.0f, bar2 = at(WA, 7) / 1000.0f;
    TjOutline o;
    for (int32_t i = 0; i < n; ++i) o.Add(x[i], y[i]);
    if (K == 4) draw_rib(o, WA, S);
    // Must follow draw_rib, which leaves the steel pen set.
    SETLAYERPEN("条基垫层剖面");
    polyline(x, y, n);
    DW2(o.X(1) + S, o.X(n) - S, o.Y(1) + S, bar1, bar2);
}
