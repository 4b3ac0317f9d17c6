// Longitudinal steel of a circular section with bars spread evenly along a
// circle, under an axial force and a bending moment (GB rules).  The search
// is for the relative central angle α of the compression zone (α = 1: the
// whole circle) that meets both equilibrium equations:
//   N = α·C·(1 - sin 2πα/(2πα)) + (α - αt)·fy·As
//   N·η·ei = (2/3)·C·r·sin^3(πα)/π + fy·As·rs·(sin πα + sin παt)/π
// with C = α1·fc·A and αt = max(1.25 - 2α, 0).
#pragma once

#include "rcdesign/section_design.h"

// Residual of the equation left when fy·As is eliminated, at a trial α; C in
// N, r and rs (radius of the bar circle) in mm, Nd the absolute design force
// (N), Md the design moment (N·mm); only the sign of signedN is read.  7 marks
// an angle at which a section in tension has no capacity.
float CIRC_RESID(float alpha, float C, float r, float rs, float Nd, float Md, float signedN);

// Designs the circle of diameter in.section.b with in.l0x.  The results
// written are phi, gammaRE, fc, fcUsed, eta, muN, rho (As/A), rhoMax, AsFace
// (As/2), AsMin and AsAxial; alpha is the angle found (0 when the concrete
// alone suffices or no search ran).  Returns false, with no steel in the
// results, for a circle without size or strength and when no angle works.
bool CIRC_SECT(const SectionInput& in, SectionResult& out, float& alpha);
