/*
 * Turns placed caps into placements that join a cap type with an origin and an angle, and reads
 * the counts of a cap's corners, steps and piles within their limits. OwnPlacement accepts only a
 * cap with its own type, while LinkedPlacement follows references to the cap that has one.
 */
#include "model/outlines/cap_placement.h"

#include <cmath>
#include <cstdlib>

#include "model/topology/plan_records.h"

namespace {

std::optional<CapPlacement> Placement(const KfPlacedCap& cap)
{
    const KfCapType* type = CDAIS.type(cap.type);
    const KfNodeXY* node = CXY_RV_FDT.node(cap.node);
    if (type == nullptr || node == nullptr) return std::nullopt;
    return CapPlacement{cap.type, type, node->x + cap.dx, node->y + cap.dy, cap.angle};
}

}  // namespace

void CapPlacement::Place(float u, float v, float& x, float& y) const
{
    // The angle is in radians: with origin (100, 50) and a quarter turn, u = 10 and v = 0 land at
    // (100, 60).
    const float c = std::cos(angle), s = std::sin(angle);
    x = x0 + u * c - v * s;
    y = y0 + u * s + v * c;
}

std::optional<CapPlacement> OwnPlacement(int32_t K)
{
    const KfPlacedCap* cap = CIDAIS.cap(K);
    if (cap == nullptr || cap->type <= 0) return std::nullopt;
    return Placement(*cap);
}

std::optional<CapPlacement> LinkedPlacement(int32_t K)
{
    int32_t k = K;
    // The step limit ends a ring of references, such as cap 2 naming 3 and cap 3 naming 2, with no
    // placement.
    for (int32_t steps = 0; steps < kf::kMaxPlacedCaps; ++steps) {
        const KfPlacedCap* cap = CIDAIS.cap(k);
        if (cap == nullptr || cap->type == 0) return std::nullopt;
        if (cap->type > 0) return Placement(*cap);
        if (cap->type == INT32_MIN) return std::nullopt;
        k = -cap->type;
    }
    return std::nullopt;
}

int32_t CapCorners(const KfCapType& type)
{
    if (type.shape == 0 || type.shape == INT32_MIN) return 0;
    // Shape 2 is a four-cornered cap; otherwise the size of the number is the corner count, so -5
    // gives 5, while 1 is too few and gives 0.
    const int32_t n = type.shape == 2 ? 4 : std::abs(type.shape);
    return n >= 3 && n <= kf::kMaxCapCorners ? n : 0;
}

int32_t CapSteps(const KfCapType& type) { return CheckedCount(type.step_count, kf::kMaxCapSteps); }

int32_t CapPiles(const KfCapType& type) { return CheckedCount(type.pile_count, kf::kMaxCapPiles); }

int32_t PlacedCapCount() { return CheckedCount(CIDAIS.count, kf::kMaxPlacedCaps); }
