/*
 * Places one step outline of a host cap type and has ZAREA measure it. Rejected input returns with
 * N = 0 and the other outputs untouched, so a caller has to test N before reading them.
 */
#include "detail/host_cap_outline.h"

#include <cmath>
#include <cstdlib>

#include "draw/polygon_area.h"
#include "host/kf_records.h"

void CTAREA(const int32_t& KCAP, const int32_t& KSTEP, int32_t& N, float* X, float* Y,
            const float& X0, const float& Y0, const float& ANGLE, float& AREA, float& XC, float& YC)
{
    N = 0;
    const KfCapType* cap = CDAIS.type(KCAP);
    if (cap == nullptr || cap->shape == 0) return;
    if (KSTEP < 1 || KSTEP > kf::kMaxCapSteps) return;
    // Widened to 64 bits because the magnitude of the most negative int32_t does not fit in 32
    // bits.
    const int64_t corners = (cap->shape == 2) ? 4 : std::llabs(static_cast<int64_t>(cap->shape));
    if (corners > kf::kMaxCapCorners) return;

    const auto& xs = cap->corner_x[static_cast<std::size_t>(KSTEP - 1)];
    const auto& ys = cap->corner_y[static_cast<std::size_t>(KSTEP - 1)];
    const float c = std::cos(ANGLE);
    const float s = std::sin(ANGLE);
    N = static_cast<int32_t>(corners);
    for (int32_t m = 0; m < N; ++m) {
        const float x = xs[static_cast<std::size_t>(m)];
        const float y = ys[static_cast<std::size_t>(m)];
        // Turned about the cap's origin first, then shifted: with ANGLE a quarter turn, corner (1,
        // 0) lands at (X0, Y0 + 1).
        X[m] = X0 + x * c - y * s;
        Y[m] = Y0 + x * s + y * c;
    }

    float area = 0.0f;
    float xc = X0;
    float yc = Y0;
    ZAREA(N, X, Y, area, xc, yc);
    // The absolute value makes the result independent of the direction in which the corners run.
    AREA = std::fabs(area);
    XC = xc - X0;
    YC = yc - Y0;
}
