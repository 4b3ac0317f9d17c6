// The pile head's displacement coefficients by the m method, the
// coefficients of a pile with a free tip, and the pile's deformation factor.
// Units as the caller keeps them consistent: the analysis uses MN, m and
// MN/m4.
#pragma once

#include <cstdint>

// Bottom conditions of the pile tip.
namespace tip {
inline constexpr int32_t kInSoil = 1, kOnRock = 2, kInRock = 3;
}

// KH and the head coefficients of a pile of deformation factor ALPHA, length
// H, size D and stiffness EI over tip soil of M0 under bottom condition IC:
// dHH (displacement per unit force), dMH = dHM (per unit moment, and
// rotation per unit force), dMM (rotation per unit moment).  MCOEF is
// evaluated at min(ALPHA H, 4).  A bottom condition other than 1 to 3 leaves
// the coefficients as they came, scaled.  Returns false, writing nothing,
// when EI ALPHA is not positive or the conditions' determinant is 0.
bool PILESPXS(const int32_t& ic, const float& alpha, const float& m0, const float& EI, const float& d, const float& h,
              float& kh, float& dHH, float& dMH, float& dHM, float& dMM);

// A pile with a free tip: MODE 0 at the tip's reduced depth Z sets FREEK of
// CPILEFREE; any other mode sets FREECOEF at the reduced depth Z.
void PILFREE(const float& z, const int32_t& mode);

// The calculation width b0 (m) of a pile of size D: D >= 0 a round pile of
// diameter D, D < 0 a square pile of side |D|.
float calculation_width(float d);

// The deformation factor alpha = (m b0 / EI)^0.2 (1/m).  An m that is not
// above 0, or an EI that is not, gives no factor: a message, and false.
bool deformation_factor(float m, float b0, float EI, float& alpha);
