// Neutral-axis searches of the biaxial design: for one set of bar areas, move
// the axis (angle ψ, depth d) until the internal axial force equals the
// design force and the resisting moment points along the load, then compare
// the resisting moment with the design moment.
//
// Axial forces in kN (compression positive), moments in kN·m, lengths in mm,
// angles in radians.  Status: 0 resisting moment within the band, 1 too small
// (more steel needed), -1 too large (less steel possible), 20 pass limit.
#pragma once

#include <cstdint>

#include "rcdesign/fiber_forces.h"
#include "rcdesign/fiber_section.h"

// The design load: axial force, moments with x and y levers, and the load
// angle θ = atan(My/Mx).
struct NA_LOAD {
    float N = 0.0f;
    float Mx = 0.0f;
    float My = 0.0f;
    float theta = 0.0f;
};

// The section as SECT_GEOM built it.
struct NA_SECTION {
    const FIBERS& fibers;
    const OUTLINE& outline;
    const BAR_LAYOUT& bars;
    int32_t shape = 0;
    float A = 0.0f;     // gross area, for the strength reduction
    float diag = 0.0f;  // angle of the section's diagonal
};

// What a search works on and leaves: the axis, the depth bracket and the
// reference point (the caller's working copies), the internal forces at the
// last axis, the status, the passes made and the force evaluations made.
struct NA_STATE {
    float d = 0.0f;
    float lower = 0.0f;
    float upper = 0.0f;
    float xc = 0.0f;
    float yc = 0.0f;
    float psi = 0.0f;
    float Nc = 0.0f;
    float Mxc = 0.0f;
    float Myc = 0.0f;
    int32_t status = 0;
    int32_t passes = 0;
    int32_t evaluations = 0;
};

// Per-bar areas A1, A2, A3 of the three groups in mm^2.
struct NA_AREAS {
    float A1 = 0.0f;
    float A2 = 0.0f;
    float A3 = 0.0f;
};

// The search of shapes 0, 1, 2, 7 and 8.
void NA_SEARCH(const NA_LOAD& load, const NA_SECTION& sec, const FIBER_MATERIAL& mat,
               const NA_AREAS& areas, NA_STATE& st);
// The searches of the L shapes 3, 4, 5 and 6.
void NA_SEARCH_L3(const NA_LOAD& load, const NA_SECTION& sec, const FIBER_MATERIAL& mat,
                  const NA_AREAS& areas, NA_STATE& st);
void NA_SEARCH_L4(const NA_LOAD& load, const NA_SECTION& sec, const FIBER_MATERIAL& mat,
                  const NA_AREAS& areas, NA_STATE& st);
void NA_SEARCH_L5(const NA_LOAD& load, const NA_SECTION& sec, const FIBER_MATERIAL& mat,
                  const NA_AREAS& areas, NA_STATE& st);
void NA_SEARCH_L6(const NA_LOAD& load, const NA_SECTION& sec, const FIBER_MATERIAL& mat,
                  const NA_AREAS& areas, NA_STATE& st);

// The larger of a and b with its companion: a and ca when a > b, else b and
// cb.  With (Mx, My, Mxc, Myc): the demand and capacity of the governing
// moment component.
void MAX_PAIR(const float& a, const float& b, const float& ca, const float& cb, float& larger,
              float& companion);

// The admissible angles [psiA, psiB] within [psiLo, psiHi] at depth d, where
// the outline reaches at least 20 beyond the axis; psiB < psiA when none
// qualifies.  The working angle psi is left at psiB.
void ANGLE_RANGE(float& psi, const float& psiLo, const float& psiHi, float& psiA, float& psiB,
                 const float& d, const OUTLINE& outline);

// Moves one end of [psiA, psiB] (flag 0 the lower end upward, 1 the upper
// end downward) to the first angle at which the internal axial force at
// depth st.d is positive but below max(0.3·N, 0.5); the result in psi.
void ANGLE_POSITIVE_N(const NA_LOAD& load, const NA_SECTION& sec, const FIBER_MATERIAL& mat,
                      const BAR_AREAS_KN& a, NA_STATE& st, float& psi, const float& psiA,
                      const float& psiB, const int32_t& flag);

// Last attempt to balance the axial force at depth st.d: scans the angle
// around st.psi and keeps the axis whose force comes nearest N.  diff holds
// Nc - N on entry and capacity - demand on return; omega receives the angle
// of the resisting moment, st.status the comparison with the band.
void ANGLE_SCAN(const NA_LOAD& load, const NA_SECTION& sec, const FIBER_MATERIAL& mat,
                const BAR_AREAS_KN& a, const float& upTol, const float& loTol, NA_STATE& st,
                float& omega, float& diff);
