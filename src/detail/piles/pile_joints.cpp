/*
 * Draws one of two joint figures at fixed sheet positions: the joint in elevation between y = -500
 * and y = -2500, and its ring in plan round (kX0, kRingY). Only the half diameter a varies; the
 * other offsets are constants added to it, and at() mirrors them to both sides of the axis. The
 * pen is shared state, so the order of the pen calls decides how each following line and dot
 * looks.
 */
#include "detail/piles/pile_joints.h"

#include <algorithm>
#include <cmath>

#include "detail/annotation/axis_dimension.h"
#include "detail/annotation/bar_labels.h"
#include "detail/common/detail_geometry.h"
#include "detail/piles/pile_drawing.h"
#include "host/ph.h"
#include "rt/truth.h"

namespace {

constexpr float kX0 = 4000.0f;                         // axis of the figures
constexpr float kRingY = -3500.0f;                     // centre of the plan ring
constexpr float kSides[] = {-1.0f, 1.0f};              // left, right
constexpr float kWeldDot = 10.0f, kBarDot = 8.0f;

// x at distance D from the axis on side SIDE.
float at(float side, float d) { return kX0 + side * d; }

void line(float x1, float y1, float x2, float y2) { PH_LINE(x1, y1, x2, y2); }

void dim(float a1, float a2, float b1, float b2, int32_t size, int32_t code, float s)
{
    DIM2(a1, a2, b1, b2, size, 1, code, s);
}

// ANGLE is in radians, counted from the positive x direction; callers that work in degrees convert
// first.
void ring_dot(float r, float angle, float radius)
{
    PH_DISC(kX0 + r * std::cos(angle), kRingY + r * std::sin(angle), radius, 1);
}

// The plan ring: the pile and the joint's outside with PEN, the bar circle.
void ring_circles(void (*pen)(), float a, float outside, float bars)
{
    // PEN is a function that sets the pen, so each figure chooses its own for the two outer
    // circles. The bar pen set afterwards stays on when this returns, and plate_joint draws its
    // ring dots with it.
    pen();
    PH_CIRCLE(kX0, kRingY, a);
    PH_CIRCLE(kX0, kRingY, a + outside);
    pile_pen::bar();
    PH_CIRCLE(kX0, kRingY, a + bars);
}

// Number of whole steps round the circle, at least 1 because callers divide by it. For r = 431 and
// a step of 300 the circumference is about 2708, which gives 9 dots.
int32_t dots_on(float r, float step) { return std::max(rt::INT(2.0f * kDetailPi * r / step), 1); }

// Joint welded through two end plates.
void plate_joint(float a, float s)
{
    pile_pen::annotation();
    for (const float side : kSides) {
        line(at(side, a + 175.0f), -500.0f, at(side, a + 175.0f), -2500.0f);
        line(at(side, a), -925.0f, at(side, a + 75.0f), -2000.0f);
        line(at(side, a), -1925.0f, at(side, a + 37.5f), -2500.0f);
        line(at(side, a + 175.0f), -1000.0f, at(side, a + 75.0f), -1000.0f);
        line(at(side, a + 175.0f), -2000.0f, at(side, a + 75.0f), -2000.0f);
        line(at(side, a + 37.5f), -500.0f, at(side, a + 75.0f), -1000.0f);
    }
    for (const float y : {-925.0f, -1925.0f}) line(kX0 - a - 75.0f, y, kX0 + a + 75.0f, y);
    // Changes the colour for the two lines at -1000 and -2000 alone; the bar pen set next replaces
    // it.
    PH_SETCOLOR(10114);
    for (const float y : {-1000.0f, -2000.0f}) line(kX0 - a, y, kX0 + a, y);
    pile_pen::bar();
    for (const float side : kSides) {
        // Each bar line stops 25 short of y = -1000 and y = -2000, so it is drawn in three parts.
        const float x = at(side, a + 131.0f);
        line(x, -500.0f, x, -975.0f);
        line(x, -1025.0f, x, -1975.0f);
        line(x, -2025.0f, x, -2500.0f);
        // The dots lie 50 and 350 above and below each of the two joint levels, which makes the
        // spacing 300, as the labels say. They sit 8 nearer the axis than the bar line.
        for (const float y : {-950.0f, -650.0f, -1050.0f, -1350.0f, -1950.0f, -1650.0f, -2050.0f, -2350.0f})
            PH_DISC(at(side, a + 123.0f), y, 6.0f, 1);
    }
    dim(kX0 - a - 175.0f, kX0 - a, -900.0f, -800.0f, 70, 0, s);
    dim(kX0 - a, kX0 + a, -900.0f, -800.0f, 70, 0, s);
    dim(kX0 + a, kX0 + a + 175.0f, -900.0f, -800.0f, 70, 0, s);
    dim(kX0 - a - 675.0f, kX0 - a - 775.0f, -2000.0f, -1000.0f, 70, 90, s);
    dim(kX0 - a - 675.0f, kX0 - a - 775.0f, -1000.0f, -925.0f, 70, 90, s);

    ring_circles(pile_pen::annotation, a, 175.0f, 123.0f);
    const float r = a + 131.0f;
    const int32_t n = dots_on(r, 300.0f);
    for (int32_t i = 0; i < n; ++i) ring_dot(r, 2.0f * kDetailPi * static_cast<float>(i) / static_cast<float>(n), kBarDot);
    // The first ring dot has angle 0, so this leader starts on its centre.
    const float px = kX0 + r, py = kRingY;
    pile_pen::annotation();
    const float lx[] = {px, px + 100.0f, px + 500.0f};
    const float ly[] = {py, py + 100.0f, py + 100.0f};
    PH_POLYLINE(3, lx, ly);
    TXT_BARSP(6, 300, px + 300.0f, py + 100.0f, 0.0f, 1, s);
    // Half a dot step back from angle 0, so the second leader starts midway between two dots. With
    // n = 9 the step is 40 degrees and b is -20 degrees.
    const float b = -kDetailPi / static_cast<float>(n);
    const float qx = kX0 + (a + 123.0f) * std::cos(b), qy = kRingY + (a + 123.0f) * std::sin(b);
    pile_pen::annotation();
    line(qx, qy, qx + 500.0f, qy);
    TXT_BARSP(6, 300, qx + 300.0f, qy, 0.0f, 1, s);
}

// Joint welded round a steel ring.
void ring_joint(float a, float s)
{
    pile_pen::outline();
    // The two walls stay 120 apart and lean outward by 60 over a height of 1000. At -1000 and
    // -2000 the upper part ends 60 further out than the next one starts, and the horizontal lines
    // from a to a + 180 span both.
    for (const float side : kSides) {
        line(at(side, a), -1000.0f, at(side, a + 60.0f), -2000.0f);
        line(at(side, a + 120.0f), -1000.0f, at(side, a + 180.0f), -2000.0f);
        line(at(side, a + 30.0f), -500.0f, at(side, a + 60.0f), -1000.0f);
        line(at(side, a + 150.0f), -500.0f, at(side, a + 180.0f), -1000.0f);
        line(at(side, a), -2000.0f, at(side, a + 30.0f), -2500.0f);
        line(at(side, a + 120.0f), -2000.0f, at(side, a + 150.0f), -2500.0f);
        line(at(side, a), -1000.0f, at(side, a + 180.0f), -1000.0f);
        line(at(side, a), -2000.0f, at(side, a + 180.0f), -2000.0f);
    }
    pile_pen::bar();
    for (const float side : kSides) {
        line(at(side, a + 75.0f), -750.0f, at(side, a + 150.0f), -1975.0f);
        line(at(side, a + 75.0f), -750.0f, at(side, a + 90.0f), -735.0f);
        line(at(side, a + 75.0f), -1750.0f, at(side, a + 120.0f), -2500.0f);
        line(at(side, a + 75.0f), -1750.0f, at(side, a + 90.0f), -1735.0f);
        // The factor 0.06 is the lean of the walls, 60 in 1000, so the dots follow the slope: the
        // last one lies 950 below the joint level and 57 further out.
        for (int i = 0; i < 7; ++i)
            PH_DISC(at(side, a + 82.0f + 0.06f * (50.0f + 150.0f * i)), -1050.0f - 150.0f * i, kBarDot, 1);
        for (int i = 0; i < 4; ++i)
            PH_DISC(at(side, a + 82.0f + 0.06f * (50.0f + 150.0f * i)), -2050.0f - 150.0f * i, kBarDot, 1);
    }
    ring_circles(pile_pen::outline, a, 120.0f, 82.0f);
    const float r = a + 90.0f;
    const int32_t n = dots_on(r, 150.0f);
    const float step = 360.0f / static_cast<float>(n);
    for (int32_t i = 0; i < n; ++i) {
        const float deg = step * static_cast<float>(i);
        // Marks the dot nearest to a multiple of 45 degrees, if it is closer than half a step.
        // With n = 16 the step is 22.5, so every second dot is marked. A dot exactly half a step
        // away is not.
        const bool weld = std::fabs(deg - 45.0f * std::round(deg / 45.0f)) < step / 2.0f;
        pile_pen::set(6, 1, 1, weld ? 11 : 14, 1);
        ring_dot(r, DEG2RAD(deg), weld ? kWeldDot : kBarDot);
    }
    dim(kX0 - a - 500.0f, kX0 - a - 800.0f, -1250.0f, -1000.0f, 40, 90, s);
    dim(kX0 - a - 500.0f, kX0 - a - 800.0f, -1000.0f, -750.0f, 40, 90, s);
    dim(kX0 + a + 500.0f, kX0 + a + 800.0f, -1000.0f, -2000.0f, 40, 90, s);
}

} // namespace

void draw_pile_joints(int32_t type, float D, float s)
{
    if (type == 2)
        plate_joint(D / 2.0f, s);
    else if (type == 1)
        ring_joint(D / 2.0f, s);
}
