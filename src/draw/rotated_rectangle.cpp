#include "draw/rotated_rectangle.h"

#include <array>
#include <cmath>

namespace {

// Signs of (u, v) for corner k: those of cos and sin of k·90° + 135°.
constexpr std::array<std::array<float, 2>, 5> kCornerSigns{
    {{-1.0f, -1.0f}, {1.0f, -1.0f}, {1.0f, 1.0f}, {-1.0f, 1.0f}, {-1.0f, -1.0f}}};

}  // namespace

void GETRCTGL_P(const float& X0, const float& Y0, const float& A, const float& B, const float& ANGLE,
                float* X, float* Y)
{
    const float c = std::cos(ANGLE);
    const float s = std::sin(ANGLE);
    for (std::size_t k = 0; k < kCornerSigns.size(); ++k) {
        const float u = kCornerSigns[k][0] * A / 2.0f;
        const float v = kCornerSigns[k][1] * B / 2.0f;
        X[k] = X0 + u * c - v * s;
        Y[k] = Y0 + u * s + v * c;
    }
}
