/*
 * Turns a section's WA record into the outline to draw, with its right edge and top, and finds the
 * top edge and left half of an outline by walking its vertices. COUNT_TJ_DATA also stores the step
 * code in the shared CTJBRICK, and takes the top from the vertex GETPOLYTOPNO finds.
 */
#include "model/sections/tj_section_data.h"

#include "model/sections/tj_brick_section.h"
#include "model/sections/tj_rubble_section.h"
#include "model/sections/tj_wall_width.h"
#include "shared/model_ctjbrick.h"

float SectionBrickCode(const ShapeValues& wa)
{
    const int32_t code = rt::NINT(wa.Kind() == 3 ? wa(8) : wa(6));
    return code == 0 ? 6060.0f : static_cast<float>(code);
}

void COUNT_TJ_DATA(float& tw, int32_t& n, float* x, float* y, float* wa, float& topy)
{
    ShapeValues shape = ShapeFrom(wa, false);
    const int32_t kind = shape.Kind();
    const float h = shape(5);
    const WallSeen seen = WallWidthEc(shape, true);
    const float ec = LimitEc(seen.ec, (shape(2) - seen.w) / 2.0f);
    CTJBRICK.CODE = SectionBrickCode(shape);
    // Half the footing width moved by the eccentricity: width 1200 and ec 100 give 700.
    const float edge = shape(2) / 2.0f + ec;
    if (!((kind == 1 || kind == 2) && h < 200.0f)) tw = edge;

    TjOutline out;
    switch (kind) {
    case 5:
    case 7:
        out = RubbleOutline(shape);
        if (kind == 5 && out.n > 0) tw = out.X(out.n);
        break;
    case 1:
    case 2:
    case 3:
    case 6:
        out = BrickOutline(shape, CTJBRICK.CODE);
        // The half width was written to the local copy, so it is handed back here; a kind 3 caller
        // needs room for 16 values.
        if (kind == 3) wa[kShapeValues] = shape(16);
        if (kind != 3 && out.n > 0) tw = out.X(out.n);
        // From a height of 199 the computed edge replaces the outline's last x; below that the
        // outline's value stands.
        if ((kind == 1 || kind == 2) && h >= 199.0f) tw = edge;
        break;
    case 4:
        topy = shape(8);
        return;
    default:
        return;
    }
    out.CopyTo(x, y, n);
    if (n > 0) {
        int32_t i1 = 0, i2 = 0;
        GETPOLYTOPNO(n, y, i1, i2);
        topy = y[i1 - 1];
    }
}

void GETPOLYTOPNO(const int32_t& n, const float* y, int32_t& i1, int32_t& i2)
{
    // Climbs until y drops by more than 0.5, then walks back along the level part: y of 0, 300,
    // 300, 0 gives I2 = 3 and I1 = 2.
    int32_t last = 1;
    while (last < n && y[last] >= y[last - 1] - 0.5f) ++last;
    int32_t first = last;
    while (first > 1 && y[first - 2] >= y[last - 1] - 0.5f) --first;
    i1 = first;
    i2 = last;
}

void GETPOLYLEFTNO(const int32_t& n, const float* x, int32_t& i)
{
    i = n < 0 ? 0 : n;
    // For x of -500, -500, 500, 500 the answer is 2, as x[2] is the first value right of the axis.
    for (int32_t j = 1; j <= n - 1; ++j) {
        if (x[j] > 0.0f) {
            i = j;
            return;
        }
    }
}
