/*
 * Draws the sides between two outlines as one strip: TAIPTTOPLANLINKPT reorders the points and
 * DRAWNTAI passes them to the host.
 */
#include "model/plan/cap_side_faces.h"

#include <array>

#include "host/ph.h"

void TAIPTTOPLANLINKPT(const int32_t& N, const float* X, const float* Y, const float* Z, float* XP, float* YP,
                       float* ZP)
{
    for (int32_t i = 1; i <= 2 * N; ++i) {
        // Integer division makes neighbouring i share a corner: for N = 4 the sources are 1, 5, 6,
        // 2, 3, 7, 8, 4.
        const int32_t q = i / 2;
        int32_t from = q;  // i mod 4 = 0: bottom q
        switch (i % 4) {
        case 1: from = q + 1; break;      // bottom q + 1
        case 2: from = q + N; break;      // top q
        case 3: from = q + N + 1; break;  // top q + 1
        default: break;
        }
        XP[i - 1] = X[from - 1];
        YP[i - 1] = Y[from - 1];
        ZP[i - 1] = Z[from - 1];
    }
}

void DRAWNTAI(const int32_t& N, const float* X, const float* Y, const float* Z, const int32_t& MODE)
{
    // The work arrays have a fixed size, so N is checked before anything is written to them.
    if (N < 1 || N > kSideFaceCorners) return;
    std::array<float, 2 * kSideFaceCorners> xp{}, yp{}, zp{};
    TAIPTTOPLANLINKPT(N, X, Y, Z, xp.data(), yp.data(), zp.data());
    const int32_t m = 2 * N;
    PH_POLY3D(m, xp.data(), yp.data(), zp.data(), MODE);
}
