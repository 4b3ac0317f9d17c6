/*
 * Draws a square section with twelve bars, leaders to three numbered circles and fixed texts, all
 * from constant coordinates. PH_FIGURE has to come first, because the coordinates after it are in
 * the figure's own units.
 */
#include "detail/annotation/legend_figure.h"

#include <cstring>

#include "host/ph.h"

namespace {

constexpr int32_t kFigureColour = 100;

struct Pt {
    float x, y;
};

void line(Pt a, Pt b) { PH_LINE(a.x, a.y, b.x, b.y); }

void text(const char* s, Pt at, float w, float h, float angle)
{
    const int32_t n = static_cast<int32_t>(std::strlen(s));
    const int32_t centred = 2;
    PH_TEXT(n, s, n, at.x, at.y, w, h, centred, centred, angle);
}

// A bar mark: the numbered circle of radius 5 at the end of its leader lines.
void mark(const char* number, Pt centre, float angle)
{
    const float r = 5.0f;
    PH_CIRCLE(centre.x, centre.y, r);
    text(number, centre, 5.0f, 5.0f, angle);
}

}  // namespace

void DRW_ZKZG(const int32_t& /*I1*/, const int32_t& /*I2*/, const float& X, const float& Y)
{
    const float turn = 0.0f, size = 150.0f;
    PH_FIGURE(X, Y, turn, size);
    PH_SETCOLOR(kFigureColour);
    const int32_t outline = 2;
    PH_RECT(70.0f, 70.0f, 130.0f, 130.0f, outline);
    // The four corner bars, then two on each side in the order right, left, top, bottom.
    const Pt bars[12] = {{75, 75}, {125, 125}, {75, 125}, {125, 75}, {125, 90}, {125, 110},
                         {75, 90}, {75, 110}, {90, 125}, {110, 125}, {90, 75}, {110, 75}};
    const int32_t filled = 1;
    for (const Pt& b : bars) PH_DISC(b.x, b.y, 2.0f, filled);

    line({125, 125}, {170, 125});
    line({125, 75}, {170, 75});
    line({170, 125}, {170, 40});
    // The centre lies one radius past the leader's end: the line stops at y = 40, the top of the
    // circle centred on 35.
    mark("1", {170, 35}, 90.0f);
    line({125, 110}, {150, 110});
    line({125, 90}, {150, 90});
    line({150, 110}, {150, 40});
    mark("2", {150, 35}, 90.0f);
    line({110, 75}, {110, 50});
    line({90, 75}, {90, 50});
    line({110, 50}, {50, 50});
    // This leader comes from the right, so the centre is 5 to the left of its end at x = 50.
    mark("3", {45, 50}, 0.0f);

    text("ZK", {100, 135}, 4.0f, 6.0f, 0.0f);
    text("ZG", {65, 100}, 4.0f, 6.0f, 90.0f);
    text("XX.XX", {165, 55}, 4.0f, 6.0f, 90.0f);
    text("XX.XX", {145, 55}, 4.0f, 6.0f, 90.0f);
    text("XX.XX", {70, 55}, 4.0f, 6.0f, 0.0f);
}
