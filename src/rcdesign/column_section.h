// Outline of a column-like section and its gross properties.
#pragma once

// A web b × h with a first flange bf × hf at the top and a second flange
// bf2 × hf2 at the bottom; a circle of diameter b when h is (about) zero.
// Lengths in mm.
struct ColumnSection {
    float b = 0.0f;
    float h = 0.0f;
    float bf = 0.0f;
    float hf = 0.0f;
    float bf2 = 0.0f;
    float hf2 = 0.0f;
};

// Area and second moments about the centroidal axes: Ix about the axis
// parallel to the flanges, Iy about the web's axis of symmetry.
struct GrossSection {
    float A = 0.0f;
    float Ix = 0.0f;
    float Iy = 0.0f;
};

// Gross properties of the flanged outline; a flange no wider than the web
// adds nothing.
GrossSection flangedGross(const ColumnSection& s);
