// The choice of the formulas that the present loads can fill.
#include <algorithm>
#include <array>

#include "loads/line_loads.h"
#include "loads/node_loads.h"

namespace {

// The kinds of the formulas that are chosen when the loads of every kind are
// present; 附加 formulas aside, every other set of kinds is left out.
constexpr std::array<unsigned, 10> kChosenKinds{
    kKindDead | kKindLive,
    kKindDead | kKindWind,
    kKindDead | kKindCrane,
    kKindDead | kKindLive | kKindWind,
    kKindDead | kKindLive | kKindCrane,
    kKindDead | kKindLive | kKindSeismic,
    kKindDead | kKindLive | kKindWind | kKindCrane,
    kKindDead | kKindLive | kKindWind | kKindSeismic,
    kKindDead | kKindLive | kKindCrane | kKindSeismic,
    kKindDead | kKindLive | kKindWind | kKindCrane | kKindSeismic,
};

// The kinds whose loads a source has among the codes present: for source 1
// the additional loads; for any other, dead, live, wind, seismic and crane
// loads by the cases 1, 2, 3, 5 and 8.
unsigned GetSourceCaseFlags(const std::vector<int32_t>& codes, int32_t source)
{
    unsigned flags = 0;
    for (const int32_t code : codes) {
        if (LoadSource(code) != source) continue;
        if (source == kSourceAdditional) return kKindAdditional;
        switch (LoadCase(code)) {
        case 1: flags |= kKindDead; break;
        case 2: flags |= kKindLive; break;
        case 3: flags |= kKindWind; break;
        case 5: flags |= kKindSeismic; break;
        case 8: flags |= kKindCrane; break;
        default: break;
        }
    }
    return flags;
}

// Whether some node load comes from an analysis program or the masonry (a
// source other than the additional loads).
bool GetSourcesPresent(const LoadList<CNodeLoad>& loads)
{
    constexpr std::array<int32_t, 6> kSources{2, 3, 4, 5, 6, 8};
    return std::any_of(loads.All().begin(), loads.All().end(), [&](const CNodeLoad& e) {
        return std::find(kSources.begin(), kSources.end(), LoadSource(e.code)) != kSources.end();
    });
}

bool Chosen(unsigned kinds, unsigned flags)
{
    if ((kinds & flags) != kinds) return false;
    return kinds == kKindAdditional || std::find(kChosenKinds.begin(), kChosenKinds.end(), kinds) != kChosenKinds.end();
}

}  // namespace

void CNodeLoadData::ChooseFormulas(const CLineLoadData& lines)
{
    codes_present_.clear();
    for (const CNodeLoad& e : loads_.All()) codes_present_.push_back(e.code);
    for (const CLineLoad& e : lines.Loads().All()) codes_present_.push_back(e.key.code);
    std::sort(codes_present_.begin(), codes_present_.end());
    codes_present_.erase(std::unique(codes_present_.begin(), codes_present_.end()), codes_present_.end());

    const bool other_sources = GetSourcesPresent(loads_);
    selected_count_ = 0;
    for (std::size_t p = 0; p < formulas_.size(); ++p) {
        CComFormula& f = formulas_[p];
        const unsigned kinds = GetFormulaKinds(f.text);
        f.selected = kinds != 0 && Chosen(kinds, GetSourceCaseFlags(codes_present_, FormulaSource(f.text))) ? 1 : 0;
        if (f.selected == 0) continue;
        if (kinds == kKindAdditional && !other_sources) f.star = 1;
        // The selected list holds kMaxSelected entries; formulas beyond them
        // keep their flag but are not listed.
        if (selected_count_ < kMaxSelected) selected_[static_cast<std::size_t>(selected_count_++)] = static_cast<int32_t>(p);
    }
}

int32_t CNodeLoadData::SelectedPosition(int32_t i) const
{
    return i >= 1 && i <= selected_count_ ? selected_[static_cast<std::size_t>(i - 1)] : 0;
}

const CComFormula* CNodeLoadData::Selected(int32_t i) const
{
    if (i < 1 || i > selected_count_) return nullptr;
    const int32_t p = SelectedPosition(i);
    return p >= 0 && p < static_cast<int32_t>(formulas_.size()) ? &formulas_[static_cast<std::size_t>(p)] : nullptr;
}

std::vector<int32_t> CNodeLoadData::StarredSelected() const
{
    std::vector<int32_t> list;
    for (int32_t i = 1; i <= selected_count_; ++i) {
        const CComFormula* f = Selected(i);
        if (f != nullptr && f->selected != 0 && f->star == 1) list.push_back(i);
    }
    return list;
}
