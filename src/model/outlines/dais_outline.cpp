/*
 * Computes plan outlines of cap steps and pile positions. The entry routines zero the count or
 * pile type first, look up the placement, check the step or pile number against the type's own
 * counts and write coordinates last, so an early return reads as no result. Both outline routines
 * take their corners from StepCorner.
 */
#include "model/outlines/dais_outline.h"

#include <cstddef>

#include "model/outlines/cap_placement.h"

namespace {

// Corner k (1 .. n) of step s (1 .. 3) of the cap in plan, with its step
// offsets.
void StepCorner(const CapPlacement& cap, int32_t s, int32_t k, float& x, float& y)
{
    const KfCapType& t = *cap.type;
    const auto i = static_cast<std::size_t>(s - 1);
    const auto j = static_cast<std::size_t>(k - 1);
    const float shift = static_cast<float>(s - 1);
    // The step shift is added in the cap's own axes, before Place: with step_offset_x = 50, step 3
    // moves its corners by 2 × 50 = 100 along u.
    cap.Place(shift * static_cast<float>(t.step_offset_x) + t.corner_x[i][j],
              shift * static_cast<float>(t.step_offset_y) + t.corner_y[i][j], x, y);
}

bool HasStep(const CapPlacement& cap, int32_t s) { return s >= 1 && s <= CapSteps(*cap.type); }

}  // namespace

void DAISPOLY(const int32_t& K, const int32_t& S, int32_t& N, float* X, float* Y)
{
    N = 0;
    const std::optional<CapPlacement> cap = LinkedPlacement(K);
    if (!cap || !HasStep(*cap, S)) return;
    // Must come before CapCorners, which gives 0 for a round cap and would end the call with N =
    // 0.
    if (cap->type->shape == 0) {
        N = 1;
        X[0] = cap->x0;
        Y[0] = cap->y0;
        X[1] = cap->type->round_diameter(S);
        return;
    }
    const int32_t n = CapCorners(*cap->type);
    if (n == 0) return;
    for (int32_t k = 1; k <= n; ++k) StepCorner(*cap, S, k, X[k - 1], Y[k - 1]);
    // The closing point is not counted in N, so the arrays need n + 1 places.
    X[n] = X[0];
    Y[n] = Y[0];
    N = n;
}

void DAISPOLYNUM(const int32_t& K, const int32_t& S, const int32_t& TAPER, int32_t& N, float* X, float* Y)
{
    N = 0;
    const std::optional<CapPlacement> cap = OwnPlacement(K);
    if (!cap || !HasStep(*cap, S)) return;
    const int32_t n = CapCorners(*cap->type);
    if (n == 0) return;
    // With TAPER = 1, step 3 takes its bottom from step 2; step 1 keeps its own, since StepCorner
    // has no row for step 0.
    const int32_t below = TAPER == 1 && S > 1 ? S - 1 : S;
    for (int32_t k = 1; k <= n; ++k) {
        StepCorner(*cap, below, k, X[k - 1], Y[k - 1]);
        StepCorner(*cap, S, k, X[n + k - 1], Y[n + k - 1]);
    }
    N = n;
}

void DAISPILECOORD(const int32_t& K, const int32_t& P, int32_t& T, float& X, float& Y, float& ANGLE)
{
    T = 0;
    X = Y = ANGLE = 0.0f;
    if (K == 0) {
        if (const KfPile* pile = CPILE.pile(P)) {
            T = pile->type;
            X = pile->x;
            Y = pile->y;
            ANGLE = pile->angle;
        }
        return;
    }
    const std::optional<CapPlacement> cap = LinkedPlacement(K);
    if (!cap || P < 1 || P > CapPiles(*cap->type)) return;
    // The dereference relies on the range check of P just above.
    const KfCapPile& pile = *cap->type->pile(P);
    T = pile.type;
    cap->Place(pile.u, pile.v, X, Y);
    ANGLE = cap->angle + pile.angle;
}
