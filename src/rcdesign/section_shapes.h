// The nine section shapes as unions of axis-parallel rectangles: outline,
// area and centroid, and the reach of the outline from the origin.
#pragma once

#include <array>
#include <cstdint>

#include "rcdesign/fiber_section.h"

// One rectangle [x0, x1] × [y0, y1] of a shape.
struct SECT_RECT {
    float x0;
    float x1;
    float y0;
    float y1;
};

// The rectangles of a shape, in the order the fibre mesh fills them; none
// for a shape code outside 0 to 8.
struct SECT_RECTS {
    int32_t count = 0;
    std::array<SECT_RECT, 3> rect{};
};
SECT_RECTS SHAPE_RECTS(const int32_t& shape, const float& B, const float& H, const SECT_DIMS& dims);

// A web offset EF below 0.001 (shapes 1, 2 and 8) stands for a centred web,
// EF = (BF - B)/2, and a flange distance DF below 0.001 (shape 8) for a
// centred flange, DF = (H - HF)/2; both are written back.
void CENTRE_OFFSETS(const int32_t& shape, const float& B, const float& H, SECT_DIMS& dims);

// The outline, counter-clockwise, with point count + 1 repeating point 1;
// count 0 for a shape code outside 0 to 8.  Centres zero offsets first.
void SECT_OUTLINE(const int32_t& shape, const float& B, const float& H, SECT_DIMS& dims,
                  OUTLINE& outline);

// Area A and centroid (xc, yc) of the shape's rectangles; all 0 for an
// empty shape.
void SECT_AREA(const int32_t& shape, const float& B, const float& H, const SECT_DIMS& dims,
               float& xc, float& yc, float& A);

// R: the largest distance of an outline point from the origin.
void OUTLINE_RADIUS(float& R, const OUTLINE& outline);
