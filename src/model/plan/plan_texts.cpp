#include "model/plan/plan_texts.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "host/kf_records.h"
#include "host/ph.h"
#include "model/caps/forcallc_caps.h"
#include "model/plan/drawer_frame.h"
#include "model/registry/forcallc_net.h"
#include "model/sections/tj_names.h"
#include "model/topology/arc_data.h"
#include "model/topology/plan_records.h"
#include "rt/edit_descriptors.h"
#include "rt/text_field.h"
#include "shared/cdrawstate.h"
#include "shared/model_cjan.h"
#include "shared/model_ctjkindnet.h"

namespace {

constexpr int kValueField = 80;
constexpr int kKindField = 20;
constexpr float kPi = 3.141593f;
constexpr float kTwoPi = 6.283185f;

// Value WHICH of the node's values in its edit form.
std::string ValueText(int32_t which, const DjPara& v)
{
    switch (which) {
    case 1:
        return rt::format_I(v.kind, 5);
    case 7:
        return rt::format_F(1.0f / v.v[5], 5, 2);
    case 8:
        return rt::format_F(v.v1, 12, 2);
    case 9:
        return rt::format_F(v.v[6], 12, 3);
    default:
        return rt::format_F(v.v[which - 2], 5, 2);
    }
}

bool NoTextAt(int32_t node) { return CXY_RV_FDT.no_text[static_cast<std::size_t>(node - 1)] == 1; }

// Where the kind name of a record from I to J stands and its angle
// (degrees): the middle of a straight record along it, the middle of an arc
// about C across its radius.
void KindPlace(PlanPoint i, PlanPoint j, int32_t centre, float& x, float& y, float& angle)
{
    if (centre == 0) {
        x = (i.x + j.x) / 2.0f;
        y = (i.y + j.y) / 2.0f;
        angle = std::atan2(j.y - i.y, j.x - i.x) * 180.0f / kPi;
        return;
    }
    const PlanPoint c = NodeXY(centre);
    const float t1 = std::atan2(i.y - c.y, i.x - c.x);
    float t2 = std::atan2(j.y - c.y, j.x - c.x);
    if (t2 < t1) t2 += kTwoPi;
    const float r = std::hypot(i.x - c.x, i.y - c.y);
    float tm = (t1 + t2) / 2.0f;
    if (tm >= kTwoPi) tm -= kTwoPi;
    const float s = tm >= 0.0f && tm < kPi ? 1.0f : -1.0f;
    x = c.x + r * std::cos(tm);
    y = c.y + r * std::sin(tm);
    angle = tm * 180.0f / kPi - 90.0f * s;
}

}  // namespace

void DRW_CS(const int32_t& WHICH, const int32_t& N)
{
    if (WHICH < 1 || WHICH > 9) return;
    const PlanRange range = PlanRangeOf(N, NodeCount());
    DrawEach(range, [&](int32_t n) {
        if (NoTextAt(n)) return false;
        DjPara v{};
        GETDJCS(n, v);
        std::array<char, kValueField> text{};
        rt::set_field(text.data(), text.size(), ValueText(WHICH, v));
        PH_SQUEEZE(text.data(), kValueField);
        const int32_t length = PH_LENTRIM(text.data(), kValueField);
        SetPlanPen(range, 100, 1, 15, n);
        const PlanPoint at = NodeXY(n);
        const int32_t h = 1, vert = 3;
        PH_TEXT(length, text.data(), kValueField, at.x, at.y, TextHeight(), TextWidth(), h, vert, 0.0f);
        return true;
    });
}

void DRW_TJKIND(const int32_t& N)
{
    PH_KINDTEXTBEGIN(0);
    const PlanRange range = PlanRangeOf(N, CheckedCount(CJAN.nrecords, model_limits::kNetRecords));
    DrawEach(range, [&](int32_t l) {
        int32_t rec[3] = {};
        GETNETDATA(l, rec);
        // The name of a kind outside 1..7 is left as the field holds it: a
        // blank field, so that no earlier record's name is written here.
        std::array<char, kKindField> text;
        text.fill(' ');
        int32_t nch = 0;
        TJKINDCHAR(CTJKINDNET.kind[static_cast<std::size_t>(l - 1)], text.data(), kKindField, nch);
        float x = 0.0f, y = 0.0f, angle = 0.0f;
        KindPlace(NodeXY(rec[0]), NodeXY(rec[1]), ArcCentre(rec[2]), x, y, angle);
        SetPlanPen(range, 92, 1, 15, l);
        const int32_t count = std::clamp(nch, 0, kKindField);
        const int32_t h = 2, v = 3;
        PH_HZTEXT(count, text.data(), count, x, y, TextHeight(), TextWidth(), h, v, angle);
    });
}
