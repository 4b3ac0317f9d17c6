// The shape case of a plain or flanged column section, and its section
// properties at any angle.
//
// Section: web b × h; first flange bf × hf; second flange bf2 × hf2; s the
// offset of the web axis from the first flange's centre line; t that from
// the second flange's centre line, or, for a single flange set below the
// top, the distance from the top to that flange.  mm.
#pragma once

#include <cstdint>

// The section as the biaxial driver takes it.
struct BIAX_SECTION {
    float b = 0.0f;
    float h = 0.0f;
    float bf = 0.0f;
    float hf = 0.0f;
    float bf2 = 0.0f;
    float hf2 = 0.0f;
    float s = 0.0f;
    float t = 0.0f;
};

// Shape cases: 0 to 8 as the fibre model's shapes, 9 and 10 a single flange
// within the height with the web at its end, designed as an inverted T
// after a quarter turn.
namespace shape_case {
inline constexpr int32_t quarter_left = 9, quarter_right = 10;
}

// The shape dimensions of the fibre model.
struct SHAPE_DIMS {
    float BF = 0.0f;
    float HF = 0.0f;
    float EF = 0.0f;
    float EF2 = 0.0f;
};

// The shape case of the section; cases 9 and 10 rewrite the section (all
// but s) as the one turned by a quarter turn.
void SHAPE_CLASS(BIAX_SECTION& sec, SHAPE_DIMS& dims, int32_t& shape);

struct SECT_PROP_OUT {
    float A = 0.0f;
    float ialpha = 0.0f;  // radius of gyration about the axis at angle alpha
    float imin = 0.0f;    // least radius of gyration
    float I1 = 0.0f;      // principal second moments
    float I2 = 0.0f;
};

// Area and radii of gyration of the section; all 0 for a section thinner
// than 0.1 mm in either main dimension.
void SECT_PROP(const BIAX_SECTION& sec, const float& alpha, SECT_PROP_OUT& out);
