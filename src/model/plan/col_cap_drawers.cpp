#include "model/plan/col_cap_drawers.h"

#include <array>
#include <cmath>

#include "host/ph.h"
#include "model/caps/forcallc_caps.h"
#include "model/plan/column_drawers.h"
#include "model/plan/drawer_frame.h"
#include "model/topology/plan_records.h"
#include "shared/model_limits.h"

namespace {

constexpr int32_t kLayer = 31;
constexpr int32_t kCapIndexSize = 8000;
constexpr float kTaperTolerance = 0.1f;

// The cap standing on each column, entry j - 1 for column j.
std::array<int32_t, kCapIndexSize> cap_index;

// A cap's outline at one of its three levels, with the level.
struct CapLevel {
    int32_t n = 0;  // 4 corners, or 1: centre and diameter
    std::array<float, 4> x{}, y{};
    float z = 0.0f;

    bool Round() const { return n == 1; }
    float Radius() const { return x[1] / 2.0f; }
};

CapLevel LevelOf(int32_t cap, int32_t r)
{
    CapLevel l;
    GETCOLCAPSHAPE(cap, r, l.n, l.x.data(), l.y.data());
    GETCOLCAPHEIGHT(cap, r, l.z);
    return l;
}

void Circle(const CapLevel& l) { PH_ARC(l.x[0], l.y[0], l.Radius(), 0.0f, 360.0f); }

void Sides(const CapLevel& l)
{
    for (int k = 0; k < 4; ++k) PH_LINE(l.x[k], l.y[k], l.x[(k + 1) % 4], l.y[(k + 1) % 4]);
}

void PlanCap(const CapLevel& bottom, const CapLevel& top)
{
    if (bottom.Round())
        Circle(bottom);
    else
        Sides(bottom);
    if (std::fabs(bottom.x[1] - top.x[1]) <= kTaperTolerance) return;
    if (top.Round()) {
        Circle(top);
        return;
    }
    for (int k = 0; k < 4; ++k) {
        PH_LINE(top.x[k], top.y[k], top.x[(k + 1) % 4], top.y[(k + 1) % 4]);
        PH_LINE(bottom.x[k], bottom.y[k], top.x[k], top.y[k]);
    }
}

// The part from outline `b` at its level to outline `t` at its level.
void Part(const CapLevel& b, const CapLevel& t)
{
    if (t.Round()) {
        PH_CONE3D(b.x[0], b.y[0], b.z, b.Radius(), 0.0f, 360.0f, t.z - b.z, t.Radius(), 2);
        return;
    }
    float x[8], y[8], z[8];
    for (int k = 0; k < 4; ++k) {
        x[k] = b.x[k];
        y[k] = b.y[k];
        z[k] = b.z;
        x[k + 4] = t.x[k];
        y[k + 4] = t.y[k];
        z[k + 4] = t.z;
    }
    DRAWTAI(x, y, z, 2);
}

void Lid(const CapLevel& t) { PH_CONE3D(t.x[0], t.y[0], t.z, t.Radius(), 0.0f, 360.0f, 0.0f, 0.0f, 2); }

void CapBody(const CapLevel& bottom, const CapLevel& middle, const CapLevel& top)
{
    if (std::fabs(bottom.x[1] - top.x[1]) < kTaperTolerance) {
        // Straight: the underside's outline up to the top's level.
        CapLevel upper = bottom;
        upper.z = top.z;
        Part(bottom, upper);
        if (upper.Round()) Lid(upper);
        return;
    }
    Part(bottom, middle);
    Part(middle, top);
    if (top.Round()) Lid(top);
}

void DrawCap(const PlanRange& range, int32_t i)
{
    const CapLevel bottom = LevelOf(i, 1);
    SetPlanPen(range, kLayer, 1, 6, i);
    if (ViewMode() == kPlanView) {
        PlanCap(bottom, LevelOf(i, 3));
    } else if (ViewMode() == k3dView) {
        CapBody(bottom, LevelOf(i, 2), LevelOf(i, 3));
    }
}

// The cap on the column at node n, -1 for none.
int32_t CapAtNode(int32_t n)
{
    const int32_t c = NodeColumn(n);
    if (c < 1 || c > kCapIndexSize) return -1;
    COUNTCOLCAPIPBYCOL(0, c, cap_index.data());
    return cap_index[c - 1];
}

}  // namespace

void DRW_COLCAP(const int32_t& N)
{
    // All caps are taken by their 0-based index, a single one by the node of
    // the column it stands on.
    const PlanRange range = PlanRangeOf(N, GETCOLCAPNUM(), model_limits::kNodes);
    DrawEach(range, [&](int32_t i) {
        const int32_t cap = range.single ? CapAtNode(i) : i - 1;
        if (cap < 0) return false;
        DrawCap(range, cap);
        return true;
    });
}

void ERASE_COLCAP(const int32_t& N) { EraseBy(N, DRW_COLCAP); }
