/*
 * Counts the corners of a host cap type and places one of its step outlines. CTAREA turns the
 * stored corners through CapAxes and passes the placed polygon to ZAREA for area and centroid. N
 * is cleared first and set only after every check has passed, so N = 0 tells the caller that
 * nothing else was written.
 */
#include "detail/outline/host_cap_outline.h"

#include <cmath>
#include <cstdlib>

#include "detail/common/detail_geometry.h"
#include "draw/polygon_area.h"

int64_t host_cap_corners(const KfCapType& cap)
{
    // Widened before the magnitude is taken, since that of the most negative int32_t needs 64
    // bits.
    return (cap.shape == 2) ? 4 : std::llabs(static_cast<int64_t>(cap.shape));
}

void CTAREA(const int32_t& KCAP, const int32_t& KSTEP, int32_t& N, float* X, float* Y,
            const float& X0, const float& Y0, const float& ANGLE, float& AREA, float& XC, float& YC)
{
    N = 0;
    const KfCapType* cap = CDAIS.type(KCAP);
    if (cap == nullptr || cap->shape == 0) return;
    if (KSTEP < 1 || KSTEP > kf::kMaxCapSteps) return;
    const int64_t corners = host_cap_corners(*cap);
    // Must come before the loop, which would otherwise run past the stored corners and the
    // caller's arrays.
    if (corners > kf::kMaxCapCorners) return;

    const auto& xs = cap->corner_x[static_cast<std::size_t>(KSTEP - 1)];
    const auto& ys = cap->corner_y[static_cast<std::size_t>(KSTEP - 1)];
    const CapAxes axes(X0, Y0, ANGLE);
    N = static_cast<int32_t>(corners);
    for (int32_t m = 0; m < N; ++m) {
        const float x = xs[static_cast<std::size_t>(m)];
        const float y = ys[static_cast<std::size_t>(m)];
        X[m] = axes.x(x, y);
        Y[m] = axes.y(x, y);
    }

    float area = 0.0f;
    float xc = X0;
    float yc = Y0;
    ZAREA(N, X, Y, area, xc, yc);
    AREA = std::fabs(area);
    // Subtracting the placement point leaves an offset that still includes the turn by ANGLE.
    XC = xc - X0;
    YC = yc - Y0;
}
