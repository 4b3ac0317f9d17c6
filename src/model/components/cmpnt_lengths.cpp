// The length measures of a component from its outline: the chord between
// its nodes, the mean of its two sides, the length weighted by where the
// axis lies between the sides, and for strip footings the axis length.
#include <cmath>
#include <numbers>

#include "model/components/cmpnt_kinds.h"
#include "model/components/plane.h"

using namespace plane;

namespace {

constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;

struct Measures {
    float chord = 0.0f;
    float side_mean = 0.0f;
    float weighted = 0.0f;
    float axis = 0.0f;
};

// Sweep (radians) from angle a1 to a2 (degrees), raised by a turn when below 0.
float Sweep(float a1, float a2)
{
    float s = Rad(a2 - a1);
    if (s < 0.0f) s += kTwoPi;
    return s;
}

Measures Measure(const CmpntOutline& out, const CmpntGeom& g, float ecc)
{
    Measures m;
    m.chord = Dist(g.p1, g.p2);
    float l1 = 0.0f;
    float l2 = 0.0f;
    float across = 0.0f;
    float between = 0.0f;
    if (!out.Arc()) {
        l1 = Dist(out.Point(kSide1AtNode1), out.Point(kSide1AtNode2));
        l2 = Dist(out.Point(kSide2AtNode1), out.Point(kSide2AtNode2));
        across = (Dist(out.Point(kSide2AtNode1), out.Point(kSide1AtNode1)) +
                  Dist(out.Point(kSide2AtNode2), out.Point(kSide1AtNode2))) / 2.0f;
        between = Dist(g.p1, g.p2);
        m.axis = between;
    } else {
        const float r1 = out.Radius(1);
        const float r2 = out.Radius(2);
        l1 = r1 * Sweep(out.x[kSide1AtNode1], out.x[kSide1AtNode2]);
        l2 = r2 * Sweep(out.x[kSide2AtNode1], out.x[kSide2AtNode2]);
        across = r1 - r2;
        float axis_sweep = g.end - g.start;
        if (axis_sweep < 0.0f) axis_sweep += kTwoPi;
        between = axis_sweep * (r1 - across / 2.0f + ecc);
        m.axis = (Dist(g.p1, g.c) + Dist(g.p2, g.c)) / 2.0f * axis_sweep;
    }
    m.side_mean = (l1 + l2) / 2.0f;
    // A component without width has no sides to weigh: its sides' mean.
    m.weighted = across != 0.0f ? ((across / 2.0f - ecc) * (between + l1) + (across / 2.0f + ecc) * (between + l2)) /
                                      (2.0f * across)
                                : m.side_mean;
    return m;
}

// The measures of a component with a section, for a measure type 1..3.
std::optional<Measures> MeasureOf(const CHzCmpntBase& c, int32_t type)
{
    if (!c.HasSection() || type < 1 || type > 3) return std::nullopt;
    CmpntOutline out;
    const std::optional<CmpntGeom> g = c.GetGeomData(c.Number());
    if (!g || !c.CalcOutline(c.Extends(), out)) return std::nullopt;
    return Measure(out, *g, static_cast<float>(c.Entity().ecc));
}

}  // namespace

float CHzCmpntBase::GetMaxLength(int32_t type) const
{
    const std::optional<Measures> m = MeasureOf(*this, type);
    return !m ? 0.0f : type == 1 ? m->chord : type == 2 ? m->side_mean : m->weighted;
}

float CHzCmpntTj::GetMaxLength(int32_t type) const
{
    const std::optional<Measures> m = MeasureOf(*this, type);
    return !m ? 0.0f : type == 1 ? m->weighted : type == 2 ? m->side_mean : m->axis;
}
