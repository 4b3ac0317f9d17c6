/*
 * Draws rectangles and pile symbols through the host's drawing calls. The rectangles use whatever
 * pen is in force, while DRWPILESYM sets its own and does not restore the former one. Lines drawn
 * after a symbol therefore keep the pile pen until another is set.
 */
#include "detail/caps/detail_shapes.h"

#include "detail/annotation/axis_label.h"
#include "host/ph.h"

namespace {

constexpr float kQuarterTurn = 1.5708f;

constexpr int32_t kPileLayer = 5;
constexpr int32_t kSolid = 1;
constexpr int32_t kDashed = 3;   // the detail's dashed line type
constexpr int32_t kPileDashed = 2;
constexpr int32_t kPileFilled = 3;
constexpr int32_t kSquarePile = 1;

void pile_pen(int32_t lt, int32_t colour)
{
    int32_t layer = kPileLayer;
    // Only LT 2 gives dashes; a filled pile keeps a solid outline type.
    int32_t ltype = lt == kPileDashed ? kDashed : kSolid;
    int32_t width = 1;
    int32_t tag = 1;
    PH_SETPEN(layer, ltype, width, colour, tag);
}

}  // namespace

void DRWRECT(const float& X1, const float& Y1, const float& X2, const float& Y2)
{
    const float x[5] = {X1, X2, X2, X1, X1};
    const float y[5] = {Y1, Y1, Y2, Y2, Y1};
    const int32_t n = 5;
    PH_POLYLINE(n, x, y);
}

void DRWRECTR(const float& XC, const float& YC, const float& W, const float& H, const float& A)
{
    const float q = A + kQuarterTurn;
    const float w = W / 2.0f;
    const float h = H / 2.0f;
    const float minus_w = -w, minus_h = -h;
    float p1x = 0, p1y = 0, p2x = 0, p2y = 0;
    // The middles of the two ends come first, then half the height either way from each. For W =
    // 400, H = 200, A = 0 about the origin, corners 1 to 4 are (-200, -100), (-200, 100), (200,
    // -100) and (200, 100), so the order 1, 3, 4, 2 goes round the outline.
    PH_POLARPT(XC, YC, A, minus_w, p1x, p1y);
    PH_POLARPT(XC, YC, A, w, p2x, p2y);
    float c1x = 0, c1y = 0, c2x = 0, c2y = 0, c3x = 0, c3y = 0, c4x = 0, c4y = 0;
    PH_POLARPT(p1x, p1y, q, minus_h, c1x, c1y);
    PH_POLARPT(p1x, p1y, q, h, c2x, c2y);
    PH_POLARPT(p2x, p2y, q, minus_h, c3x, c3y);
    PH_POLARPT(p2x, p2y, q, h, c4x, c4y);
    PH_LINE(c1x, c1y, c3x, c3y);
    PH_LINE(c3x, c3y, c4x, c4y);
    PH_LINE(c4x, c4y, c2x, c2y);
    PH_LINE(c2x, c2y, c1x, c1y);
}

void DRWPILESYM(const int32_t& NUM, const int32_t& SHAPE, const float& X, const float& Y, const float& SIZE,
                const float& A, const int32_t& LT, const int32_t& COLOUR)
{
    // Leaving before pile_pen keeps the current pen, and the number is not written either.
    if (LT == 0) return;
    pile_pen(LT, COLOUR);
    const float r = SIZE / 2.0f;
    if (SHAPE != kSquarePile) {
        if (LT == kPileFilled) {
            const int32_t fill = 1;
            PH_DISC(X, Y, r, fill);
        } else {
            PH_CIRCLE(X, Y, r);
        }
    } else if (LT != kPileFilled) {
        DRWRECTR(X, Y, SIZE, SIZE, A);
    }
    if (NUM > 0) draw_number_label(NUM, X, Y, r, 0.7f);
}
