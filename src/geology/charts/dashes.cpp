/*
 * Cuts a line or an arc into dashes for PH_LINE and PH_ARC. Whole dash-and-gap periods come first,
 * then the remainder is handled on its own.
 */
#include "geology/charts/dashes.h"

#include <cmath>

#include "host/ph.h"

namespace {

constexpr float kPi = 3.14159f;
constexpr float kShortest = 0.1f;

}  // namespace

void POZX(const float& x1, const float& y1, const float& x2, const float& y2, const float& s)
{
    const float L = std::hypot(x2 - x1, y2 - y1);
    if (L < kShortest || !(s > 0.0f)) return;
    const float ux = (x2 - x1) / L, uy = (y2 - y1) / L;
    const float period = 5.0f * s, dash = 3.0f * s;
    const int n = static_cast<int>(L / period);
    const auto draw = [&](float from, float to) {
        PH_LINE(x1 + from * ux, y1 + from * uy, x1 + to * ux, y1 + to * uy);
    };
    for (int i = 0; i < n; ++i) draw(i * period, i * period + dash);
    const float rest = L - period * static_cast<float>(n);
    // With L = 12 and S = 1 the period is 5: dashes run 0 to 3 and 5 to 8, and the remainder of 2
    // is drawn from 10 to 12.
    if (rest >= kShortest) draw(n * period, rest >= dash ? n * period + dash : L);
}

void POZXC(const float& xc, const float& yc, const float& r, const float& a1, const float& a2, const float& s)
{
    if (!(r > 0.0f) || !(s > 0.0f)) return;
    const float degrees = 180.0f / kPi;
    const float period = 3.0f * s / r * degrees, dash = 2.0f * s / r * degrees;
    float end = a2;
    // A full circle ends one gap early, so the last dash does not run into the first.
    if (std::fabs(a2 - a1 - 360.0f) < kShortest) end -= period - dash;
    const int n = static_cast<int>(r * (end - a1) / degrees / (3.0f * s));
    if (n <= 0) return;
    float a = a1;
    for (int i = 0; i < n; ++i, a += period) PH_ARC(xc, yc, r, a, a + dash);
    if (a < end) PH_ARC(xc, yc, r, a, end);
}
