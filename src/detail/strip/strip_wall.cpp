#include "detail/strip/strip_wall.h"

#include <algorithm>
#include <cmath>

#include "detail/annotation/break_lines.h"
#include "detail/strip/strip_common.h"
#include "host/current_pen.h"
#include "host/draw_style.h"
#include "host/ph.h"
#include "model/sections/tj_wall_width.h"

namespace {

using strip::at;

// The wall across: half width h and, for a wall of two leaves with a middle
// part, the parts P1 (left leaf) and P2 (right leaf).
struct WallFaces {
    float h = 0.0f;
    float p1 = 0.0f, p2 = 0.0f;
    bool leaves = false;

    // The vertical faces from y1 down to y2: the outer ones and, with two
    // leaves, the inner ones.
    void draw(float y1, float y2) const
    {
        PH_LINE(h, y1, h, y2);
        PH_LINE(-h, y1, -h, y2);
        if (!leaves) return;
        const float xr = h - p2, xl = p1 - h;
        PH_LINE(xr, y1, xr, y2);
        PH_LINE(xl, y1, xl, y2);
    }
    // A line across the wall at y: across the whole wall, or across each leaf.
    void across(float y) const
    {
        if (!leaves) {
            PH_LINE(h, y, -h, y);
            return;
        }
        PH_LINE(h, y, h - p2, y);
        PH_LINE(-h, y, p1 - h, y);
    }
    // The line closing the middle part at the footing top.
    void close_middle(float y) const
    {
        if (leaves) PH_LINE(p1 - h, y, h - p2, y);
    }
    void breaks_across(float y, float size) const
    {
        if (!leaves) {
            PDXIAN(-h, h, y, size);
            return;
        }
        PDXIAN(-h, p1 - h, y, size);
        PDXIAN(h - p2, h, y, size);
    }
};

// The top of the drawn wall for a footing whose top is TOPY, the ground at
// y = G and the cut C: 200 above the ground, or above the footing top.
float wall_top(float g, float topy, float c) { return std::max(g, topy) + 200.0f - c; }

}  // namespace

float WALLCUTLENGTH(const float& BOT, const float& TOPY, const int32_t& /*K*/, const int32_t* RB)
{
    float t = TOPY;
    if (RB[1] > 0) t = std::max(t, strip::ring_beam(RB[1]).top_mm() - BOT);
    const float d = -(t + BOT);
    return d > 1200.0f ? d - 1200.0f : 0.0f;
}

void DRAWWALLOFTJ(const float* WA, const float& TOPY, float& YTOP, float& YCUT, const int32_t* RB)
{
    const float bot = at(WA, 3);
    const float g = std::fabs(bot);
    const int32_t k = strip::kind_of(WA);
    const float c = WALLCUTLENGTH(bot, TOPY, k, RB);
    int32_t i1 = 0, i2 = 0, i3 = 0;
    float total = 0.0f;
    GETDOUBLEDATA(at(WA, 1), i1, i2, i3, total);
    float w = 0.0f, ec = 0.0f;
    const int32_t flag = rt::kTrue;
    GETWALLWIDTHEC(WA, w, ec, flag);
    YTOP = wall_top(g, TOPY, c);
    if (w < 0.1f) {
        YCUT = 0.0f;
        return;
    }
    const PenKeeper keep;
    const float s = strip::scale();
    WallFaces wall;
    wall.h = w / 2.0f;
    wall.p1 = static_cast<float>(i1);
    wall.p2 = static_cast<float>(i2);
    wall.leaves = i3 != 0;
    SETLAYERPEN("条基剖面砖墙");

    // Ring beam 1 occupies yq1..yq2; its level is the level of its top.
    float yq1 = std::max(YTOP - 260.0f, TOPY), yq2 = yq1;
    strip::RingBeam beam1;
    if (RB[0] >= 1) {
        beam1 = strip::ring_beam(RB[0]);
        yq2 = std::max(g + beam1.top_mm() - c, TOPY);
        yq1 = std::max(yq2 - static_cast<float>(beam1.height), TOPY);
        if (yq2 <= TOPY) yq1 = yq2 = TOPY;
    }
    wall.draw(YTOP, yq2);

    // The -0.060 line, unless ring beam 1 reaches across that level.
    const float beam_top = beam1.top_mm(), beam_bottom = beam_top - static_cast<float>(beam1.height);
    const bool beam_clear = RB[0] > 0 && (beam_top < -60.0f || beam_bottom > -60.0f);
    if (g - 60.0f > TOPY && (RB[0] == 0 || beam_clear)) wall.across(YTOP - 260.0f);

    if (c == 0.0f) {
        YCUT = 0.0f;
        wall.draw(yq2, TOPY);
        wall.close_middle(TOPY);
    } else {
        YCUT = (yq1 + TOPY) / 2.0f;
        if (RB[1] != 0) {
            const float y2 = std::max(g + strip::ring_beam(RB[1]).top_mm(), TOPY);
            if (y2 < yq1) YCUT = (y2 + yq1) / 2.0f;
        }
        wall.draw(yq2, YCUT);
        wall.draw(YCUT - s, TOPY);
        wall.close_middle(TOPY);
        SETLAYERPEN("基础剖断线");
        wall.breaks_across(YCUT, s);
        wall.breaks_across(YCUT - s, s);
    }
    SETLAYERPEN("基础剖断线");
    PDXIAN(-wall.h, wall.h, YTOP, s);
}
