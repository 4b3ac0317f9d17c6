/*
 * Collects the distinct x and y positions of a host cap's edges and piles and turns them into
 * sorted gaps. CTDIMXY finds the cap type, takes the extent of its first step, and feeds edges and
 * then piles to one Positions collector per direction. The collectors work directly in GXPOS and
 * GYPOS of CKFDAT, which hold unsorted cap coordinates until to_gaps has run. Pile centres stay in
 * the cap's own axes; the position and angle of a placed cap are returned separately.
 */
#include "detail/outline/host_cap_grid.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "detail/outline/host_cap_outline.h"
#include "detail/outline/sort_real.h"
#include "host/kf_records.h"
#include "shared/ckfdat.h"

namespace {

// The distinct positions of one direction, as they are collected.
struct Positions {
    GridList& pos;
    int32_t n = 0;

    bool has(float v) const
    {
        for (int32_t j = 1; j <= n; ++j) {
            // The value met first is the one kept: after 100.0, a pile at 100.008 adds nothing.
            if (std::fabs(pos.get(j) - v) <= 0.01f) return true;
        }
        return false;
    }
    // The two edges, kept even when they coincide.
    void start(float low, float high)
    {
        pos.set(1, low);
        pos.set(2, high);
        n = 2;
    }
    // False when the value would be one more than the list holds.
    bool join(float v)
    {
        // Looked up before the limit is tested, so a repeated position is still accepted when the
        // list is full.
        if (has(v)) return true;
        if (n >= kCapGridPositions) return false;
        pos.set(++n, v);
        return true;
    }
    // Sorted, as gaps, and measured from the first position.
    void to_gaps(GridList& gap, int32_t& count)
    {
        SORTREAL(pos.data(), n);
        // Edges -50 and 50 with a pile at 0 sort to -50, 0, 50, which gives gaps 50, 50, positions
        // 0, 50, 100 and a count of 2.
        for (int32_t j = 1; j < n; ++j) gap.set(j, pos.get(j + 1) - pos.get(j));
        // Saved before the loop, because its first pass turns position 1 into 0.
        const float first = pos.get(1);
        for (int32_t j = 1; j <= n; ++j) pos.set(j, pos.get(j) - first);
        count = n - 1;
    }
};

struct Extent {
    float xmin = 0.0f, xmax = 0.0f, ymin = 0.0f, ymax = 0.0f;
};

Extent extent_of(const KfCapType& cap)
{
    if (cap.shape == 0) {
        const float r = cap.round_diameter(1) / 2.0f;
        return {-r, r, -r, r};
    }
    const int64_t corners = host_cap_corners(cap);
    // Limited to the corners a step can store, while the unlimited count decides the four-corner
    // test below.
    const auto n = static_cast<std::size_t>(std::min<int64_t>(corners, kf::kMaxCapCorners));
    const auto& xs = cap.corner_x[0];
    const auto& ys = cap.corner_y[0];
    Extent e{xs[0], xs[0], ys[0], ys[0]};
    for (std::size_t m = 1; m < n; ++m) {
        e.xmin = std::min(e.xmin, xs[m]);
        e.xmax = std::max(e.xmax, xs[m]);
        e.ymin = std::min(e.ymin, ys[m]);
        e.ymax = std::max(e.ymax, ys[m]);
    }
    // True for shape 2 as well as 4 and -4. Other shapes leave CTSIZEX and CTSIZEY at their
    // earlier values.
    if (corners == 4) {
        CKFDAT.CTSIZEX = e.xmax - e.xmin;
        CKFDAT.CTSIZEY = e.ymax - e.ymin;
    }
    return e;
}

const KfCapType* cap_type(int64_t t)
{
    // Compared in 64 bits, so that negating or taking the magnitude of the most negative int32_t
    // is refused rather than overflowing.
    return (t >= 1 && t <= kf::kMaxCapTypes) ? CDAIS.type(static_cast<int32_t>(t)) : nullptr;
}

// The cap type of a placed cap (ICAP > 0, a type -t being type t) or of the
// cap type -ICAP.
const KfCapType* cap_type_of(int32_t icap, const KfPlacedCap*& placed)
{
    placed = nullptr;
    if (icap < 0) return cap_type(-static_cast<int64_t>(icap));
    placed = CIDAIS.cap(icap);
    if (placed == nullptr) return nullptr;
    return cap_type(std::llabs(static_cast<int64_t>(placed->type)));
}

}  // namespace

void CTDIMXY(const int32_t& ICAP, float& XP, float& YP, float& AP)
{
    if (ICAP == 0) return;
    const KfPlacedCap* placed = nullptr;
    const KfCapType* cap = cap_type_of(ICAP, placed);
    // Up to here nothing in CKFDAT has changed, so an unknown cap leaves the values of the
    // previous one.
    if (cap == nullptr) return;

    const int32_t piles = std::clamp(cap->pile_count, 0, kf::kMaxCapPiles);
    CKFDAT.NPILE = piles;
    // The first pile's type stands for the whole cap.
    CKFDAT.CTPILE = cap->piles[0].type;

    const Extent e = extent_of(*cap);
    Positions xs{CKFDAT.GXPOS};
    Positions ys{CKFDAT.GYPOS};
    xs.start(e.xmin, e.xmax);
    ys.start(e.ymin, e.ymax);
    CKFDAT.NGX = xs.n;
    CKFDAT.NGY = ys.n;

    for (int32_t p = 1; p <= piles; ++p) {
        const KfCapPile& pile = *cap->pile(p);
        CKFDAT.PILEX.set(p, pile.u);
        CKFDAT.PILEY.set(p, pile.v);
        const bool x_fits = xs.join(pile.u);
        // The y position is tried only when x was accepted, so a failure can be put down to one
        // direction.
        const bool y_fits = x_fits && ys.join(pile.v);
        if (!y_fits) {
            // The direction that overflowed gets 21; the other count is then a number of
            // positions, not of gaps. Returning here also leaves XP, YP and AP unset and the
            // position lists unsorted.
            CKFDAT.NGX = x_fits ? xs.n : kCapGridPositions + 1;
            CKFDAT.NGY = x_fits ? kCapGridPositions + 1 : ys.n;
            return;
        }
    }

    xs.to_gaps(CKFDAT.GXGAP, CKFDAT.NGX);
    ys.to_gaps(CKFDAT.GYGAP, CKFDAT.NGY);
    // A cap type has no place of its own, so for a negative ICAP the caller's XP, YP and AP stay
    // as they were.
    if (placed != nullptr) {
        XP = placed->dx;
        YP = placed->dy;
        AP = placed->angle;
    }
}
