// The plan drawing of a component from its outline: the two sides, the end
// strokes, and the label along side 1.
#include <cmath>
#include <string>

#include "host/ph.h"
#include "model/components/hz_cmpnt_base.h"
#include "model/components/plane.h"
#include "shared/cdrawstate.h"

using namespace plane;

namespace {

constexpr float kShortSide = 0.001f;

void Line(Pt a, Pt b) { PH_LINE(a.x, a.y, b.x, b.y); }

}  // namespace

// Rounds to whole degrees, then shifts by half turns into the range -89 to 90 so that text never
// stands on its head: 135.6 becomes 136 and then -44.
float LabelAngle(float direction)
{
    float whole = std::trunc(direction);
    if (direction - whole > 0.49999f) whole += 1.0f;
    float a = std::fmod(whole, 180.0f);
    if (a <= -89.0f) a += 180.0f;
    if (a > 90.1f) a -= 180.0f;
    return a;
}

void LabelPlace(const CmpntOutline& out, Pt& at, float& direction)
{
    if (!out.Arc()) {
        const Pt a = out.Point(kSide1AtNode1);
        const Pt b = out.Point(kSide1AtNode2);
        at = (a + b) * 0.5f;
        direction = 0.0f;
        if (PH_DIST(a.x, a.y, b.x, b.y) > kShortSide) {
            PH_ANGLE(direction, a.x, a.y, b.x, b.y);
        } else {
            // Side 1 can shrink to a point when a cut collapses it, so side 2 then gives the
            // direction; if that is short too, the direction stays 0.
            const Pt c = out.Point(kSide2AtNode1);
            const Pt d = out.Point(kSide2AtNode2);
            if (PH_DIST(c.x, c.y, d.x, d.y) > kShortSide) PH_ANGLE(direction, c.x, c.y, d.x, d.y);
        }
        return;
    }
    const float a1 = out.x[kSide2AtNode1];
    // Side 2 may cross 0 degrees: 350 to 10 becomes 350 to 370, whose middle is 360 rather than
    // 180.
    float a2 = out.x[kSide2AtNode2];
    while (a2 < a1) a2 += 360.0f;
    while (a2 > a1 + 360.0f) a2 -= 360.0f;
    const float m = (a1 + a2) / 2.0f;
    // With a positive width side 1 has the larger radius, so the label goes on the outer side in
    // the upper half of the circle and on the inner side in the lower half.
    at = Polar(out.c, m, std::sin(Rad(m)) >= 0.0f ? out.Radius(1) : out.Radius(2));
    direction = m + 90.0f;
}

void CHzCmpntBase::DrawPlan(const CmpntOutline& out) const
{
    if (!out.Arc()) {
        if (out.draw[0] != 0) Line(out.Point(kSide1AtNode1), out.Point(kSide1AtNode2));
        if (out.draw[1] != 0) Line(out.Point(kSide2AtNode1), out.Point(kSide2AtNode2));
    } else {
        if (out.draw[0] != 0)
            PH_ARC(out.c.x, out.c.y, out.Radius(1), out.x[kSide1AtNode1], out.x[kSide1AtNode2]);
        if (out.draw[1] != 0)
            PH_ARC(out.c.x, out.c.y, out.Radius(2), out.x[kSide2AtNode1], out.x[kSide2AtNode2]);
    }
    // An end is closed only when this component is alone at the node and no column stands there.
    if (out.column[0] == 0 && out.members1 == 1) Line(out.CornerPoint(kSide1AtNode1), out.CornerPoint(kSide2AtNode1));
    if (out.column[1] == 0 && out.members2 == 1) Line(out.CornerPoint(kSide1AtNode2), out.CornerPoint(kSide2AtNode2));
    // Odd corner slots lie at node 1 and even ones at node 2, which picks the column that
    // suppresses the stroke.
    for (const int corner : {kSide1AtNode1, kSide1AtNode2, kSide2AtNode1, kSide2AtNode2})
        if (out.stroke[static_cast<std::size_t>(corner - 1)] == 1 && out.column[corner % 2 == 1 ? 0 : 1] == 0)
            Line(out.CornerPoint(corner), out.Point(StrokeSlot(corner)));

    const std::string text = LabelText(ResolvedSection(Entity().section));
    if (text.empty()) return;
    Pt at;
    float direction = 0.0f;
    LabelPlace(out, at, direction);
    // Defaults that a kind may change through LabelAlign, as the ring beam does.
    int32_t h = 2;
    int32_t v = 1;
    LabelAlign(h, v);
    const float width = CDRAWSTATE.TXWIDTH * 100.0f;
    const float height = CDRAWSTATE.TXHEIGHT * 100.0f;
    const int32_t n = static_cast<int32_t>(text.size());
    PH_TEXT(n, text.data(), n, at.x, at.y, width, height, h, v, LabelAngle(direction));
}
