/*
 * Draws up to two ring beams of a strip-footing section, each unpacked from its library row. HUAQL
 * skips empty slots; draw_beam first fixes the drawn top and then derives outline, stirrup, bars,
 * leader and level mark from it, so they move together. The level mark still prints the beam's
 * true level when the wall cut has shifted the drawn top. Beam sizes are section millimetres,
 * while offsets of text, hooks and dots are multiples of the scale s.
 */
#include "detail/strip/ring_beam.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "detail/strip/strip_common.h"
#include "detail/strip/strip_symbols.h"
#include "host/current_pen.h"
#include "host/draw_style.h"
#include "host/ph.h"

namespace {

void dot(float x, float y, float s)
{
    const int32_t filled = 1;
    PH_DISC(x, y, s / 3.0f, filled);
}

// The drawn top of a beam whose true top lies at y = L - BOT.
float drawn_top(float l, float bot, float ycut, float ylim, float height)
{
    // A YCUT near 0 means an uncut wall. With YCUT 1000 and YLIM 1500, a level of -60 passes the
    // next test (500 > 60) and the top goes to 1440, 60 below the drawn ground. A level of -600
    // fails it; with BOT -2000 its true top 1400 is above the break, so a 240 high beam is drawn
    // with its top at 1144. Tops below the break keep their true place.
    const float true_top = l - bot;
    if (std::fabs(ycut) < 0.1f) return true_top;
    if (ylim - ycut > -l) return l + ylim;
    return true_top >= ycut ? ycut + 0.6f * height : true_top;
}

void draw_beam(const strip::RingBeam& beam, float bot, float s, float xt, float ycut, float ylim, float xc)
{
    const float w = static_cast<float>(beam.width), h = static_cast<float>(beam.height);
    const float l = beam.top_mm();
    const float yt = drawn_top(l, bot, ycut, ylim, h);

    SETLAYERPEN("地圈梁剖面");
    const float ox[5] = {xc - w / 2.0f, xc + w / 2.0f, xc + w / 2.0f, xc - w / 2.0f, xc - w / 2.0f};
    const float oy[5] = {yt - h, yt - h, yt, yt, yt - h};
    const int32_t five = 5;
    PH_POLYLINE(five, ox, oy);

    SETLAYERPEN("基础钢筋线");
    const float x1 = xc - w / 2.0f + s, x2 = xc + w / 2.0f - s, y1 = yt - h + s, y2 = yt - s;
    const float sx[5] = {x1, x2, x2, x1, x1};
    const float sy[5] = {y1, y1, y2, y2, y1};
    PH_POLYLINE(five, sx, sy);
    PH_LINE(x2, y2 - 0.4f * s, x2 - s, y2 - 1.4f * s);
    PH_LINE(x2 - 0.4f * s, y2, x2 - 1.4f * s, y2 - s);

    // Unpacks grade, count and diameter: 206014 gives 2, 6 and 14. Each face gets half the count
    // but at least two bars, which keeps m - 1 from being zero in the pitch.
    const int32_t grade = beam.bars / 100000, count = (beam.bars / 1000) % 100, diameter = beam.bars % 1000;
    const int32_t m = std::max(count / 2, 2);
    const float e = 0.6f * s, pitch = (x2 - x1 - 2.0f * e) / static_cast<float>(m - 1);
    auto bar_x = [&](int32_t i) { return x1 + e + static_cast<float>(i - 1) * pitch; };
    for (int32_t i = 1; i <= m; ++i) {
        dot(bar_x(i), y1 + e, s);
        dot(bar_x(i), y2 - e, s);
    }
    if (m > 3) {
        // The inner rectangle runs between two bars placed symmetrically: bars 2 and 3 for m = 4,
        // bars 3 and 6 for m = 8.
        const int32_t j = m > 5 ? 3 : 2, j2 = m - j + 1;
        const int32_t pattern = 2;
        PH_HATCHRECT(bar_x(j) - 0.4f * s, y1, bar_x(j2) + 0.4f * s, y2, pattern);
        PH_LINE(bar_x(j2) - 0.4f * s, y2 - s, bar_x(j2) - 2.4f * s, y2 - 3.0f * s);
        PH_LINE(bar_x(j2) + 0.4f * s, y2 - 1.8f * s, bar_x(j2) - 1.6f * s, y2 - 3.8f * s);
    }

    SETLAYERPEN("基础标注钢筋");
    const float yc = yt - h / 2.0f;
    // Rising by the horizontal distance makes the leader slope at 45 degrees.
    const float yl = std::fabs(xt - xc) + yc;
    PH_LINE(xc, yc, xt, yl);
    PH_LINE(xt, yl, xt - 23.0f * s, yl);
    const int32_t right = 3, bottom = 1;
    const float angle = 0.0f;
    float nw = 0.0f, nh = 0.0f;
    GETTXTSIZE("构件名称", nw, nh, s);
    const char name[] = "地圈梁";
    // A length in bytes: three characters of two bytes each.
    const int32_t name_len = 6;
    PH_HZTEXT(name_len, name, name_len, xt - 23.0f * s, yl, nw, nh, right, bottom, angle);
    // The size as two whole numbers of three characters joined by "X"; a
    // size of four digits keeps its digits.
    char size[24];
    const int n = std::snprintf(size, sizeof size, "%3dX%3d", beam.width, beam.height);
    // snprintf returns the length it wanted to write, which may exceed the buffer, so the length
    // passed on is clamped.
    const int32_t size_len = std::clamp(n, 0, static_cast<int>(sizeof size) - 1);
    float zw = 0.0f, zh = 0.0f;
    GETTXTSIZE("构件尺寸", zw, zh, s);
    PH_TEXT(size_len, size, size_len, xt - 13.2f * s, yl, zw, zh, right, bottom, angle);
    ZGSZJ(count, diameter, xt - 20.0f * s, yl - 4.3f * s, grade, 0.0f, s);
    // The spacing is cut down to a multiple of ten: 208155 gives code 208 and spacing 150.
    const int32_t stirrup_code = beam.stirrups / 1000, spacing = ((beam.stirrups % 1000) / 10) * 10;
    ZZJJJ(stirrup_code, spacing, xt - 7.0f * s, yl - 4.3f * s, 0.0f, s);

    const float xh = xc + w / 2.0f + 5.0f * s;
    HEIGHT(xh, yt, l, 1, s, 0.0f);
    PH_LINE(xh - 2.0f * s, yt, xh + 2.0f * s, yt);
}

}  // namespace

void HUAQL(const float& BOT, const float& S, const int32_t* RB, const float& XT, const float& YCUT, const float& YLIM,
           const float* XQ)
{
    if (RB[0] == 0 && RB[1] == 0) return;
    const PenKeeper keep;
    for (int k = 0; k < 2; ++k)
        if (RB[k] != 0) draw_beam(strip::ring_beam(RB[k]), BOT, S, XT, YCUT, YLIM, XQ[k]);
}
