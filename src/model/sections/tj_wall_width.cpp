#include "model/sections/tj_wall_width.h"

#include <cmath>

#include "host/ph.h"
#include "shared/model_ctjbrick.h"

void GETDOUBLEDATA(const float& x, int32_t& i1, int32_t& i2, int32_t& i3, float& t)
{
    const int32_t n = rt::NINT(x);
    i1 = (n / 100000) * 10;
    i2 = (n % 100) * 10;
    i3 = ((n / 100) % 1000) * 10;
    t = static_cast<float>(i1) + static_cast<float>(i2) + static_cast<float>(i3);
}

float LimitEc(float ec, float half)
{
    if (std::fabs(ec) > half) return ec >= 0.0f ? std::fabs(half) : -std::fabs(half);
    return ec;
}

BrickSizes StepSizes(float code)
{
    BrickSizes s;
    PH_STEPSIZES(code, s.a, s.b);
    if (!std::isfinite(s.a) || !std::isfinite(s.b)) return {};
    return s;
}

// The widths S run 4B, 6B, 6B + 2A, 8B + 2A, ... while the steps tested
// against W run A, B, A, B, ...: test 2p asks 4B + 2A + p(2A + 2B) <= W, test
// 2p + 1 asks 8B + p(2A + 2B) <= W, and the first test that fails gives its
// step.  Found directly, so a wide wall costs no long walk.
float WallFoot(float w, float code)
{
    const BrickSizes s = StepSizes(code);
    if (!s.Usable()) return 0.0f;
    const double a = s.a, b = s.b, width = w;
    if (width < 4.0 * b) return static_cast<float>((4.0 * b - width) / 2.0);
    if (std::isnan(width)) return s.a;
    const double period = 2.0 * a + 2.0 * b;
    // First p whose test fails, for a test that asks FIRST + p*period <= W.
    const auto first_failing = [&](double first) {
        return width < first ? 0.0 : std::floor((width - first) / period) + 1.0;
    };
    const double even = 2.0 * first_failing(4.0 * b + 2.0 * a);
    const double odd = 2.0 * first_failing(8.0 * b) + 1.0;
    return even < odd ? s.a : s.b;
}

void WALLFOOT(const float& w, const float& code, float& step) { step = WallFoot(w, code); }

WallSeen WallWidthEc(const ShapeValues& wa, bool flag)
{
    int32_t i1 = 0, i2 = 0, i3 = 0;
    WallSeen seen{0.0f, wa(12)};
    GETDOUBLEDATA(wa(1), i1, i2, i3, seen.w);
    if (flag && CTJBRICK.FLAG == 1) {
        const int32_t kind = wa.Kind();
        const bool no_brick_code = kind == 3 || kind == 4 || kind == 5 || kind == 7;
        seen.w += 2.0f * WallFoot(seen.w, no_brick_code ? 0.0f : wa(6));
    }
    seen.ec = LimitEc(seen.ec, (wa(2) - seen.w) / 2.0f);
    return seen;
}

void GETWALLWIDTHEC(const float* wa, float& w, float& ec, const int32_t& flag)
{
    const WallSeen seen = WallWidthEc(ShapeFrom(wa, false), rt::is_true(flag));
    w = seen.w;
    ec = seen.ec;
}
