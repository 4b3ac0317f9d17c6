/*
 * Draws one soil column from a run of levels, each height being the level times S, so level 0.00
 * lies at drawing height 0. SOIL_COL works in layers, then edges, ticks and the zero mark, which
 * shares the ticks' text size. The colour in force passes from step to step: the ticks rely on the
 * edge colour set before them, and the mark changes it last. hatch_layer and draw_zero_mark also
 * serve the section drawing.
 */
#include "geology/drawings/soil_column.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "detail/entry_points.h"
#include "geology/drawings/soil_codes.h"
#include "host/ph.h"
#include "rt/edit_descriptors.h"
#include "shared/cdzdata.h"

namespace {

constexpr int32_t kEdgeColour = 15, kMarkColour = 211;
constexpr int kMostTicks = 1000;  // a step far finer than the range draws no more ticks than this

void text(const std::string& s, float x, float y, float size, int32_t ha, int32_t va)
{
    const auto n = static_cast<int32_t>(s.size());
    PH_TEXT(n, s.data(), n, x, y, size, size, ha, va, 0.0f);
}

void ticks(float x1, float x2, float zmin, float zmax, float step, int32_t side, float s, float t)
{
    // Written as negations so that a NaN is turned away as well.
    if (!(step > 0.0f) || !(zmax >= zmin)) return;
    // The limit is applied before the conversion, so a tiny step cannot overflow the int. From
    // 12.7 down to -4 with step 5, N is 3 and the ticks stand at 12, 7, 2 and -3.
    const int n = static_cast<int>(std::min((zmax - zmin) / step, static_cast<float>(kMostTicks)));
    // The whole-number part of the highest level: 0.0 for -0.6, not -0.0.
    const float top = std::trunc(zmax) + 0.0f;
    for (int i = 0; i <= n; ++i) {
        const float z = top - static_cast<float>(i) * step;
        const std::string label = rt::format_F(z, 6, 1);
        if (side == 1 || side == 2) {
            PH_LINE(x1 - t, z * s, x1, z * s);
            text(label, x1 - t, z * s, t, 1, 2);
        }
        if (side == 3 || side == 2) {
            PH_LINE(x2 + t, z * s, x2, z * s);
            text(label, x2 + t, z * s, t, 3, 2);
        }
    }
}

} // namespace

void hatch_layer(int32_t n, const float* x, const float* y, int32_t code, float s, int32_t colour)
{
    // Must be set first, since DZ_INDEX does not touch it for a code without a pattern, such as 8.
    int32_t pattern = 0;
    DZ_INDEX(code, pattern);
    NULLSUB7(1, n, x, y, pattern, 0.1f * s, colour);
}

void draw_zero_mark(float x1, float x2, float s, float t)
{
    PH_SETCOLOR(kMarkColour);
    // The mark sits a quarter of the way across: for a column from 0 to 40, XM is 10 and W is 4,
    // so the upper box spans 9 to 11 and the lower one 8 to 12.
    const float xm = x1 + (x2 - x1) / 4.0f, w = (x2 - x1) / 10.0f;
    PH_RECT(xm - w / 4.0f, 0.0f, xm + w / 4.0f, -2.0f * s, 1);
    PH_RECT(xm - w / 2.0f, -2.0f * s, xm + w / 2.0f, -3.0f * s, 1);
    PH_LINE(xm - w, 0.0f, xm + w / 4.0f, 0.0f);
    // These three lines form a triangle standing on level 0, one metre of level high.
    PH_LINE(xm, 0.0f, xm + s, s);
    PH_LINE(xm, 0.0f, xm - s, s);
    PH_LINE(xm - s, s, xm + 3.0f * s, s);
    text("0.00", xm, s, t, 3, 1);
}

void SOIL_COL(const int32_t& n, const float* levels, const float& x1, const float& x2, const float& zmin,
              const float& zmax, const float& step, const int32_t& side, const int32_t& mode, const int32_t* ksoil,
              const float& s)
{
    // A missing array or a count below 1 gives no layers, but the edges, ticks and mark are still
    // drawn. The upper limit keeps reads within kLayers + 1 levels.
    const int layers = levels == nullptr || ksoil == nullptr ? 0 : std::clamp<int32_t>(n, 0, dz::kLayers);
    for (int l = 1; l <= layers; ++l) {
        const float top = levels[l - 1] * s, bottom = levels[l] * s;
        if (mode == 1) {
            PH_SETCOLOR(layer_colour(l));
            PH_RECT(x1, top, x2, bottom, 1);
        } else if (mode == 2) {
            PH_SETCOLOR(kEdgeColour);
            PH_LINE(x1, top, x2, top);
            // Every other layer's bottom is drawn as the top line of the next one.
            if (l == layers) PH_LINE(x1, bottom, x2, bottom);
            // The corners go round the rectangle in order, as a closed polygon needs.
            const float qx[4] = {x1, x2, x2, x1}, qy[4] = {top, top, bottom, bottom};
            hatch_layer(4, qx, qy, ksoil[l - 1], s, layer_colour(l));
        }
    }
    // The layers may have left their own colour in force.
    PH_SETCOLOR(kEdgeColour);
    PH_LINE(x1, zmin * s, x1, zmax * s);
    PH_LINE(x2, zmin * s, x2, zmax * s);
    const float range = zmax - zmin;
    // The smaller bound wins: step 5 and range 20 give 0.4 m, not 1.67 m, so the text stays small
    // beside both the step and the column.
    const float t = s * std::min(step / 3.0f, range / 50.0f);
    ticks(x1, x2, zmin, zmax, step, side, s, t);
    draw_zero_mark(x1, x2, s, t);
}
