// Symmetric face steel of a rectangular, flanged or wall section under an
// axial force and a bending moment (GB rules), by the relative compression
// depth ξ = x/h0.
#pragma once

#include "rcdesign/section_design.h"

// ξ from the axial equilibrium for face steel As.  Nx and Cx are the terms of
// a far flange that the compression zone reaches (0 otherwise).
float RECT_XI(float Ns, float As, float fyc, float fyw, float xib, float Nf, float C1, float Asw, float omega,
              float Nx, float Cx, float beta1);

// Face steel from the moment equilibrium at ξ; never below 0.001.
float RECT_AS(float Ns, float fyc, float fyw, float Mf, float C0, float Nf, float Asw, float omega, float xi,
              float e, float hsw, float hfc, float h0, float beta1);

// Designs in.section under in.N, in.M.  Flanges narrower than the web are
// widened to it in in.section.  Returns false, with no steel in the results,
// for a section without size, depth or strength, or when the small-
// eccentricity iteration does not settle.
bool RECT_SECT(SectionInput& in, SectionResult& out);
