// Working tables of the biaxial fibre model: the concrete cut into small
// rectangles, the longitudinal bars in three groups and the section outline,
// each a fixed-capacity table that is filled from its first entry.
//
// Section frame: x along the width, y along the height, origin at the lower
// left corner of the section's enclosing rectangle; mm and mm^2.
#pragma once

#include <cstdint>

// Section shapes of the biaxial design.
enum SECT_SHAPE : int32_t {
    SHAPE_RECT = 0,      // rectangle B × H
    SHAPE_T = 1,         // T, flange on top
    SHAPE_T_INV = 2,     // inverted T, flange at the bottom
    SHAPE_L_BR = 3,      // L, web on the left, flange at the bottom reaching right
    SHAPE_L_BL = 4,      // L, web on the right, flange at the bottom reaching left
    SHAPE_L_TL = 5,      // L, web on the right, flange at the top reaching left
    SHAPE_L_TR = 6,      // L, web on the left, flange at the top reaching right
    SHAPE_I = 7,         // I with unequal flanges
    SHAPE_CROSS = 8,     // web through a flange DF below the top
};

// The dimensions beside the web width B and the total height H.
struct SECT_DIMS {
    float BF = 0.0f;   // flange width (top flange of the I)
    float HF = 0.0f;   // flange thickness
    float EF = 0.0f;   // web offset from the flange's left end
    float DF = 0.0f;   // flange distance from the top (cross)
    float BF2 = 0.0f;  // bottom flange of the I: width,
    float HF2 = 0.0f;  //   thickness
    float EF2 = 0.0f;  //   and web offset
};

// The concrete fibres: centre, width and height of each rectangle.
struct FIBERS {
    static constexpr int32_t CAPACITY = 10000;
    int32_t count = 0;
    float x[CAPACITY];
    float y[CAPACITY];
    float w[CAPACITY];
    float h[CAPACITY];
};

// One bar group: the count and the bar centres.
template <int32_t Capacity>
struct BAR_GROUP {
    static constexpr int32_t CAPACITY = Capacity;
    int32_t count = 0;
    float x[Capacity];
    float y[Capacity];
};

// Group 1 the corner bars, group 2 the bars along horizontal faces, group 3
// the bars along vertical faces.
struct BAR_LAYOUT {
    BAR_GROUP<50> g1;
    BAR_GROUP<600> g2;
    BAR_GROUP<600> g3;
};

// The section outline, counter-clockwise; point count + 1 repeats point 1.
struct OUTLINE {
    static constexpr int32_t CAPACITY = 20;
    int32_t count = 0;
    float x[CAPACITY];
    float y[CAPACITY];
};
