/*
 * Describes each section shape in two forms, as rectangles for area sums and as a closed list of
 * corners, with y measured up from the bottom edge. Both forms must place web and flanges alike,
 * so a change to a shape belongs in both switches. SECT_OUTLINE fills unset offsets in dims before
 * it draws. SHAPE_RECTS and SECT_AREA take dims as they stand, so CENTRE_OFFSETS or SECT_OUTLINE
 * has to run first where an offset may be unset.
 */
#include "rcdesign/section_shapes.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>

namespace {

constexpr float OFFSET_UNSET = 0.001f;

void set_points(OUTLINE& outline, std::initializer_list<std::pair<float, float>> points)
{
    int32_t n = 0;
    for (const auto& [x, y] : points) {
        outline.x[n] = x;
        outline.y[n] = y;
        ++n;
    }
    outline.x[n] = outline.x[0];
    outline.y[n] = outline.y[0];
    outline.count = n;
}

}  // namespace

SECT_RECTS SHAPE_RECTS(const int32_t& shape, const float& B, const float& H, const SECT_DIMS& g)
{
    SECT_RECTS r;
    // rect has three slots, and no case below adds more than three.
    const auto add = [&r](float x0, float x1, float y0, float y1) {
        r.rect[r.count++] = SECT_RECT{x0, x1, y0, y1};
    };
    switch (shape) {
    case SHAPE_RECT: add(0, B, 0, H); break;
    case SHAPE_T:
        add(g.EF, g.EF + B, 0, H - g.HF);
        add(0, g.BF, H - g.HF, H);
        break;
    case SHAPE_T_INV:
        add(0, g.BF, 0, g.HF);
        add(g.EF, g.EF + B, g.HF, H);
        break;
    // The L shapes do not read EF: the web stands flush with the left edge of the flange (BR, TR)
    // or with its right edge (BL, TL).
    case SHAPE_L_BR:
        add(0, g.BF, 0, g.HF);
        add(0, B, g.HF, H);
        break;
    case SHAPE_L_BL:
        add(0, g.BF, 0, g.HF);
        add(g.BF - B, g.BF, g.HF, H);
        break;
    case SHAPE_L_TL:
        add(g.BF - B, g.BF, 0, H - g.HF);
        add(0, g.BF, H - g.HF, H);
        break;
    case SHAPE_L_TR:
        add(0, B, 0, H - g.HF);
        add(0, g.BF, H - g.HF, H);
        break;
    case SHAPE_I: {
        // The flange reaching further left of the web starts at x = 0. With EF = 100 and EF2 = 150
        // the web starts at m = 150, the bottom flange at 0 and the top flange at 50.
        const float m = std::max(g.EF, g.EF2);
        add(m - g.EF2, m - g.EF2 + g.BF2, 0, g.HF2);
        add(m - g.EF, m - g.EF + g.BF, H - g.HF, H);
        add(m, m + B, g.HF2, H - g.HF);
        break;
    }
    case SHAPE_CROSS:
        add(g.EF, g.EF + B, 0, H);
        // The arms stop at the web's faces, so no area is counted twice.
        add(0, g.EF, H - g.DF - g.HF, H - g.DF);
        add(g.EF + B, g.BF, H - g.DF - g.HF, H - g.DF);
        break;
    default: break;
    }
    return r;
}

void CENTRE_OFFSETS(const int32_t& shape, const float& B, const float& H, SECT_DIMS& dims)
{
    const bool offset_web = shape == SHAPE_T || shape == SHAPE_T_INV || shape == SHAPE_CROSS;
    if (offset_web && dims.EF < OFFSET_UNSET) dims.EF = (dims.BF - B) / 2.0f;
    if (shape == SHAPE_CROSS && dims.DF < OFFSET_UNSET) dims.DF = (H - dims.HF) / 2.0f;
}

void SECT_OUTLINE(const int32_t& shape, const float& B, const float& H, SECT_DIMS& dims,
                  OUTLINE& outline)
{
    CENTRE_OFFSETS(shape, B, H, dims);
    const SECT_DIMS& g = dims;
    const float BF = g.BF, HF = g.HF, EF = g.EF, DF = g.DF;
    // Cleared before the switch so that an unknown shape ends empty instead of keeping an earlier
    // outline.
    outline.count = 0;
    switch (shape) {
    case SHAPE_RECT: set_points(outline, {{0, 0}, {B, 0}, {B, H}, {0, H}}); break;
    case SHAPE_T:
        set_points(outline, {{EF, 0}, {EF + B, 0}, {EF + B, H - HF}, {BF, H - HF}, {BF, H},
                             {0, H}, {0, H - HF}, {EF, H - HF}});
        break;
    case SHAPE_T_INV:
        set_points(outline, {{0, 0}, {BF, 0}, {BF, HF}, {EF + B, HF}, {EF + B, H}, {EF, H},
                             {EF, HF}, {0, HF}});
        break;
    case SHAPE_L_BR:
        set_points(outline, {{0, 0}, {BF, 0}, {BF, HF}, {B, HF}, {B, H}, {0, H}});
        break;
    case SHAPE_L_BL:
        set_points(outline, {{0, 0}, {BF, 0}, {BF, H}, {BF - B, H}, {BF - B, HF}, {0, HF}});
        break;
    case SHAPE_L_TL:
        set_points(outline,
                   {{0, H - HF}, {BF - B, H - HF}, {BF - B, 0}, {BF, 0}, {BF, H}, {0, H}});
        break;
    case SHAPE_L_TR:
        set_points(outline, {{0, 0}, {B, 0}, {B, H - HF}, {BF, H - HF}, {BF, H}, {0, H}});
        break;
    case SHAPE_I: {
        const float m = std::max(EF, g.EF2);
        const float bl = m - g.EF2, br = m - g.EF2 + g.BF2, tl = m - EF, tr = m - EF + BF;
        set_points(outline, {{bl, 0}, {br, 0}, {br, g.HF2}, {m + B, g.HF2}, {m + B, H - HF},
                             {tr, H - HF}, {tr, H}, {tl, H}, {tl, H - HF}, {m, H - HF},
                             {m, g.HF2}, {bl, g.HF2}});
        break;
    }
    case SHAPE_CROSS: {
        const float lo = H - DF - HF, hi = H - DF;
        set_points(outline, {{EF, 0}, {EF + B, 0}, {EF + B, lo}, {BF, lo}, {BF, hi}, {EF + B, hi},
                             {EF + B, H}, {EF, H}, {EF, hi}, {0, hi}, {0, lo}, {EF, lo}});
        break;
    }
    default: break;
    }
}

void SECT_AREA(const int32_t& shape, const float& B, const float& H, const SECT_DIMS& dims,
               float& xc, float& yc, float& A)
{
    const SECT_RECTS rects = SHAPE_RECTS(shape, B, H, dims);
    float area = 0.0f;
    float sx = 0.0f;
    float sy = 0.0f;
    for (int32_t k = 0; k < rects.count; ++k) {
        const SECT_RECT& r = rects.rect[k];
        const float a = (r.x1 - r.x0) * (r.y1 - r.y0);
        area += a;
        sx += a * (r.x0 + r.x1) / 2.0f;
        sy += a * (r.y0 + r.y1) / 2.0f;
    }
    // A T with B = 200, H = 500, BF = 600 and HF = 100 has 80000 at y = 200 and 60000 at y = 450,
    // so yc = 43000000 / 140000 = 307.1.
    A = area;
    xc = area != 0.0f ? sx / area : 0.0f;
    yc = area != 0.0f ? sy / area : 0.0f;
}

void OUTLINE_RADIUS(float& R, const OUTLINE& outline)
{
    float r = 0.0f;
    const int32_t n = std::clamp(outline.count, 0, OUTLINE::CAPACITY);
    // The point of a polygon farthest from the origin is a corner, so the corners suffice; an
    // empty outline gives 0.
    for (int32_t k = 0; k < n; ++k)
        r = std::max(r, std::sqrt(outline.x[k] * outline.x[k] + outline.y[k] * outline.y[k]));
    R = r;
}
