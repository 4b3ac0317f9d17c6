/*
 * Finds the centroid of a concrete section together with its bars. Both entry points put the
 * concrete into a WeightedSum, either fibre by fibre or as one lumped area, and bar_centroid adds
 * the three bar groups and divides. Bars carry the full αE, so nothing is deducted here for the
 * concrete they displace.
 */
#include "rcdesign/section_centroid.h"

#include <algorithm>

namespace {

struct WeightedSum {
    float w = 0.0f;
    float wx = 0.0f;
    float wy = 0.0f;

    void add(float weight, float x, float y)
    {
        w += weight;
        wx += weight * x;
        wy += weight * y;
    }
};

template <int32_t Capacity>
void add_group(WeightedSum& sum, const BAR_GROUP<Capacity>& group, float weight)
{
    // The clamp keeps k within the group's Capacity whatever count holds.
    const int32_t count = std::clamp(group.count, 0, Capacity);
    for (int32_t k = 0; k < count; ++k) sum.add(weight, group.x[k], group.y[k]);
}

void bar_centroid(WeightedSum sum, const BAR_LAYOUT& bars, float alphaE, float a1, float a2,
                  float a3, float& xbar, float& ybar)
{
    add_group(sum, bars.g1, alphaE * a1);
    add_group(sum, bars.g2, alphaE * a2);
    add_group(sum, bars.g3, alphaE * a3);
    if (sum.w == 0.0f) return;
    // Concrete of 150000 at y = 250 and a bar weight of 3000 at y = 50 give ybar = 37650000 /
    // 153000 = 246.1.
    xbar = sum.wx / sum.w;
    ybar = sum.wy / sum.w;
}

}  // namespace

void FIBER_CENTROID(const float& alphaE, const FIBERS& fibers, const BAR_LAYOUT& bars,
                    const float& A1, const float& A2, const float& A3, float& xbar, float& ybar)
{
    WeightedSum concrete;
    const int32_t count = std::clamp(fibers.count, 0, FIBERS::CAPACITY);
    for (int32_t k = 0; k < count; ++k)
        concrete.add(fibers.w[k] * fibers.h[k], fibers.x[k], fibers.y[k]);
    bar_centroid(concrete, bars, alphaE, A1, A2, A3, xbar, ybar);
}

void TRANSFORMED_CENTROID(const BAR_LAYOUT& bars, const float& a1, const float& a2,
                          const float& a3, const float& xc, const float& yc, const float& Ac,
                          const float& alphaE, float& xbar, float& ybar)
{
    WeightedSum concrete;
    concrete.add(Ac, xc, yc);
    bar_centroid(concrete, bars, alphaE, a1, a2, a3, xbar, ybar);
}
