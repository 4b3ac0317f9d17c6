/*
 * Draws the axis line, then up to three circles with centred numbers, the first touching the
 * line's end and the others set off from it by a common step.
 */
#include "detail/annotation/axis_mark.h"

#include <cmath>

#include "detail/annotation/annotation_pen.h"
#include "detail/annotation/axis_label.h"
#include "host/ph.h"
#include "shared/cdrawstate.h"

namespace {

void bubble(int32_t number, float x, float y, float r)
{
    PH_CIRCLE(x, y, r);
    draw_number_label(number, x, y, r, 0.6f);
}

}  // namespace

void DRW_AXMARK(const float& X1, const float& Y1, const float& X2, const float& Y2, const int32_t& N1,
                const int32_t& N2, const int32_t& N3, const float& A, const float& H)
{
    if (CDRAWSTATE.NOTEXT == 1) return;
    set_annotation_pen();
    PH_LINE(X1, Y1, X2, Y2);
    const float r = 2.5f * H;
    const float cx = X2;
    const float cy = Y2 > Y1 ? Y2 + r : Y2 - r;
    bubble(N1, cx, cy, r);
    // One step is a bubble's diameter, so neighbours touch: H = 100 gives r = 250 and a step of
    // 500.
    const float step_x = 2.0f * r * std::cos(A);
    const float step_y = 2.0f * r * std::sin(A);
    const bool second = N2 > 0 && N2 != N1;
    if (second) bubble(N2, cx + step_x, cy + step_y, r);
    if (N3 > 0 && N3 != N1 && N3 != N2) {
        // N3 takes the second place when N2 was left out.
        const float k = second ? 2.0f : 1.0f;
        bubble(N3, cx + k * step_x, cy + k * step_y, r);
    }
}
