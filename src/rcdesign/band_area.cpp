/*
 * Takes two circle segments off the full area; the early return keeps u / r below 1 for acos.
 */
#include "rcdesign/band_area.h"

#include <cmath>
#include <numbers>

void BAND_AREA(const float& a, const float& r, const float& t, float& value)
{
    const float u = std::fabs(t);
    if (!(u < r - 0.0001f)) {
        value = a;
        return;
    }
    const float phi = std::acos(u / r);
    value = a - 2.0f * (a * phi / std::numbers::pi_v<float> - 0.0005f * r * u * std::sin(phi));
}
