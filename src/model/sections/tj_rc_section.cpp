/*
 * Builds the concrete outline as points running from the bottom left corner up, across the top and
 * down to the bottom right. Each kind sets only its point count and x values; the clipping to the
 * footing width and the heights are then shared.
 */
#include "model/sections/tj_rc_section.h"

#include <algorithm>

#include "model/sections/tj_rubble_section.h"
#include "model/sections/tj_wall_width.h"

TjOutline ConcreteOutline(const ShapeValues& wa)
{
    TjOutline out;
    const WallSeen seen = WallWidthEc(wa, true);
    const float w = seen.w, b = wa(2), h = wa(5);
    float ec = seen.ec;
    switch (wa.Kind()) {
    case 4: {  // slab with a rib of width B1 = WA(11)
        out.n = 8;
        out.X(1) = out.X(2) = ec - b / 2.0f;
        // The rib reaches at least 50 beyond the wall face: a 240 wall with a 300 rib gives
        // min(-170, -150) = -170.
        out.X(3) = out.X(4) = std::min(-w / 2.0f - 50.0f, -wa(11) / 2.0f);
        out.X(5) = out.X(6) = std::max(w / 2.0f + 50.0f, wa(11) / 2.0f);
        out.X(7) = out.X(8) = ec + b / 2.0f;
        break;
    }
    case 3:
        out.n = 6;
        out.X(1) = out.X(2) = ec - b / 2.0f;
        out.X(3) = -(wa(16) + 50.0f);
        out.X(4) = wa(16) + 50.0f;
        out.X(5) = out.X(6) = ec + b / 2.0f;
        break;
    case 7: {
        const TjOutline rubble = RubbleOutline(wa);
        // The eccentricity is replaced before the edges are set, so that they and the clip below
        // use the same centre.
        ec = LimitEc(wa(12), (b - w) / 2.0f);
        out.n = 6;
        out.X(1) = out.X(2) = ec - b / 2.0f;
        out.X(5) = out.X(6) = ec + b / 2.0f;
        out.X(3) = rubble.n > 0 ? std::max(rubble.X(1) - 50.0f, out.X(1)) : out.X(1);
        out.X(4) = rubble.n > 0 ? std::min(rubble.X(rubble.n) + 50.0f, out.X(5)) : out.X(5);
        break;
    }
    default:
        return out;
    }
    out.ClipX(ec - b / 2.0f, ec + b / 2.0f);
    const int32_t n = out.n;
    out.Y(1) = 0.0f;
    out.Y(2) = wa(13);
    out.Y(3) = h;
    // Counting from the end serves both 6 and 8 points; with 8, points 4 and 5 are left for the
    // rib top.
    out.Y(n - 2) = h;
    out.Y(n - 1) = wa(14);
    out.Y(n) = 0.0f;
    if (n == 8) out.Y(4) = out.Y(5) = wa(8);
    return out;
}

void TJRCSECTION(const int32_t& /*flag*/, const float* wa, float* x, float* y, int32_t& n)
{
    const ShapeValues shape = ShapeFrom(wa, rt::NINT(wa[3]) == 3);
    ConcreteOutline(shape).CopyTo(x, y, n);
}
