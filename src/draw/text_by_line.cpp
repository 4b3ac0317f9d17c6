/*
 * Takes the midpoint and angle of a segment, turns the angle where the text would read upside
 * down, and passes both to the host's text call.
 */
#include "draw/text_by_line.h"

#include <algorithm>

#include "host/ph.h"

namespace {
constexpr float kNoLength = 0.0001f;
constexpr int32_t kCentred = 2;
constexpr int32_t kNearEdge = 1;
constexpr int32_t kFarEdge = 3;
}  // namespace

void DRAWZFBYLINE(const int32_t& N, const char* TEXT, int TEXT_len, const float& W, const float& H, const float& X1,
                  const float& Y1, const float& X2, const float& Y2)
{
    const int32_t n = std::min(N, static_cast<int32_t>(std::max(TEXT_len, 0)));
    if (n <= 0) return;
    const float x = (X1 + X2) / 2.0f;
    const float y = (Y1 + Y2) / 2.0f;
    float angle = 0.0f;
    if (PH_DIST(X1, Y1, X2, Y2) > kNoLength) {
        PH_ANGLE(angle, X1, Y1, X2, Y2);
        if (angle > 180.0f) angle -= 180.0f;
    }
    int32_t valign = kNearEdge;
    // An angle of 135 becomes -45 with the far edge, and 90 stays as it is. The limits lie 0.1 off
    // the vertical, so rounding does not flip a vertical text.
    if (angle <= -89.9f || angle > 90.1f) {
        angle -= 180.0f;
        valign = kFarEdge;
    }
    PH_TEXT(n, TEXT, TEXT_len, x, y, W, H, kCentred, valign, angle);
}
