#include "model/sections/tj_rubble_section.h"

#include <algorithm>

#include "model/sections/tj_wall_width.h"

namespace {

// Rubble blocks a kind-5 section has at most on one side, so that both
// sides and the top fit in one outline.
constexpr int32_t kMaxBlocks = (kTjOutlinePoints - 2) / 4;

// Kind 7: NS steps a side of width WA(11) and height WA(8) from the concrete
// top WA(5) to the rubble top WA(10), the top WA(9) wide about E.
void Kind7Rubble(const ShapeValues& wa, float w, TjOutline& out)
{
    float e = 0.0f;
    const int32_t ns = Kind7Steps(wa, e);
    const int32_t half = 2 * ns + 1;
    out.n = 2 * half;
    out.X(half) = -w / 2.0f;
    out.X(half - 1) = std::min(e - wa(9) / 2.0f, -w / 2.0f);
    for (int32_t i = half - 2; i >= 1; --i) out.X(i) = (i % 2 == 1) ? out.X(i + 1) : out.X(i + 1) - wa(11);
    out.X(half + 1) = w / 2.0f;
    out.X(half + 2) = std::max(e + wa(9) / 2.0f, w / 2.0f);
    for (int32_t j = half + 3; j <= out.n; ++j) {
        const int32_t mirror = out.n + 1 - j;
        out.X(j) = (mirror % 2 == 1) ? out.X(j - 1) : out.X(j - 1) + wa(11);
    }
    out.Y(1) = wa(5);
    for (int32_t j = 2; j <= half - 2; ++j) out.Y(j) = (j % 2 == 0) ? out.Y(j - 1) + wa(8) : out.Y(j - 1);
    out.Y(half - 1) = wa(10);
    out.Y(half) = wa(10);
    for (int32_t i = 1; i <= half; ++i) out.Y(out.n + 1 - i) = out.Y(i);
}

// Kind 5: blocks of width SW and height HS up from the footing edges to the
// top block, BT wide, at the section's height T.
void Kind5Rubble(const ShapeValues& wa, float w, float ec, TjOutline& out)
{
    const float b = wa(2);
    float t = wa(5);
    const float bt = std::max(w, wa(8));
    const float sw = std::max(wa(6), 100.0f);
    const float hs = std::max(wa(7), 150.0f);
    const auto blocks = [&](float room) {
        return std::clamp(rt::NINT(room / sw + 0.499f) + 1, 1, kMaxBlocks);
    };
    const int32_t nl = blocks(b / 2.0f - ec - bt / 2.0f);
    const int32_t nr = blocks(b / 2.0f + ec - bt / 2.0f);
    t = std::max(t, static_cast<float>(std::max(nl, nr)) * hs);
    out.n = 2 * (nl + nr) + 2;
    for (int32_t i = 1; i <= nl; ++i) {
        out.X(2 * i - 1) = out.X(2 * i) = ec - b / 2.0f + static_cast<float>(i - 1) * sw;
        out.Y(2 * i - 1) = static_cast<float>(i - 1) * hs;
        out.Y(2 * i) = static_cast<float>(i) * hs;
    }
    out.X(2 * nl - 1) = out.X(2 * nl) = -bt / 2.0f;
    out.X(2 * nl + 1) = -w / 2.0f;
    out.Y(2 * nl) = out.Y(2 * nl + 1) = t;
    const int32_t n = out.n;
    for (int32_t i = 0; i < nr; ++i) {
        out.X(n - 2 * i) = out.X(n - 2 * i - 1) = ec + b / 2.0f - static_cast<float>(i) * sw;
        out.Y(n - 2 * i) = static_cast<float>(i) * hs;
        out.Y(n - 2 * i - 1) = static_cast<float>(i + 1) * hs;
    }
    out.X(n - 2 * nr) = w / 2.0f;
    out.X(n - 2 * nr + 1) = out.X(n - 2 * nr + 2) = bt / 2.0f;
    out.Y(n - 2 * nr) = out.Y(n - 2 * nr + 1) = t;
}

}  // namespace

int32_t Kind7Steps(const ShapeValues& wa, float& ec)
{
    const WallSeen seen = WallWidthEc(wa, true);
    ec = LimitEc(seen.ec, (wa(9) - seen.w) / 2.0f);
    const float d = static_cast<float>(rt::INT(wa(9) / wa(11) + 0.99f)) * wa(11);
    if (wa(2) < 2.0f * d) return 1;
    return wa(5) + 2.0f * wa(8) > wa(10) ? 1 : 2;
}

int32_t KIND7NSP(const float* wa, float& ec) { return Kind7Steps(ShapeFrom(wa, false), ec); }

TjOutline RubbleOutline(const ShapeValues& wa)
{
    TjOutline out;
    const WallSeen seen = WallWidthEc(wa, true);
    const float ec = LimitEc(seen.ec, (wa(2) - seen.w) / 2.0f);
    const float b = wa(2);
    switch (wa.Kind()) {
    case 7:
        Kind7Rubble(wa, seen.w, out);
        out.ClipX(ec - b / 2.0f, ec + b / 2.0f);
        out.Clean();
        break;
    case 5:
        Kind5Rubble(wa, seen.w, ec, out);
        break;
    default:
        break;
    }
    return out;
}

void TJRUBBLESECTION(const float* wa, float* x, float* y, int32_t& n)
{
    RubbleOutline(ShapeFrom(wa, false)).CopyTo(x, y, n);
}
