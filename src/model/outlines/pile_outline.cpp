/*
 * Chooses a pile's outline by its type's code: the host supplies the rectangle and the arc
 * outline, and any other shape is written as centre and diameter.
 */
#include "model/outlines/pile_outline.h"

#include <algorithm>
#include <array>

#include "draw/rotated_rectangle.h"
#include "host/kf_records.h"
#include "host/ph.h"

void GETPILEPOLYARC(const float& X, const float& Y, const float& ANGLE, const int32_t& T, int32_t& N, float* XO,
                    float* YO, int32_t* FLAGS, const int32_t& STYLE)
{
    N = 0;
    const KfPileType* type = CTYPEPILE.type(T);
    if (type == nullptr) return;
    const float a = static_cast<float>(type->size_a);
    const float b = static_cast<float>(type->size_b);
    // Code 307 gives 307 % 100 = 7, the arc outline, whatever its hundreds.
    switch (type->code % 100) {
    case kPileRect:
        GETRCTGL_P(X, Y, a, b, ANGLE, XO, YO);
        std::fill(FLAGS, FLAGS + 5, 0);
        N = 5;
        return;
    case kPileArcOutline: {
        std::array<float, 4> work{};
        const float c = static_cast<float>(type->size[0]);
        int32_t n = 0;
        PH_PILEARC(X, Y, ANGLE, c, a, b, work.data(), n, XO, YO, FLAGS, STYLE);
        // The bound of 62 leaves callers two spare places for the centre and closing point.
        N = std::clamp(n, 0, kPileOutlineMaxPoints);
        return;
    }
    default:
        XO[0] = X;
        YO[0] = Y;
        XO[1] = a;
        N = 1;
        return;
    }
}
