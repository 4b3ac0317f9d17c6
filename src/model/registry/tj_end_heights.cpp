#include "model/registry/tj_end_heights.h"

#include <cstdint>

#include "model/registry/forcallc_sections.h"

namespace {

// Thinnest edge of a wide overhang, and the rise tried at a time.
constexpr int64_t kThinEdge = 200;
constexpr int64_t kRaise = 50;

// End height for an overhang and the run of the slope from the edge.
int32_t EndHeight(float overhang, float run, int32_t h)
{
    int64_t e = overhang > 750.1f ? kThinEdge : h;
    while (run < 3.0f * static_cast<float>(h - e)) {
        e += kRaise;
        if (e >= h) return h;
    }
    return static_cast<int32_t>(e);
}

}  // namespace

void GETTYPECONCRETETJHEND(const int32_t& id, const float& w)
{
    const int32_t kind = IGETTJSECKIND(id);
    if (kind != 3 && kind != 4) return;
    const float half_b = static_cast<float>(IGETTJSECB(id)) / 2.0f;
    const auto ec = static_cast<float>(IGETTJSECEC(id));
    const int32_t h = IGETTJSECH(id);
    float left = half_b - ec, right = half_b + ec;
    float run_left = left, run_right = right;
    if (kind == 3) {
        // To 50 beyond one 60 brick step from the wall face.
        run_left = left - w / 2.0f - 110.0f;
        run_right = right - w / 2.0f - 110.0f;
    } else {
        // The slab beyond the rib.
        const float half_rib = static_cast<float>(IGETTJSECB1ORWLB(id)) / 2.0f;
        left = run_left = left - half_rib;
        right = run_right = right - half_rib;
    }
    const int32_t right_h = EndHeight(right, run_right, h);
    const int32_t left_h = EndHeight(left, run_left, h);
    SETTJSECHENDR(id, right_h);
    SETTJSECHENDL(id, left_h);
}
