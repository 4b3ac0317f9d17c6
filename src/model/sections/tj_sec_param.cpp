/*
 * Keeps a parametric strip-footing section as its input fields plus two things derived from them:
 * the shape values wa_ and the step profile. Recompute rebuilds both after the fields change, wa_
 * first, since the profile is read off an outline made from it. The outline getters work from wa_,
 * while the total height combines fields and profile.
 */
#include "model/sections/tj_sec_param.h"

#include <numeric>

#include "model/sections/tj_brick_section.h"
#include "model/sections/tj_rc_section.h"
#include "model/sections/tj_rubble_section.h"
#include "model/sections/tj_section_data.h"

namespace {

float Real(int32_t v) { return static_cast<float>(v); }

bool HasBrickPart(int32_t type) { return type == 1 || type == 2 || type == 3 || type == 6; }
bool HasRubblePart(int32_t type) { return type == 5 || type == 7; }

// The vertex where the top of outline O begins, from 1.
int32_t TopStart(const TjOutline& o)
{
    // Climbs while the outline does not fall by more than 0.5, then goes back along the level top
    // to its first point. Heights 0, 120, 120, 120, 120, 0 lead up to point 5 and back to 2.
    int32_t a = 2;
    while (a < o.n && o.Y(a + 1) >= o.Y(a) - 0.5f) ++a;
    while (a > 1 && o.Y(a - 1) >= o.Y(a) - 0.5f) --a;
    return a;
}

}  // namespace

CTjSecParam::CTjSecParam(const TjSecFields& fields) : f_(fields) { Recompute(); }

void CTjSecParam::CopyFrom(const CTjSecParam& source)
{
    f_ = source.f_;
    spare_ = source.spare_;
    flag_ = source.flag_;
    Recompute();
}

// The spare values are copied by CopyFrom but do not count here; wa_ and the profile are left out
// as derived data.
bool CTjSecParam::IsEqual(const CTjSecParam& other) const { return f_ == other.f_ && flag_ == other.flag_; }

void CTjSecParam::Recompute()
{
    // Must run before CalcProfile, which takes the kind and the dimensions from wa_.
    UpdateParams();
    CalcProfile();
}

void CTjSecParam::UpdateParams()
{
    const int32_t t = f_.type;
    wa_(1) = Real(f_.bwall);
    wa_(2) = Real(f_.b);
    wa_(3) = f_.level;
    wa_(4) = Real(t);
    // For type 6 the value thus stays below the 199.9 from which BrickOutline raises and insets
    // its staircases, so they start at level 0: h = 240 gives 150, h = 180 stays 180.
    wa_(5) = (t == 6 && f_.h >= 200) ? 150.0f : Real(f_.h);
    // Slots 6 to 11 change meaning with the type, as do the fields that feed them, so a change
    // here must match what the outline functions read for that kind.
    if (t <= 2) {
        wa_(6) = Real(f_.b1_or_wlb);
        // Used as a divisor for the staircase inset: 1500 becomes 1.5, and a height of 300 then
        // insets the feet by 200.
        wa_(7) = Real(f_.zj_or_btop4) * 0.001f;
    } else if (t == 3 || t == 4 || t == 7) {
        wa_(6) = Real(f_.zj_or_btop4);
        wa_(7) = Real(f_.gj);
    } else if (t == 5) {
        wa_(6) = Real(f_.b1_or_wlb);
        wa_(7) = Real(f_.h1_or_wlh);
    } else if (t == 6) {
        wa_(6) = Real(f_.b1_or_wlb);
        wa_(7) = Real(f_.zj_or_btop4);
    }
    if (t == 3) wa_(8) = Real(f_.b1_or_wlb);
    if (t == 4 || t == 7) wa_(8) = Real(f_.h1_or_wlh);
    if (t == 5) wa_(8) = Real(f_.zj_or_btop4);
    if (t == 4 || t == 7) {
        wa_(9) = Real(f_.wlzj_or_hall);
        wa_(10) = Real(f_.wlgj_or_btop6);
        wa_(11) = Real(f_.b1_or_wlb);
    }
    wa_(12) = Real(f_.ec);
    wa_(13) = Real(f_.hendl);
    wa_(14) = Real(f_.hendr);
    wa_(15) = Real(flag_);
}

// The brick outline is stepped with the section's own brick code, so that
// the profile does not depend on which section was last prepared for its
// drawing.
void CTjSecParam::CalcProfile()
{
    TjOutline o;
    // The brick branch passes wa_ itself, not a copy: for kind 3 BrickOutline stores half the
    // brick's bottom width in slot 16, which ConcreteOutline needs later.
    const int32_t type = wa_.Kind();
    if (HasBrickPart(type))
        o = BrickOutline(wa_, SectionBrickCode(wa_));
    else if (HasRubblePart(type))
        o = RubbleOutline(wa_);
    else
        return;
    profile_ = {};
    if (o.n < 2) return;
    const int32_t a = TopStart(o);
    for (int32_t k = 1; k < o.n; ++k) {
        const float dy = o.Y(k + 1) - o.Y(k);
        const float dx = o.X(k + 1) - o.X(k);
        // The edge after the top's first one still counts as left. With the top at points 2 to 5,
        // edges 1 to 3 are left, so the wall width between the faces lands in left_widths.
        const bool left = k <= a + 1;
        if (dy != 0.0f) (left ? profile_.left_rises : profile_.right_drops).push_back(left ? dy : -dy);
        if (dx != 0.0f) (left ? profile_.left_widths : profile_.right_widths).push_back(dx);
    }
}

float CTjSecParam::GetTotalHeight() const
{
    // Types 5 and 6 have outlines that start at level 0, so the rises are already the full height.
    // For type 3 the brick stands on the slab: h = 250 with rises of 120 and 60 gives 430.
    const float rises = std::accumulate(profile_.left_rises.begin(), profile_.left_rises.end(), 0.0f);
    switch (f_.type) {
    case 4:
        return Real(std::max(f_.h, f_.h1_or_wlh));
    case 5:
    case 6:
        return rises;
    default:
        return Real(f_.h) + rises;
    }
}

void CTjSecParam::GetBrickOutline(int32_t /*flag*/, TjOutline& out) const
{
    // A copy is stepped because BrickOutline may write slot 16 and this method is const.
    ShapeValues wa = wa_;
    out = BrickOutline(wa, SectionBrickCode(wa));
}

void CTjSecParam::GetRubbleOutline(TjOutline& out) const
{
    out = HasRubblePart(wa_.Kind()) ? RubbleOutline(wa_) : TjOutline{};
}

void CTjSecParam::GetConcreteOutline(int32_t /*flag*/, TjOutline& out) const
{
    const int32_t type = wa_.Kind();
    const bool concrete = type == 3 || type == 4 || type == 7 || type == 8;
    out = concrete ? ConcreteOutline(wa_) : TjOutline{};
}

void CTjSecParam::SetField(int32_t TjSecFields::*field, int32_t value)
{
    // The pointer type admits only the int32_t fields, so the level cannot be set this way. Each
    // call rebuilds wa_ and goes through CalcProfile again.
    f_.*field = value;
    Recompute();
}

void CTjSecParam::SetFlag(int32_t value)
{
    flag_ = value;
    wa_(15) = Real(flag_);
}
