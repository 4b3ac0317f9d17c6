#include "model/sections/tj_brick_section.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "model/sections/tj_wall_width.h"
#include "shared/model_ctjbrick.h"

namespace {

// Steps a staircase takes at most on one side.
constexpr int32_t kMaxSteps = 255;

struct Staircase {
    float bb;  // width the staircases reach
    float ht;  // level they stand on
    float hs;  // inset of their feet from the footing edges
};

// One side's staircase: its x values from the wall face outward (each step's
// x twice) and its heights from the foot upward.  A side on which no step
// fits, or without brick step sizes, gets one step of no width at the face.
struct Side {
    std::vector<float> x;
    std::vector<float> y;
};

// FITS(x) tells whether another step goes beyond x; STEP_SIGN is -1 on the
// left, +1 on the right.
template <class Fits>
Side Stairs(float w, float code, float ht, float course, bool double_courses, float step_sign, Fits fits)
{
    Side side;
    const float face = step_sign * w / 2.0f;
    float x = face, r = w;
    side.x.push_back(x);
    int32_t steps = 0;
    while (fits(x) && steps < kMaxSteps) {
        const float s = WallFoot(r, code);
        if (!(s > 0.0f)) break;
        r += 2.0f * s;
        x += step_sign * s;
        ++steps;
        side.x.insert(side.x.end(), {x, x});
    }
    if (steps == 0) {
        steps = 1;
        side.x.insert(side.x.end(), {face, face});
    }
    side.y.push_back(ht);
    for (int32_t i = 1; i <= steps; ++i) {
        const float f = (double_courses || i % 2 == 1) ? 2.0f : 1.0f;
        const float top = side.y.back() + f * course;
        side.y.insert(side.y.end(), {top, top});
    }
    return side;
}

Staircase StaircaseOf(const ShapeValues& wa, int32_t kind, float w, float code)
{
    if (kind == 3) {
        const float ns = static_cast<float>(rt::NINT(wa(15)));
        return {w + 2.0f * ns * WallFoot(w, code) - 3.0f, wa(5), 0.0f};
    }
    if (wa(5) >= 199.9f) return {wa(2), wa(5), wa(5) / std::max(wa(7), 1.0f)};
    return {wa(2), 0.0f, 0.0f};
}

}  // namespace

TjOutline BrickOutline(ShapeValues& wa, float code)
{
    TjOutline out;
    const int32_t kind = wa.Kind();
    if (kind != 1 && kind != 2 && kind != 3 && kind != 6) return out;
    const BrickSizes sizes = StepSizes(code);
    const bool double_courses = code < 0.0f;
    WallSeen seen = WallWidthEc(wa, true);
    if (kind == 3) seen.ec = 0.0f;  // the brick part stands centred on the wall
    const float w = seen.w, ec = seen.ec;
    const Staircase st = StaircaseOf(wa, kind, w, code);

    Side left = Stairs(w, code, st.ht, sizes.Course(), double_courses, -1.0f,
                       [&](float x) { return x - (ec - st.bb / 2.0f + st.hs) > 1.0f; });
    std::reverse(left.x.begin(), left.x.end());
    for (std::size_t k = 0; k < left.x.size(); ++k) out.Add(left.x[k], left.y[k]);
    int32_t p = out.n;
    const bool eccentric = std::fabs(ec) > 0.1f;
    if (eccentric) {
        const float top = out.Y(out.n);
        out.Add(-w / 2.0f, top);
        out.Add(w / 2.0f, top);
        p = out.n - 1;
    }
    Side right = Stairs(w, code, st.ht, sizes.Course(), double_courses, 1.0f,
                        [&](float x) { return st.bb / 2.0f + ec - x - st.hs >= 1.0f; });
    std::reverse(right.y.begin(), right.y.end());
    for (std::size_t k = 0; k < right.x.size(); ++k) out.Add(right.x[k], right.y[k]);

    // The two points where the staircases meet over the wall share the
    // higher top.
    if (eccentric) out.Y(p + 1) = std::max(out.Y(p + 1), out.Y(p + 2));
    const float top = std::max(out.Y(p), out.Y(p + 1));
    out.Y(p) = top;
    out.Y(p + 1) = top;
    out.Clean();
    if (kind == 3 && out.n > 0) wa(16) = (out.X(out.n) - out.X(1)) / 2.0f;
    return out;
}

void TJBRICKSECTION(const int32_t& /*flag*/, float* wa, float* x, float* y, int32_t& n)
{
    ShapeValues shape = ShapeFrom(wa, false);
    const TjOutline out = BrickOutline(shape, CTJBRICK.CODE);
    out.CopyTo(x, y, n);
    if (shape.Kind() == 3) wa[kShapeValues] = shape(16);
}
