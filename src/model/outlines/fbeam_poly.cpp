/*
 * Builds a beam's plan outline from its end nodes, rib width and eccentricity, as a four-corner
 * strip or as a band along an arc. FBEAMPOLY reads both nodes and the section, then chooses
 * ArcOutline when the grid line has a usable centre and StraightOutline otherwise. Both helpers
 * lengthen the beam by HW at each end before offsetting its sides.
 */
#include "model/outlines/fbeam_poly.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "model/outlines/fbeam_section.h"
#include "model/topology/arc_data.h"
#include "model/topology/plan_records.h"

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

struct Xy {
    float x, y;
};

// Node n's coordinates, nothing outside the node table.
bool NodePoint(int32_t n, Xy& p)
{
    const KfNodeXY* node = CXY_RV_FDT.node(n);
    if (node == nullptr) return false;
    p = {node->x, node->y};
    return true;
}

// Corners run left and right at node 1, then right and left at node 2. A beam from (0, 0) to
// (6000, 0) with rib 400, ecc 100 and hw 200 has sides at 300 and -100, giving (-200, 300), (-200,
// -100), (6200, -100), (6200, 300).
void StraightOutline(Xy p1, Xy p2, float rib, float ecc, float hw, int32_t& N, float* X, float* Y)
{
    const float a = std::atan2(p2.y - p1.y, p2.x - p1.x);
    const float c = std::cos(a), s = std::sin(a);
    p1 = {p1.x - hw * c, p1.y - hw * s};
    p2 = {p2.x + hw * c, p2.y + hw * s};
    // The left normal (cos(a + 90°), sin(a + 90°)) and the two side offsets.
    const Xy n{-s, c};
    const float left = 0.5f * rib + ecc, right = -0.5f * rib + ecc;
    const Xy corners[4] = {{p1.x + left * n.x, p1.y + left * n.y},
                           {p1.x + right * n.x, p1.y + right * n.y},
                           {p2.x + right * n.x, p2.y + right * n.y},
                           {p2.x + left * n.x, p2.y + left * n.y}};
    for (int k = 0; k < 4; ++k) {
        X[k] = corners[k].x;
        Y[k] = corners[k].y;
    }
    N = 4;
}

// The band along the arc about c from p1 counter-clockwise to p2, its sides at
// radius R + ecc ± rib/2, like the beam's own drawn sides.
void ArcOutline(Xy p1, Xy p2, Xy c, float radius, float rib, float ecc, float hw, int32_t& N, float* X, float* Y)
{
    float a1 = std::atan2(p1.y - c.y, p1.x - c.x);
    float a2 = std::atan2(p2.y - c.y, p2.x - c.x);
    // atan2 gives angles within ±180°, so an arc crossing that cut needs a full turn added: from
    // 170° to -170° becomes 170° to 190°, a sweep of 20°.
    if (a2 <= a1) a2 += 2.0f * kPi;
    // The reach is a length along the axis, so dividing by the radius makes it an angle; the
    // caller has already ruled out radius 0.
    a1 -= hw / radius;
    a2 += hw / radius;
    // About one point per 15 degrees, the ends included.
    const float steps = std::round((a2 - a1) * 12.0f / kPi + 0.499f);
    // Adding 0.499 before rounding nearly rounds up: 100° gives 6.67, then 7 steps and m = 8. The
    // inner clamp keeps the cast within int32_t; the outer one keeps m - 1 above zero and 2m
    // points within the arrays.
    const int32_t m = std::clamp(static_cast<int32_t>(std::clamp(steps, 0.0f, 1.0e6f)) + 1, 2, kFBeamArcPoints);
    const float step = (a2 - a1) / static_cast<float>(m - 1);
    const float outer = radius + ecc + 0.5f * rib, inner = radius + ecc - 0.5f * rib;
    for (int32_t k = 0; k < m; ++k) {
        // The outer side runs forward from a1 while the inner side runs back from a2, so the 2m
        // points form one loop whose sides do not cross.
        const float a = a1 + step * static_cast<float>(k);
        const float b = a2 - step * static_cast<float>(k);
        X[k] = c.x + outer * std::cos(a);
        Y[k] = c.y + outer * std::sin(a);
        X[m + k] = c.x + inner * std::cos(b);
        Y[m + k] = c.y + inner * std::sin(b);
    }
    N = 2 * m;
}

}  // namespace

void FBEAMPOLY(const int32_t& B, int32_t& N, float* X, float* Y, const float& HW)
{
    N = 0;
    const HzEntity beam = Entity(kKindFBeam, B);
    Xy p1{}, p2{};
    if (!NodePoint(beam.node1, p1) || !NodePoint(beam.node2, p2)) return;
    const float rib = static_cast<float>(FBeamSectionOf(beam).b);
    const float ecc = static_cast<float>(beam.ecc);
    Xy c{};
    const int32_t centre = ArcCentre(beam.line);
    if (centre != 0 && NodePoint(centre, c)) {
        // Node 1 sets the radius for the whole arc; node 2 supplies just its angle and the check
        // that it is off the centre.
        const float radius = std::hypot(p1.x - c.x, p1.y - c.y);
        const bool has_radius = radius > 0.0f && std::hypot(p2.x - c.x, p2.y - c.y) > 0.0f;
        if (has_radius) {
            ArcOutline(p1, p2, c, radius, rib, ecc, HW, N, X, Y);
            return;
        }
    }
    StraightOutline(p1, p2, rib, ecc, HW, N, X, Y);
}
