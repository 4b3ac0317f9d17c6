#include "detail/caps/pile_grid_dims.h"

#include <algorithm>
#include <cmath>

#include "detail/annotation/axis_dimension.h"
#include "rt/truth.h"
#include "shared/cdrawstate.h"

namespace {

// The two arguments of DIM2 that have no effect, as every chain here passes them.
constexpr int32_t kUnused5 = 100, kUnused6 = 1;
constexpr int32_t kAlongX = 0, kAlongY = 90;
// Piles this close along an axis stand level: positions a layout computed
// by angles may differ by rounding alone.
constexpr float kLevel = 0.01f;

void dim(float a1, float a2, float b1, float b2, int32_t code, float s) { DIM2(a1, a2, b1, b2, kUnused5, kUnused6, code, s); }

int pile_count() { return std::clamp(CKFDAT.NPILE, 0, ckfdat::kCapPiles); }

int grid_count(int32_t n) { return std::clamp(n, 0, ckfdat::kGridValues); }

}  // namespace

PileOrder piles_in_order(const CapPileList& key, int n)
{
    PileOrder order;
    order.count = std::clamp(n, 0, ckfdat::kCapPiles);
    for (int i = 0; i < order.count; ++i) order.pile[i] = i + 1;
    std::stable_sort(order.pile.begin(), order.pile.begin() + order.count,
                     [&](int a, int b) { return key.get(b) > key.get(a); });
    return order;
}

void DIM_PGRID(const float& X0, const float& Y0, const float& S)
{
    const int ngx = grid_count(CKFDAT.NGX), ngy = grid_count(CKFDAT.NGY);
    const float top = ngy > 0 ? CKFDAT.GYPOS.get(ngy) : 0.0f;
    const float ya = static_cast<float>(rt::NINT(Y0 + top + 20.0f));
    const float yb = static_cast<float>(rt::NINT(ya + 300.0f));
    for (int k = 1; k <= ngx; ++k) dim(X0 + CKFDAT.GXPOS.get(k - 1), X0 + CKFDAT.GXPOS.get(k), ya, yb, kAlongX, S);

    const float xa = X0 - 120.0f, xb = xa - 600.0f;
    for (int k = 1; k <= ngy; ++k) dim(xa, xb, Y0 + CKFDAT.GYPOS.get(k - 1), Y0 + CKFDAT.GYPOS.get(k), kAlongY, S);
}

void DIM_PROWS(const float& S)
{
    const int n = pile_count();
    if (n == 0) return;
    const float xmin = CDRAWSTATE.STXMIN.get(1), xmax = CDRAWSTATE.STXMAX.get(1);
    const float ymin = CDRAWSTATE.STYMIN.get(1), ymax = CDRAWSTATE.STYMAX.get(1);

    // One chain: from the first edge through the sorted piles to the second,
    // with no link between piles that stand level.
    auto chain = [&](const CapPileList& pos, float from, float to, auto&& link) {
        const PileOrder order = piles_in_order(pos, n);
        float last = from;
        for (int i = 0; i < order.count; ++i) {
            const float p = pos.get(order.pile[i]);
            if (i > 0 && std::fabs(p - last) <= kLevel) continue;
            link(last, p);
            last = p;
        }
        link(last, to);
    };
    const float ya = ymax + 20.0f, yb = ya + 300.0f;
    chain(CKFDAT.PILEX, xmin, xmax, [&](float a, float b) { dim(a, b, ya, yb, kAlongX, S); });
    const float xa = xmin - 120.0f, xb = xa - 600.0f;
    chain(CKFDAT.PILEY, ymin, ymax, [&](float a, float b) { dim(xa, xb, a, b, kAlongY, S); });
}
