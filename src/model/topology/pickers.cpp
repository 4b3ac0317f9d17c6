/*
 * Finds the placed component under a point by measuring the point against the grid-line stretch of
 * one component after another. The search takes its tolerance from the host once and returns the
 * lowest number that fits. A nonzero centre node marks a stretch as an arc.
 */
#include "model/topology/pickers.h"

#include <algorithm>
#include <cmath>

#include "host/ph.h"
#include "model/registry/forcallc_registry.h"
#include "model/topology/arc_data.h"
#include "model/topology/plan_records.h"

namespace {

constexpr float kTwoPi = 6.283185f;

}  // namespace

int32_t IFLAGP_IN_GRID(const float& PX, const float& PY, const int32_t& N1, const int32_t& N2, const int32_t& C,
                       const float& TOL)
{
    PlanPoint a = NodeXY(N1);
    const PlanPoint b = NodeXY(N2);
    if (C == 0) {
        // The host may write the foot point into the first end: it gets a copy.
        float d = 0.0f;
        PH_FOOTPOINT(d, a.x, a.y, b.x, b.y, PX, PY);
        return d < TOL ? 1 : 0;
    }
    const PlanPoint c = NodeXY(C);
    const float r = std::hypot(a.x - c.x, a.y - c.y);
    const float d = std::hypot(PX - c.x, PY - c.y);
    if (d == 0.0f) return 1;
    const float t1 = std::atan2(a.y - c.y, a.x - c.x);
    float t2 = std::atan2(b.y - c.y, b.x - c.x);
    float tp = std::atan2(PY - c.y, PX - c.x);
    // Angles are lifted to follow t1: with t1 = 3, t2 = -3 and tp = -3.1 the last two become 3.283
    // and 3.183, so the point is within the arc. Equal end angles give a full circle.
    if (t2 <= t1) t2 += kTwoPi;
    if (tp < t1) tp += kTwoPi;
    // TOL widens the arc only radially; nothing is added past its ends.
    return std::fabs(r - d) < TOL && (tp - t1) * (t2 - tp) >= 0.0f ? 1 : 0;
}

void GETHZCOMPONETBYCURSOR(const int32_t& KIND, const float& PX, const float& PY, int32_t& NUM, const int32_t& N)
{
    float unused = 0.0f, tol = 0.0f;
    PH_CURSORPOS(unused, tol);
    // Numbers beyond the kind's count name no component.
    const int32_t last = std::min(N, GetHzCmpntCount(KIND));
    for (NUM = 1; NUM <= last; ++NUM) {
        const HzEntity e = Entity(KIND, NUM);
        if (IFLAGP_IN_GRID(PX, PY, e.node1, e.node2, ArcCentre(e.line), tol) == 1) return;
    }
    NUM = 0;
}
