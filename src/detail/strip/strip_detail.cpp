#include "detail/strip/strip_detail.h"

#include <array>

#include "detail/strip/ring_beam.h"
#include "detail/strip/strip_axis.h"
#include "detail/strip/strip_body.h"
#include "detail/strip/strip_common.h"
#include "detail/strip/strip_concrete.h"
#include "detail/strip/strip_dimensions.h"
#include "detail/strip/strip_wall.h"
#include "model/sections/tj_section_data.h"
#include "model/sections/tj_shape.h"

namespace {

using strip::at;

// The working outline of the detail, with room for the closing point of the
// rubble part.  Kept from one detail to the next like the routine's own
// storage: kinds without an outline leave it as it was.
struct WorkingOutline {
    int32_t n = 0;
    std::array<float, kTjOutlinePoints + 1> x{}, y{};
};
WorkingOutline outline;

}  // namespace

void HTJPM(const int32_t& I, const TjDetail* DETAILS)
{
    if (I < 1 || DETAILS == nullptr) return;
    const TjDetail& d = DETAILS[I - 1];
    const float s = CPAPERPARA.scale;
    float wa[strip::kShapeRecord] = {};
    GETTJSECWA(d.section, wa);
    const int32_t k = strip::kind_of(wa);
    if ((k == 1 || k == 2) && wa[6] > 999.0f) wa[6] /= 1000.0f;
    wa[2] *= 1000.0f;  // the bottom level in millimetres
    const int32_t rb[2] = {d.ring1, d.ring2};
    const float xq[2] = {static_cast<float>(d.ring1_x), static_cast<float>(d.ring2_x)};
    const float xa = static_cast<float>(d.axis_x);
    DRAWTJDETAIL(xa, rb, wa, s, I, xq);
}

void DRAWTJDETAIL(const float& XA, const int32_t* RB, float* WA, const float& S, const int32_t& NO, const float* XQ)
{
    CPAPERPARA.scale = S;
    CTJDIMSIZE = {2.0f * S, 5.0f * S, 2.0f * S};
    const int32_t k = strip::kind_of(WA);
    const float bot = at(WA, 3);

    float tw = 0.0f, topy = 0.0f;
    COUNT_TJ_DATA(tw, outline.n, outline.x.data(), outline.y.data(), WA, topy);
    float ytop = 0.0f, ycut = 0.0f;
    DRAWWALLOFTJ(WA, topy, ytop, ycut, RB);
    DRAW_FANGJIAO(outline.n, outline.x.data(), outline.y.data(), WA);
    if (k == 5 || k == 7) DRAW_MAOSHI(outline.n, outline.x.data(), outline.y.data(), WA);
    float xl = 0.0f, xr = 0.0f;
    DRAW_DIANCENG(WA, xl, xr);
    if (strip::concrete_kind(k)) HTJPM2(WA, S, k);
    DRAWAXIS(k, XA, xl, xr, ytop, NO);
    int32_t i1 = 0, i2 = 0;
    GETPOLYTOPNO(outline.n, outline.y.data(), i1, i2);
    DIM_DCFJWALL(tw, outline.y.data(), i1, WA, XA, topy, RB);
    DRAW_BIAOGAO(tw, outline.y.data(), i1, WA, ytop, topy, RB);
    // Either ring-beam slot may hold a beam.
    if (RB[0] != 0 || RB[1] != 0) {
        const float xt = -tw, ylim = ytop - 200.0f;
        HUAQL(bot, S, RB, xt, ycut, ylim, XQ);
    }
}
