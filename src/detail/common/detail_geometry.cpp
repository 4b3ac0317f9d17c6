/*
 * Turns points into rotated axes, finds the arc over a chord and converts angles; ROTPT takes
 * radians, while ARC2P returns degrees.
 */
#include "detail/common/detail_geometry.h"

#include <cmath>

#include "host/ph.h"

void ROTPT(const float& A, const float& X, const float& Y, float& XR, float& YR)
{
    const float c = std::cos(A);
    const float s = std::sin(A);
    XR = X * c + Y * s;
    YR = Y * c - X * s;
}

void ARC2P(const float& X1, const float& Y1, const float& X2, const float& Y2, const float& H,
           float& XC, float& YC, float& A1, float& A2, float& R)
{
    const float dx = X2 - X1;
    const float dy = Y2 - Y1;
    const float l = std::sqrt(dx * dx + dy * dy);
    const float xm = (X1 + X2) / 2.0f;
    const float ym = (Y1 + Y2) / 2.0f;
    // D is the centre's distance from the chord's middle as a fraction of the chord. From (0, 0)
    // to (8, 0) with H = 2 it is 48 / 128 = 0.375, so the centre is (4, -3) and R is 5.
    const float d = (l == 0.0f || H == 0.0f) ? 0.0f : (l * l - 4.0f * H * H) / (8.0f * H * l);
    const float xc = xm + dy * d;
    const float yc = ym - dx * d;
    // Coincident points, no rise, or a rise so small that the centre lies
    // beyond the range of a REAL: no arc.
    if (l == 0.0f || H == 0.0f || !std::isfinite(xc) || !std::isfinite(yc)) {
        XC = xm;
        YC = ym;
        A1 = 0.0f;
        A2 = 0.0f;
        R = 0.0f;
        return;
    }
    XC = xc;
    YC = yc;

    float to1 = 0.0f;
    float to2 = 0.0f;
    PH_ANGLE(to1, XC, YC, X1, Y1);
    PH_ANGLE(to2, XC, YC, X2, Y2);
    A1 = (H > 0.0f) ? to2 : to1;
    A2 = (H > 0.0f) ? to1 : to2;
    // An arc across the zero direction keeps A1 <= A2: 350 to 20 becomes -10 to 20.
    if (A2 < A1) A1 -= 360.0f;
    R = std::hypot(X1 - XC, Y1 - YC);
}

float RAD2DEG(const float& A) { return A * 180.0f / kDetailPi; }

float DEG2RAD(const float& A) { return A * kDetailPi / 180.0f; }
