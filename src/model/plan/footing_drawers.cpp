/*
 * Draws footings node by node: the footing record at a node leads to its type, and the type's
 * first step outline is fetched once for both views. Plan view draws that outline and the type's
 * name; the 3-D view piles up solids, carrying the top level of each step into the next. A second
 * drawer writes kind names through a field that starts blank for every node. Drawing callbacks
 * return false when nothing was drawn, which keeps a single element from being flushed.
 */
#include "model/plan/footing_drawers.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <string_view>

#include "host/ph.h"
#include "model/plan/column_drawers.h"
#include "model/plan/drawer_frame.h"
#include "model/topology/footing_outline.h"
#include "model/topology/plan_records.h"
#include "rt/text_field.h"
#include "shared/model_cdjkind.h"
#include "shared/model_cdjlayout.h"

namespace {

constexpr int32_t kOutlineLayer = 51;
constexpr int32_t kNameLayer = 52;
constexpr int32_t kKindLayer = 91;
constexpr int32_t kMaxSteps = 5;
constexpr std::size_t kTextField = 80;

// The angle of the footing names; the host's outline operation may set it.
float name_angle = 0.0f;

// The outline of one step as the topology routine fills it; only the first four points are used as
// corners here.
struct StepOutline {
    std::array<float, 5> x{}, y{};
    float xc = 0.0f, yc = 0.0f;
};

StepOutline Step(int32_t node, int32_t s)
{
    StepOutline o;
    float angle = 0.0f;
    int32_t flag = 0;
    JOINTTODJPOLY(node, o.x.data(), o.y.data(), o.xc, o.yc, angle, flag, s);
    return o;
}

// The solid from outline `bottom` at z1 to outline `top` at z2.
void Solid(const StepOutline& bottom, float z1, const StepOutline& top, float z2)
{
    // Corner k goes to slot k at z1 and to slot k + 4 at z2, the pairing DRAWTAI relies on.
    float x[8], y[8], z[8];
    for (int k = 0; k < 4; ++k) {
        x[k] = bottom.x[k];
        y[k] = bottom.y[k];
        z[k] = z1;
        x[k + 4] = top.x[k];
        y[k + 4] = top.y[k];
        z[k + 4] = z2;
    }
    DRAWTAI(x, y, z, 2);
}

// The type's name, or its number written in full when the name is blank.
std::string FootingName(int32_t k)
{
    char* field = CDJLAYOUT.type_name[k - 1];
    const int32_t n = PH_LENTRIM(field, model_limits::kNameLen);
    // The length is capped at the field's size, so the string never reads beyond the name field.
    if (n > 0) return std::string(field, static_cast<std::size_t>(std::min(n, model_limits::kNameLen)));
    return std::to_string(k);
}

void PlanFooting(const PlanRange& range, int32_t node, int32_t k, const StepOutline& base)
{
    const int32_t four = 4;
    // This call comes before the text because it may change name_angle, which PH_TEXT then uses.
    PH_FOOTOUTLINE(four, base.x.data(), base.y.data(), base.xc, base.yc, name_angle);
    // The modulo closes the outline: for j = 3 the line runs from corner 3 back to corner 0.
    for (int j = 0; j < 4; ++j) PH_LINE(base.x[j], base.y[j], base.x[(j + 1) % 4], base.y[(j + 1) % 4]);
    const std::string name = FootingName(k);
    SetPlanPen(range, kNameLayer, 1, 14, node);
    PH_TEXT(static_cast<int32_t>(name.size()), name.data(), static_cast<int>(name.size()), base.xc, base.yc,
            TextHeight(), TextWidth(), 1, 1, name_angle);
}

// Stepped kinds stack upright boxes; cone kinds put tapered parts on the
// box of step 1, from each outline to the next.
void FootingBody(int32_t node, const FootingType& t, const StepOutline& base)
{
    // A type with more than five steps is drawn with its first five only.
    const int32_t steps = std::min(t.nsteps, kMaxSteps);
    // The base level is scaled by 1000 while the step heights are added as they are: base -2 with
    // heights 300 and 200 gives levels -2000, -1700 and -1500.
    float z = t.base * 1000.0f;
    // True for kinds 2, 3, 6 and 7: 6 % 4 = 2 and 2 / 2 = 1, whereas 5 % 4 = 1 and 1 / 2 = 0.
    if ((t.kind % 4) / 2 == 1) {
        for (int32_t s = 1; s <= steps; ++s) {
            const StepOutline o = s == 1 ? base : Step(node, s);
            Solid(o, z, o, z + static_cast<float>(t.h[s - 1]));
            z += static_cast<float>(t.h[s - 1]);
        }
        return;
    }
    // Step 1 is a box whatever the step count, since the loop below starts at step 2.
    Solid(base, z, base, z + static_cast<float>(t.h[0]));
    z += static_cast<float>(t.h[0]);
    StepOutline below = base;
    for (int32_t s = 2; s <= steps; ++s) {
        const StepOutline above = Step(node, s);
        Solid(below, z, above, z + static_cast<float>(t.h[s - 1]));
        z += static_cast<float>(t.h[s - 1]);
        // This step's outline becomes the bottom of the next part, so neighbouring parts meet
        // without a gap.
        below = above;
    }
}

// The footing placed at the node, nothing for a link, no footing or a type
// outside the table.
bool DrawFooting(const PlanRange& range, int32_t node)
{
    const FootingAtNode* entry = FootingAt(node);
    if (entry == nullptr || entry->type <= 0) return false;
    const FootingType* t = FootingTypeAt(entry->type);
    if (t == nullptr) return false;
    SetPlanPen(range, kOutlineLayer, 1, 14, node);
    const StepOutline base = Step(node, 1);
    if (ViewMode() == kPlanView)
        PlanFooting(range, node, entry->type, base);
    else if (ViewMode() == k3dView)
        FootingBody(node, *t, base);
    // The footing counts as drawn in any view mode, so a single one is flushed even if neither
    // branch ran.
    return true;
}

std::string_view KindName(int32_t code)
{
    switch (code) {
    case 0: return "锥形现浇";
    case 1: return "锥形预制";
    case 2: return "阶形现浇";
    case 3: return "阶形预制";
    case 4: return "锥形短柱";
    case 5: return "锥形高杯";
    case 6: return "阶形短柱";
    case 7: return "阶形高杯";
    case 100: return "桩基承台";
    default: return {};
    }
}

int32_t KindAt(int32_t node)
{
    // A node outside the table gives -1, a code without a name.
    return node >= 1 && node <= model_limits::kNodes ? CDJKIND.kind[node - 1] : -1;
}

}  // namespace

void DRW_DJ(const int32_t& N)
{
    // All footings run to NodeCount(), but a single node is accepted up to the table size kNodes.
    const PlanRange range = PlanRangeOf(N, NodeCount(), model_limits::kNodes);
    DrawEach(range, [&](int32_t i) { return DrawFooting(range, i); });
}

void ERASE_DJ(const int32_t& N) { EraseBy(N, DRW_DJ); }

void DRW_DJKIND(const int32_t& N)
{
    PH_KINDTEXTBEGIN(0);
    const PlanRange range = PlanRangeOf(N, NodeCount(), model_limits::kNodes);
    DrawEach(range, [&](int32_t i) {
        if (NodeColumn(i) <= 0) return false;
        // A fresh field each node: a kind without a name shows nothing.
        std::array<char, kTextField> text;
        text.fill(' ');
        int32_t nch = 0;
        DJKINDCHAR(KindAt(i), text.data(), static_cast<int>(text.size()), nch);
        SetPlanPen(range, kKindLayer, 1, 15, i);
        // The blank field trims to length 0 for an unnamed kind, so the node is skipped without a
        // flush.
        if (nch <= 0) return false;
        const PlanPoint p = NodeXY(i);
        PH_HZTEXT(nch, text.data(), static_cast<int>(text.size()), p.x, p.y, TextHeight(), TextWidth(), 1,
                  3, 0.0f);
        return true;
    });
}

void DJKINDCHAR(const int32_t& CODE, char* NAME, int NAME_LEN, int32_t& NCH)
{
    const std::size_t len = NAME_LEN > 0 ? static_cast<std::size_t>(NAME_LEN) : 0;
    const std::string_view name = KindName(CODE);
    if (!name.empty()) rt::set_field(NAME, len, name);
    // The length is measured on NAME itself, so for an unknown code it reports the text the caller
    // already had there.
    NCH = static_cast<int32_t>(rt::trim_trailing(std::string_view(NAME, len)).size());
}
