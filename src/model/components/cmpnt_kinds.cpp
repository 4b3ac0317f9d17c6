// What the kinds add to the common outline: axis offsets and widths, labels,
// and the slab band's plan drawing.
#include "model/components/cmpnt_kinds.h"

#include <array>
#include <cstdio>
#include <string_view>

#include "model/registry/hz_cmpnt.h"
#include "model/sections/sec_lib.h"
#include "model/sections/tj_names.h"
#include "model/topology/walls_on_net.h"
#include "shared/cdrawstate.h"
#include "shared/model_limits.h"

namespace {

// Drawing switches of the labels.
constexpr int kSwitchFBeamLabel = 18;
constexpr int kSwitchTjLabel = 22;
constexpr int kSwitchLBeamLabel = 23;
constexpr int kSwitchQBeamLabel = 24;

using NameLookup = void (*)(const int32_t&, char*, int);

// The name of a section, trimmed of blanks on both sides; when nothing is
// left, FALLBACK filled with the section id.  Empty when the label's switch
// is off.
std::string Label(int sw, NameLookup lookup, int32_t section, const char* fallback)
{
    if (CDRAWSTATE.LS.get(sw) != 1) return {};
    std::array<char, model_limits::kNameLen> name{};
    lookup(section, name.data(), static_cast<int>(name.size()));
    std::string_view text(name.data(), name.size());
    text = text.substr(0, text.find('\0'));
    const std::size_t first = text.find_first_not_of(' ');
    if (first != std::string_view::npos) {
        text = text.substr(first, text.find_last_not_of(' ') - first + 1);
        return std::string(text);
    }
    std::array<char, 32> made{};
    std::snprintf(made.data(), made.size(), fallback, section);
    return made.data();
}

}  // namespace

float CHzCmpntTj::AxisOffset(const HzEntity& rec, int32_t section) const
{
    const std::array<int32_t, 5> ent{section, rec.node1, rec.node2, rec.line, rec.ecc};
    float ec = 0.0f;
    GETTJECPARALLELWALL(ent.data(), ec, 1);
    return ec;
}

std::string CHzCmpntTj::LabelText(int32_t section) const
{
    return Label(kSwitchTjLabel, GETTJNAME, section, "TJ-%d");
}

float CHzCmpntFBeam::AxisOffset(const HzEntity& rec, int32_t section) const
{
    const float ecc = static_cast<float>(rec.ecc);
    return PartFlag() == 0 ? ecc - static_cast<float>(theHzSecLib.FBeams().Get(section).rib_offset) : ecc;
}

float CHzCmpntFBeam::SectionWidth(int32_t section) const
{
    return PartFlag() == 1 ? static_cast<float>(theHzSecLib.FBeams().Get(section).w)
                           : CHzCmpntBase::SectionWidth(section);
}

std::string CHzCmpntFBeam::LabelText(int32_t section) const
{
    return PartFlag() == 0 ? Label(kSwitchFBeamLabel, GETFBEAMNAME, section, "DL-%d") : std::string{};
}

std::string CHzCmpntLBeam::LabelText(int32_t section) const
{
    return Label(kSwitchLBeamLabel, GETLBEAMNAME, section, "LL-%d");
}

std::string CHzCmpntQBeam::LabelText(int32_t section) const
{
    return Label(kSwitchQBeamLabel, GETQBEAMNAME, section, "QL-%d");
}

// Ring beams sharing the place: the label goes above when this beam lies at
// or below the other, below otherwise; the last of them decides.
void CHzCmpntQBeam::LabelAlign(int32_t& h, int32_t& v) const
{
    h = 1;
    v = 1;
    const HzEntity& rec = Entity();
    const float level = theHzSecLib.QBeams().Get(ResolvedSection(rec.section)).level;
    for (int32_t n = 1; n <= KindCount(); ++n) {
        if (n == Number()) continue;
        const HzEntity* other = theHzCmpnts.GetEntity(kKindQBeam, n);
        if (other == nullptr || !other->SamePlace(rec.node1, rec.node2, rec.line)) continue;
        h = level <= theHzSecLib.QBeams().Get(ResolvedSection(other->section)).level ? 3 : 1;
    }
}

void CHzCmpntSlabBand::Draw() const
{
    if (!HasSection()) return;
    CmpntOutline out;
    if (CalcOutline(Extends(), out)) DrawPlan(out);
}
