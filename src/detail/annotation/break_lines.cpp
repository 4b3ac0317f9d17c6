/*
 * Builds a six-point zigzag line and draws it as one polyline. PDXIAN and PDXIAN90 hold one
 * coordinate fixed and share draw_break, which reads the current pen, changes its width and
 * colour, draws, and puts the pen back.
 */
#include "detail/annotation/break_lines.h"

#include <cmath>
#include <cstdint>

#include "host/ph.h"

namespace {

constexpr int32_t kCurrentPen = 9999;

void draw_break(float x1, float y1, float x2, float y2, float size)
{
    // Layer 9999 asks for the current pen: the call leaves its values in these five variables,
    // which are saved before the pen is changed.
    int32_t layer = kCurrentPen, ltype = 0, width = 0, colour = 0, tag = 0;
    PH_SETPEN(layer, ltype, width, colour, tag);
    int32_t saved[5] = {layer, ltype, width, colour, tag};
    int32_t new_width = 1, new_colour = 7;
    PH_SETPEN(layer, ltype, new_width, new_colour, tag);
    float x[6], y[6];
    PDXIANPOLY(x1, y1, x2, y2, x, y, size);
    const int32_t n = 6;
    PH_POLYLINE(n, x, y);
    PH_SETPEN(saved[0], saved[1], saved[2], saved[3], saved[4]);
}

}  // namespace

void PDXIANPOLY(const float& X1, const float& Y1, const float& X2, const float& Y2, float* XS, float* YS,
                const float& SIZE)
{
    const float t = std::atan2(Y2 - Y1, X2 - X1);
    const float ux = std::cos(t), uy = std::sin(t);
    const float nx = -uy, ny = ux;
    const float mx = (X1 + X2) / 2.0f, my = (Y1 + Y2) / 2.0f;
    const float a = SIZE;
    // From (0, 0) to (1000, 0) with SIZE 10 the points are (-60, 0), (490, 0), (495, 20), (505,
    // -20), (510, 0) and (1060, 0).
    XS[0] = X1 - 6.0f * a * ux;
    YS[0] = Y1 - 6.0f * a * uy;
    XS[1] = mx - a * ux;
    YS[1] = my - a * uy;
    XS[2] = mx - 0.5f * a * ux + 2.0f * a * nx;
    YS[2] = my - 0.5f * a * uy + 2.0f * a * ny;
    // The second half mirrors the first through the middle.
    for (int k = 0; k < 3; ++k) {
        XS[5 - k] = 2.0f * mx - XS[k];
        YS[5 - k] = 2.0f * my - YS[k];
    }
}

void PDXIAN(const float& X1, const float& X2, const float& Y, const float& SIZE) { draw_break(X1, Y, X2, Y, SIZE); }

void PDXIAN90(const float& Y1, const float& Y2, const float& X, const float& SIZE) { draw_break(X, Y1, X, Y2, SIZE); }
