#include "model/plan/pile_drawers.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <string>

#include "host/current_pen.h"
#include "host/draw_style.h"
#include "host/kf_records.h"
#include "host/ph.h"
#include "model/outlines/cap_placement.h"
#include "model/outlines/dais_outline.h"
#include "model/outlines/pile_outline.h"
#include "model/outlines/pile_top_level.h"
#include "model/plan/cap_side_faces.h"
#include "model/plan/drawer_frame.h"
#include "model/rafts/raft_records.h"
#include "rt/edit_descriptors.h"
#include "shared/cdrawstate.h"

namespace {

constexpr int32_t kLengthTextSwitch = 50;
constexpr int32_t kPileLayer = 141;
constexpr int32_t kCapLayer = 131;
constexpr int32_t kPlanStyle = 0;
constexpr int32_t k3dStyle = 72;
// Modes of the host's bodies: cones of the piles, swept and side-face bodies.
constexpr int32_t kConeMode = 2;
constexpr int32_t kBodyMode = 32;
constexpr int32_t kArcPolyStyle = 1;
constexpr float kFullTurn = 360.0f;

bool IsPlan() { return ViewMode() == kPlanView; }
bool LengthTexts() { return CDRAWSTATE.LS.get(kLengthTextSwitch) == 1; }

// The size pair of the pile and cap texts, twice that of the other plan
// drawers, as the 5th and 6th arguments of PH_TEXT.
void Text(const std::string& text, int32_t count, float x, float y, int32_t h, int32_t v)
{
    const float first = 2.0f * TextHeight();
    const float second = 2.0f * TextWidth();
    const float angle = 0.0f;
    PH_TEXT(count, text.data(), static_cast<int>(text.size()), x, y, first, second, h, v, angle);
}

std::string LengthText(float length_m) { return rt::format_F(length_m, 5, 1); }

// A pile outline with room for the centre before it and the first point
// again after it, the profile of a swept body.
struct PileOutline {
    int32_t n = 0;
    std::array<float, kPileOutlineCapacity> x{}, y{};
    std::array<int32_t, kPileOutlineCapacity> flags{};

    PileOutline(float px, float py, float angle, int32_t type, int32_t style)
    {
        GETPILEPOLYARC(px, py, angle, type, n, x.data(), y.data(), flags.data(), style);
    }
    bool Round() const { return n == 1; }
    void DrawPlan() const
    {
        if (n >= 1) PH_ARCPOLY(n, x.data(), y.data(), flags.data(), kArcPolyStyle);
    }
    // The body from level TOP down to BOTTOM: a cylinder closed by a disc
    // at its foot, or the outline swept down from the pile's centre.
    void DrawBody(float px, float py, float top, float bottom) const
    {
        if (n < 1) return;
        if (Round()) {
            const float r = x[1] / 2.0f, a1 = 0.0f, a2 = kFullTurn, height = bottom - top, none = 0.0f;
            PH_CONE3D(px, py, top, r, a1, a2, height, r, kConeMode);
            PH_CONE3D(px, py, bottom, r, a1, a2, none, none, kConeMode);
            return;
        }
        std::array<float, kPileOutlineCapacity> u{}, v{};
        u[0] = px;
        v[0] = py;
        std::copy_n(x.begin(), n, u.begin() + 1);
        std::copy_n(y.begin(), n, v.begin() + 1);
        u[static_cast<std::size_t>(n + 1)] = x[0];
        v[static_cast<std::size_t>(n + 1)] = y[0];
        const int32_t points = n + 2, path = 1;
        PH_SWEEP3D(points, u.data(), v.data(), px, py, top, px, py, bottom, path, kBodyMode);
    }
};

bool DrawFreePile(const PlanRange& range, int32_t i)
{
    const KfPile& pile = *CPILE.pile(i);
    if (pile.type <= 0) return false;
    SetPlanPen(range, kPileLayer, 1, 13, i);
    if (IsPlan()) {
        PileOutline(pile.x, pile.y, pile.angle, pile.type, kPlanStyle).DrawPlan();
        if (LengthTexts()) {
            SetPlanPen(range, kPileLayer, 1, 15, i);
            Text(LengthText(CPILE.length(i)), 5, pile.x, pile.y, 3, 1);
        }
        return true;
    }
    const PileOutline outline(pile.x, pile.y, pile.angle, pile.type, k3dStyle);
    const float top = GETPILETOPQ(i);
    outline.DrawBody(pile.x, pile.y, top, top - 1000.0f * CPILE.length(i));
    return true;
}

// The outline of the lowest step of a cap, as DAISPOLY gives it.
struct StepOutline {
    int32_t n = 0;
    std::array<float, kDaisPolyCapacity> x{}, y{};
};

bool TaperedSteps(const KfCapType& type) { return std::abs(type.subtype % 10) == 1; }

// Every step of cap K as a body: frustums of a round cap, side faces of a
// polygonal one, each from its bottom level to its top.
void DrawCapBodies(int32_t K, const KfCapType& type, const StepOutline& step1)
{
    float bottom = 1000.0f * type.bottom_level_m;
    for (int32_t s = 1; s <= CapSteps(type); ++s) {
        const float height = static_cast<float>(type.step_height[static_cast<std::size_t>(s - 1)]);
        const bool taper = s > 1 && TaperedSteps(type);
        if (step1.n == 1) {
            const float r2 = type.round_diameter(s) / 2.0f;
            const float r1 = taper ? type.round_diameter(s - 1) / 2.0f : r2;
            const float a1 = 0.0f, a2 = kFullTurn, none = 0.0f;
            PH_CONE3D(step1.x[0], step1.y[0], bottom, r1, a1, a2, height, r2, kBodyMode);
            PH_CONE3D(step1.x[0], step1.y[0], bottom, r1, a1, a2, none, none, kBodyMode);
        } else {
            static std::array<float, kDaisPolyNumCapacity> x, y, z;
            int32_t n = 0;
            DAISPOLYNUM(K, s, taper ? 1 : 0, n, x.data(), y.data());
            std::fill_n(z.begin(), n, bottom);
            std::fill_n(z.begin() + n, n, bottom + height);
            DRAWNTAI(n, x.data(), y.data(), z.data(), kBodyMode);
        }
        bottom += height;
    }
}

// The piles of cap K: outlines in plan, bodies below the cap's bottom in 3-D.
void DrawCapPiles(int32_t K, const KfCapType& type)
{
    const float zb = 1000.0f * type.bottom_level_m;
    const float length = 1000.0f * CIDAIS.pile_length(K);
    for (int32_t p = 1; p <= CapPiles(type); ++p) {
        int32_t t = 0;
        float x = 0, y = 0, angle = 0;
        DAISPILECOORD(K, p, t, x, y, angle);
        if (IsPlan())
            PileOutline(x, y, angle, t, kPlanStyle).DrawPlan();
        else if (ViewMode() == k3dView)
            PileOutline(x, y, angle, t, k3dStyle).DrawBody(x, y, zb, zb - length);
    }
}

// 70 % of the way from the least to the largest of N values.
float Toward70(int32_t n, const float* v)
{
    const float max = PH_MAXVAL(n, v);
    const float min = PH_MINVAL(n, v);
    return 0.7f * max + 0.3f * min;
}

// The cap's pile length or its type's name, at 70 % of the way across the
// lowest step's outline (its centre when round).
void DrawCapText(const PlanRange& range, int32_t K, int32_t t, const StepOutline& step1)
{
    std::string text;
    int32_t count = 0;
    if (LengthTexts()) {
        text = LengthText(CIDAIS.pile_length(K));
        count = 5;
    } else {
        const KfName& name = *CDAIS.name(t);
        text.assign(name.data(), name.size());
        count = std::max(PH_LENTRIM(text.data(), static_cast<int>(text.size())), 0);
    }
    SetPlanPen(range, kCapLayer, 1, 15, K);
    float x = step1.x[0], y = step1.y[0];
    if (step1.n > 1) {
        x = Toward70(step1.n, step1.x.data());
        y = Toward70(step1.n, step1.y.data());
    }
    Text(text, count, x, y, 2, 2);
}

bool DrawCap(const PlanRange& range, int32_t K)
{
    SetPlanPen(range, kCapLayer, 1, 14, K);
    const std::optional<CapPlacement> cap = OwnPlacement(K);
    if (!cap) return false;
    static StepOutline step1;
    DAISPOLY(K, 1, step1.n, step1.x.data(), step1.y.data());
    if (step1.n < 1) return false;
    const KfCapType& type = *cap->type;
    if (IsPlan()) {
        if (step1.n == 1)
            PH_CIRCLE(step1.x[0], step1.y[0], step1.x[1] / 2.0f);
        else
            PH_POLYLINE(step1.n + 1, step1.x.data(), step1.y.data());
    } else {
        DrawCapBodies(K, type, step1);
    }
    DrawCapPiles(K, type);
    if (IsPlan()) DrawCapText(range, K, cap->type_number, step1);
    return true;
}

// The pile symbol's line type: 1 when the drawing parameters ask for it, else 3.
int32_t SymbolLineType() { return LTR_KFRVSGT_PARA.pile_symbol == 1 ? 1 : 3; }

bool DrawPileSymbol(int32_t i)
{
    const KfPile& pile = *CPILE.pile(i);
    const PileOutline outline(pile.x, pile.y, pile.angle, pile.type, kPlanStyle);
    const float dx = 150.0f * std::cos(pile.angle), dy = 150.0f * std::sin(pile.angle);
    PH_LINE(pile.x - dx, pile.y - dy, pile.x + dx, pile.y + dy);
    PH_LINE(pile.x + dy, pile.y - dx, pile.x - dy, pile.y + dx);
    outline.DrawPlan();
    return true;
}

}  // namespace

void DRW_PILE(const int32_t& N)
{
    const PlanRange range = PlanRangeOf(N, PileCount(), kf::kMaxPiles);
    DrawEach(range, [&](int32_t i) { return DrawFreePile(range, i); });
}

void ERASE_PILE(const int32_t& N) { EraseBy(N, DRW_PILE); }

void DRW_DAIS(const int32_t& N)
{
    const PlanRange range = PlanRangeOf(N, PlacedCapCount(), kf::kMaxPlacedCaps);
    DrawEach(range, [&](int32_t K) { return DrawCap(range, K); });
}

void ERASE_DAIS(const int32_t& N) { EraseBy(N, DRW_DAIS); }

void DRAW_PILE(const int32_t& N)
{
    if (N < 0) return;
    SETLAYERPEN("桩");
    HostPen pen = current_pen();
    pen.ltype = SymbolLineType();
    set_host_pen(pen);
    DrawEach(PlanRangeOf(N, PileCount(), kf::kMaxPiles), DrawPileSymbol);
}
