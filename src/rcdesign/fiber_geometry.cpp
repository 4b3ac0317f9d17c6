/*
 * Turns a shape code and its dimensions into the tables and search bounds of a biaxial design.
 * SECT_GEOM centres the offsets, lays the bars, settles the area of one bar per group, then meshes
 * the concrete and measures it. The order matters: the areas depend on the bar counts just laid,
 * and the radius is taken from the outline that FIBER_MESH fills.
 */
#include "rcdesign/fiber_geometry.h"

#include <cmath>

#include "rcdesign/bar_areas.h"
#include "rcdesign/bar_layouts.h"
#include "rcdesign/fiber_mesh.h"
#include "rcdesign/section_shapes.h"

namespace {

bool lay_bars(const int32_t shape, const float B, const float H, const SECT_DIMS& g, const float c,
              const int32_t d, const int32_t s, BAR_LAYOUT& bars)
{
    switch (shape) {
    case SHAPE_RECT: return BARS_RECT(B, H, c, d, bars);
    case SHAPE_T: return BARS_T(B, H, g.BF, g.HF, g.EF, c, s, bars);
    case SHAPE_T_INV: return BARS_T_INV(B, H, g.BF, g.HF, g.EF, c, s, bars);
    case SHAPE_L_BR: return BARS_L_BR(B, H, g.BF, g.HF, c, s, bars);
    case SHAPE_L_BL: return BARS_L_BL(B, H, g.BF, g.HF, c, s, bars);
    case SHAPE_L_TL: return BARS_L_TL(B, H, g.BF, g.HF, c, s, bars);
    case SHAPE_L_TR: return BARS_L_TR(B, H, g.BF, g.HF, c, s, bars);
    case SHAPE_I: return BARS_I(B, H, g.BF, g.HF, g.EF, g.BF2, g.HF2, g.EF2, c, s, bars);
    case SHAPE_CROSS: return BARS_CROSS(B, H, g.BF, g.HF, g.EF, g.DF, c, s, bars);
    default: return false;
    }
}

// Per-bar areas from group totals; an empty group keeps its value.
void per_bar(float& area, int32_t count)
{
    // The test avoids dividing by zero; a total of 1200 over 4 bars becomes 300 each.
    if (count != 0) area /= static_cast<float>(count);
}

void starting_areas(const int32_t shape, BAR_LAYOUT& bars, float& a1, float& a2, float& a3,
                    float& AsMin, const float r2, const float r3)
{
    START_BAR_AREAS(AsMin, shape, a1, a2, a3, bars.g1.count, bars.g2.count, bars.g3.count, r2, r3);
    if (shape != SHAPE_RECT) return;
    // Count and area are cleared together, and only after START_BAR_AREAS has read the counts.
    if (r3 <= 0.001f) bars.g3.count = 0, a3 = 0.0f;
    if (r2 < 0.001f) bars.g2.count = 0, a2 = 0.0f;
}

}  // namespace

bool SECT_GEOM(const int32_t& shape, const float& B, const float& H, SECT_DIMS& dims,
               const float& c, BAR_LAYOUT& bars, FIBERS& fibers, OUTLINE& outline, int32_t& sw,
               float& a1, float& a2, float& a3, float& AsMin, const float& r2, const float& r3,
               const float& fy, const float& Es, const int32_t& d, const int32_t& s,
               SECT_GEOM_OUT& out)
{
    // Bars, fibres, outline and area all read the offsets alike.
    CENTRE_OFFSETS(shape, B, H, dims);
    sw = 0;
    fibers.count = 0;
    if (!lay_bars(shape, B, H, dims, c, d, s, bars)) {
        // A layout that failed part way may have left counts behind; clearing them keeps later
        // loops off half-filled groups.
        bars.g1.count = bars.g2.count = bars.g3.count = 0;
        return false;
    }
    out.diag = std::atan2(H, shape == SHAPE_RECT ? B : dims.BF);

    if (a1 >= 0.01f) {
        per_bar(a1, bars.g1.count);
        per_bar(a2, bars.g2.count);
        per_bar(a3, bars.g3.count);
    } else {
        starting_areas(shape, bars, a1, a2, a3, AsMin, r2, r3);
    }

    FIBER_MESH(shape, B, H, dims, fibers, outline);
    SECT_AREA(shape, B, H, dims, out.xc, out.yc, out.A);
    OUTLINE_RADIUS(out.R, outline);
    // A bar steel that cannot yield before the concrete crushes leaves the
    // bound one outline radius below the origin.
    const float yield_span = 0.0033f * Es - fy;
    // With the axis this far below the origin and a zone depth of R plus that distance, the strain
    // at the origin just reaches fy/Es. For fy = 400 and Es = 200000 the span is 660 - 400 = 260,
    // so the bound is about -1.54·R.
    out.lowest = yield_span > 0.0f ? -out.R * fy / yield_span : -out.R;
    return true;
}
