// Centroids of the concrete with the bars counted αE times their area.
#pragma once

#include "rcdesign/fiber_section.h"

// Centroid of the fibres (weight width·height at the centre) and the bars
// (weight αE·A_g, A1 to A3 the per-bar areas of the groups).  Left unchanged
// when the weights sum to zero.
void FIBER_CENTROID(const float& alphaE, const FIBERS& fibers, const BAR_LAYOUT& bars,
                    const float& A1, const float& A2, const float& A3, float& xbar, float& ybar);

// Centroid of the concrete (area Ac at xc, yc) and the bars (per-bar areas a1
// to a3 of the groups, each counted αE times).  Left unchanged when the
// weights sum to zero.
void TRANSFORMED_CENTROID(const BAR_LAYOUT& bars, const float& a1, const float& a2,
                          const float& a3, const float& xc, const float& yc, const float& Ac,
                          const float& alphaE, float& xbar, float& ybar);
