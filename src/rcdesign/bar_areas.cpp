/*
 * Splits a steel total into per-bar areas, by weight for the rectangle and evenly otherwise.
 */
#include "rcdesign/bar_areas.h"

#include <algorithm>

#include "rcdesign/fiber_section.h"

void START_BAR_AREAS(float& As, const int32_t& shape, float& A1, float& A2, float& A3,
                     const int32_t& k1, const int32_t& k2, const int32_t& k3, const float& w2,
                     const float& w3)
{
    A1 = 0.0f;
    A2 = 0.0f;
    A3 = 0.0f;
    if (shape == SHAPE_RECT) {
        const float weight = static_cast<float>(k1) + static_cast<float>(k2) * w2 +
                             static_cast<float>(k3) * w3;
        if (!(weight > 0.0f)) return;
        // With k1 = 4, k2 = 2, w2 = 0.5 and As = 1000, A1 is 200 and A2 100.
        A1 = As / weight;
        if (k2 != 0) A2 = A1 * w2;
        if (k3 != 0) A3 = A1 * w3;
        return;
    }
    const float bars = static_cast<float>(k1) + static_cast<float>(k2) + static_cast<float>(k3);
    if (!(bars > 0.0f)) return;
    // 400 over 8 bars gives 50, raised to 78.5, so As becomes 628.
    const float a = std::max(As / bars, 78.5f);
    A1 = a;
    if (k2 != 0) A2 = a;
    if (k3 != 0) A3 = a;
    As = bars * a;
}
