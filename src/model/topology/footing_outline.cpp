/*
 * Places an isolated footing in plan and tests points against it. The placement starts at the node
 * that holds the footing entry, adds the offset of that node's column turned by the column's
 * angle, then applies the footing's own angle and offsets before the rectangle is formed. The
 * cursor search repeats this node by node and stops at the first hit, so the lower node number
 * wins where footings overlap.
 */
#include "model/topology/footing_outline.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "draw/rotated_rectangle.h"
#include "host/ph.h"
#include "model/topology/plan_records.h"

namespace {

constexpr float kDegToRad = 3.141593f / 180.0f;

// (dx, dy) turned by ANG.
PlanPoint Turned(float dx, float dy, float ang)
{
    return {dx * std::cos(ang) - dy * std::sin(ang), dx * std::sin(ang) + dy * std::cos(ang)};
}

// Stepped kinds move the top by a share of the top offsets at each step;
// other kinds (cones) put step 1 at the base and every higher step at the top.
float TopShare(const FootingType& k, int32_t step, int32_t steps)
{
    // Of kinds 0 to 7 this picks 2, 3, 6 and 7; with three steps their shares are 0, 1/3 and 2/3.
    const bool stepped = (k.kind % 4) / 2 == 1;
    if (stepped) return static_cast<float>(step - 1) / static_cast<float>(steps);
    return step == 1 ? 0.0f : 1.0f;
}

}  // namespace

void JOINTTODJPOLY(const int32_t& NODE, float* X, float* Y, float& XC, float& YC, float& ANG, int32_t& FLAG,
                   const int32_t& STEP)
{
    FLAG = 0;
    ANG = 0.0f;
    const std::optional<int32_t> reached = FootingNode(NODE);
    if (!reached) return;
    const int32_t n = *reached;

    const PlanPoint node = NodeXY(n);
    XC = node.x;
    YC = node.y;
    if (const KfColumn* c = ColumnAt(NodeColumn(n)); c != nullptr) {
        ANG = ColumnAngle(*c);
        const PlanPoint d = Turned(c->dx, c->dy, ANG);
        XC += d.x;
        YC += d.y;
    }

    const FootingAtNode& entry = *FootingAt(n);
    const FootingType* k = FootingTypeAt(entry.type);
    if (k == nullptr) return;
    FLAG = 1;
    ANG += entry.angle * kDegToRad;

    // The limit keeps the index into a and b within 0 to 4 and the divisor in TopShare above zero.
    const int32_t steps = std::clamp(k->nsteps, 1, 5);
    const int32_t s = std::clamp(STEP, 1, steps);
    const float f = TopShare(*k, s, steps);
    const PlanPoint d = Turned(static_cast<float>(k->top_dx) * f + entry.dx,
                               static_cast<float>(k->top_dy) * f + entry.dy, ANG);
    XC += d.x;
    YC += d.y;
    GETRCTGL_P(XC, YC, static_cast<float>(k->a[s - 1]), static_cast<float>(k->b[s - 1]), ANG, X, Y);
}

void GETDJBYCURSOR(const float& PX, const float& PY, int32_t& NODE)
{
    const int32_t count = NodeCount();
    for (NODE = 1; NODE <= count; ++NODE) {
        // Linked nodes have a negative type and are tested too, so the result can be a node linked
        // to the footing and not the one that holds it.
        if (FootingAt(NODE)->type == 0) continue;
        float x[5] = {}, y[5] = {};
        float xc = 0.0f, yc = 0.0f, ang = 0.0f;
        int32_t flag = 0;
        JOINTTODJPOLY(NODE, x, y, xc, yc, ang, flag, 1);
        if (flag != 1) continue;
        int32_t inside = 0;
        PH_PTINPOLY(4, x, y, PX, PY, inside);
        if (inside != 0) return;
    }
    NODE = 0;
}
