// Internal forces of the fibre section for one neutral axis.
//
// The neutral axis is the line x·cos ψ + y·sin ψ = d; a point's signed
// distance p = x·cos ψ + y·sin ψ - d is positive on the compressed side.  The
// strain is p·εcu/D, D the zone depth (axis to farthest compressed point of
// the outline).  Forces in kN, compression positive; moments in kN·m.
#pragma once

#include <cstdint>

#include "rcdesign/fiber_section.h"

// Concrete curve, steel and strength reduction of one design.
struct FIBER_MATERIAL {
    float fc = 0.0f;     // peak stress of the concrete curve, N/mm^2
    float fy = 0.0f;     // bar strength, N/mm^2
    float n = 2.0f;      // exponent of the concrete curve
    float eps0 = 0.002f;     // strain at peak stress
    float epscu = 0.0033f;   // strain at the farthest compressed point
    float Es = 200000.0f;    // bar modulus, N/mm^2
    float phi = 1.0f;    // strength-reduction factor; only 0 < φ < 1 reduces
};

// Per-bar areas of the three bar groups, in mm^2 × 0.001 (stress × area = kN).
struct BAR_AREAS_KN {
    float a1 = 0.0f;
    float a2 = 0.0f;
    float a3 = 0.0f;
};

// Axial force Nc and moments Mxc = Σ F·(x - xc), Myc = Σ F·(y - yc) of the
// concrete fibres and the bars for the axis (d, ψ) with zone depth D, about
// the reference point (xc, yc); A is the gross area for the strength
// reduction.  A zone depth of zero or less puts every point on the tension
// side of the strain field's limit: no concrete, every bar off the axis at ±fy.
void AXIS_FORCES(const float& d, const float& psi, const float& D, const FIBER_MATERIAL& mat,
                 const float& xc, const float& yc, const BAR_AREAS_KN& areas, const FIBERS& fibers,
                 const BAR_LAYOUT& bars, const float& A, float& Nc, float& Mxc, float& Myc);

// The compressed part of one fibre (centre x0, y0, width w, height h) under
// the axis (sin ψ, cos ψ, d): e the distance of its centroid from the axis,
// Ac its area, At the area left in tension, (xcomp, ycomp) its centroid.
void CELL_COMPRESSION(const float& x0, const float& y0, const float& w, const float& h,
                      const float& s, const float& c, const float& d, float& e, float& Ac,
                      float& At, float& xcomp, float& ycomp);

// Area (positive either way round) and centroid of the polygon X(1..N),
// Y(1..N).  X and Y need room for N + 1 points: the first point is copied
// behind the last.  A polygon of zero area leaves the centroid unchanged.
void POLY_AREA(float* X, float* Y, const int32_t& N, float& AREA, float& XC, float& YC);
