/*
 * Finds a point on one side of a beam run and the angle for text there. Node 1's corner comes from
 * the first outline and node 2's from the last, so a single beam passes its own outline as both. A
 * failed outline leaves the caller's values untouched.
 */
#include "model/components/fbeam_points.h"

#include "host/ph.h"
#include "model/components/cmpnt_kinds.h"
#include "model/components/plane.h"

using namespace plane;

void PointOnBeams(const CmpntOutline& first, const CmpntOutline& last, int32_t p, int32_t q, float& x, float& y,
                  float& angle)
{
    const int side = p == 2 ? 2 : 1;
    const int at1 = CornerSlot(side, 1);
    const int at2 = CornerSlot(side, 2);
    if (!first.Arc()) {
        Pt place;
        float direction = 0.0f;
        LabelPlace(first, place, direction);
        angle = LabelAngle(direction);
        const Pt a = first.Point(at1);
        const Pt b = last.Point(at2);
        Pt pt;
        switch (q) {
        case 1: pt = a; break;
        case 2: pt = (a + b) * 0.5f; break;
        case 3: pt = b; break;
        case 4: pt = {PH_LERP(a.x, b.x, 1.0f / 3.0f), PH_LERP(a.y, b.y, 1.0f / 3.0f)}; break;
        default: return;
        }
        x = pt.x;
        y = pt.y;
        return;
    }
    const float a1 = first.x[static_cast<std::size_t>(at1)];
    float a2 = last.x[static_cast<std::size_t>(at2)];
    // A run from 350 to 20 becomes 350 to 380, so its middle is 365.
    if (a2 < a1) a2 += 360.0f;
    float a = 0.0f;
    switch (q) {
    case 1: a = a1; break;
    case 2: a = (a1 + a2) / 2.0f; break;
    case 3: a = a2; break;
    case 4: a = a1 + (a2 - a1) * 2.0f / 3.0f; break;
    default: return;
    }
    const Pt pt = Polar(first.c, a, first.Radius(side));
    x = pt.x;
    y = pt.y;
    angle = a - 90.0f;
}

void CHzCmpntFBeam::GetOutlineXYAndAW(int32_t p, int32_t q, float& x, float& y, float& angle) const
{
    CmpntOutline out;
    // With p 0 the width is forced to zero, which brings both sides onto the offset axis; side 1
    // then yields axis points.
    const bool made = p == 0 ? CalcOutline(Extends(), out, 0.0f) : CalcOutline(Extends(), out);
    if (made) PointOnBeams(out, out, p, q, x, y, angle);
}
