/*
 * Draws the brick or rubble part of a footing section and the layer under it, from the shape
 * record WA and the working outline. Each routine tests the section kind itself and draws nothing
 * for a kind it does not handle. DRAW_DIANCENG also supplies the footing edges, which the caller
 * needs for the axis dimensions whether or not a layer is drawn.
 */
#include "detail/strip/strip_body.h"

#include "detail/strip/strip_common.h"
#include "detail/strip/strip_dimensions.h"
#include "draw/dimensions.h"
#include "host/current_pen.h"
#include "host/draw_style.h"
#include "host/ph.h"
#include "model/sections/tj_section_data.h"
#include "model/sections/tj_wall_width.h"

namespace {

using strip::at;

constexpr int32_t kHatch = 2;

// Passes the wall width back through w and returns the x of the footing's centre, from which the
// edges lie half the footing width to either side.
float wall_ec(const float* wa, float& w)
{
    float ec = 0.0f;
    const int32_t flag = rt::kTrue;
    GETWALLWIDTHEC(wa, w, ec, flag);
    return ec;
}

}  // namespace

void DRAW_FANGJIAO(const int32_t& N, const float* X, const float* Y, const float* WA)
{
    const int32_t k = static_cast<int32_t>(at(WA, 4));
    if (!(k == 1 || k == 2 || k == 3 || k == 6) || N < 1) return;
    float w = 0.0f;
    const float ec = wall_ec(WA, w);
    const float h = w / 2.0f;
    // A section without a wall width gets its steps only when the base is below 200.
    if (!(h > 0.1f || at(WA, 5) < 200.0f)) return;
    const PenKeeper keep;
    SETLAYERPEN("条基剖面砖墙");
    const float s = strip::scale();
    int32_t i1 = 0, i2 = 0;
    GETPOLYTOPNO(N, Y, i1, i2);
    // The top under the wall is left open.
    if (X[i1 - 1] < -1.0f - h && i1 < N) ++i1;
    if (X[i2 - 1] > h + 1.0f && i2 > 1) --i2;
    PH_POLYLINE(i1, X, Y);
    const int32_t right = N - i2 + 1;
    PH_POLYLINE(right, X + (i2 - 1), Y + (i2 - 1));
    DIMPOLYSECTION(N, X, Y, s);
    if (k != 3) return;
    const CTJDIMSIZE_t& d = CTJDIMSIZE;
    DIM(X[0], Y[i1 - 1], X[0] - 50.0f, Y[i1 - 1], -0.5f * s, d.D2, d.D3, 0, 2, s);
    // The right footing edge, the same x that DRAW_DIANCENG returns as XR.
    const float xe = at(WA, 2) / 2.0f + ec;
    DIM(xe, Y[0], xe, Y[i1 - 1], -d.D1, d.D2, d.D3, 0, 0, s);
}

void DRAW_MAOSHI(const int32_t& N, float* X, float* Y, const float* WA)
{
    const int32_t k = strip::kind_of(WA);
    if ((k != 5 && k != 7) || N < 1) return;
    const PenKeeper keep;
    SETLAYERPEN("毛石条基剖面");
    X[N] = X[0];
    Y[N] = Y[0];
    const int32_t closed = N + 1;
    PH_POLYLINE(closed, X, Y);
    // Takes N without the closing point: its symmetry test pairs the first point with the last,
    // and a repeated first point would make it fail.
    DIMPOLYSECTION(N, X, Y, strip::scale());
}

void DRAW_DIANCENG(const float* WA, float& XL, float& XR)
{
    float w = 0.0f;
    const float ec = wall_ec(WA, w);
    const float b = at(WA, 2), hb = at(WA, 5);
    // Set before the kind test, so kind 5 gets its edges too. With ec = 60 and b = 1200 they are
    // -540 and 660.
    XL = ec - b / 2.0f;
    XR = ec + b / 2.0f;
    const int32_t k = strip::kind_of(WA);
    const bool brick = k == 1 || k == 2 || k == 6;
    if (!strip::concrete_kind(k) && !brick) return;
    const PenKeeper keep;
    if (strip::concrete_kind(k)) {
        SETLAYERPEN("灰土垫层");
        PH_HATCHRECT(XL - 100.0f, -100.0f, XR + 100.0f, 0.0f, kHatch);
        const CTJDIMSIZE_t& d = CTJDIMSIZE;
        const float s = strip::scale();
        DIM(XL, -200.0f, XL - 100.0f, -200.0f, d.D1, d.D2, d.D3, 0, 2, s);
        DIM(XR, -200.0f, XR + 100.0f, -200.0f, -d.D1, d.D2, d.D3, 0, 2, s);
    } else if (hb < 200.0f) {
        // A thin base hangs below y = 0 and reaches 100 past each edge; from 200 up, the base
        // instead stands on y = 0 within the footing edges.
        SETLAYERPEN("灰土垫层");
        PH_HATCHRECT(XL - 100.0f, -hb, XR + 100.0f, 0.0f, kHatch);
    } else {
        SETLAYERPEN("条基垫层剖面");
        PH_HATCHRECT(XL, 0.0f, XR, hb, kHatch);
    }
}
