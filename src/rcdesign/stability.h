// Stability factors of compression members from their slenderness.
#pragma once

#include "rcdesign/column_section.h"

// Stability factors about both axes and the gross area of a section of
// effective lengths l0x, l0y.  A circle (h ≤ 0.1) uses the width of the
// rectangle with its radius of gyration, sqrt(3)·D/2.  A short member
// (l0/b ≤ 8) has the factor 1; a section without area has A = 0 and
// both factors 1.
struct SlenderPhi {
    float phix = 1.0f;
    float phiy = 1.0f;
    float A = 0.0f;
};
SlenderPhi SLENDER_PHI(const ColumnSection& s, float l0x, float l0y);

// Stability factor from a slenderness lambda: lambda is replaced by its
// reduced value; a reduced slenderness above 50 is marked with phi = 9.
struct PhiStab {
    float lambda = 0.0f;
    float phi = 0.0f;
};
PhiStab PHI_STAB(float lambda);
