/*
 * Computes area and centroid in one pass over the edges, each adding a signed share, then shifts
 * the centre back by the first point.
 */
#include "draw/polygon_area.h"

#include <algorithm>

void ZAREA(const int32_t& N, const float* X, const float* Y, float& AREA, float& XC, float& YC)
{
    AREA = 0.0f;
    if (N < 1) return;

    // Relative to the first point, so that large coordinates keep their
    // precision in the products.
    const float x0 = X[0];
    const float y0 = Y[0];
    float area = 0.0f;
    float sx = 0.0f;
    float sy = 0.0f;
    float umin = 0.0f, umax = 0.0f, vmin = 0.0f, vmax = 0.0f;
    for (int32_t i = 0; i < N; ++i) {
        const int32_t j = (i + 1 == N) ? 0 : i + 1;
        const float ui = X[i] - x0, vi = Y[i] - y0;
        const float uj = X[j] - x0, vj = Y[j] - y0;
        area += (ui * vj - uj * vi) / 2.0f;
        // The points (0,0), (6,0), (0,3) give area 9, sx 18 and sy 9, so the centroid is (2, 1).
        // Clockwise order flips all three signs, which leaves the quotients unchanged.
        sx += (vj - vi) * (ui * ui + ui * uj + uj * uj) / 6.0f;
        sy -= (uj - ui) * (vi * vi + vi * vj + vj * vj) / 6.0f;
        umin = std::min(umin, ui);
        umax = std::max(umax, ui);
        vmin = std::min(vmin, vi);
        vmax = std::max(vmax, vi);
    }

    AREA = area;
    if (area == 0.0f) {
        XC = x0 + (umin + umax) / 2.0f;
        YC = y0 + (vmin + vmax) / 2.0f;
    } else {
        XC = x0 + sx / area;
        YC = y0 + sy / area;
    }
}
