// Design loads: a selected formula evaluated for one node or grid line from
// the characteristic loads of its source.  Each formula is read into its terms
// once; a node's loads are found through the sorted list, so that a whole
// project is evaluated without scanning the list per node, case and term, and
// the loads found for one node and source are kept until another node, source
// or list generation is asked for: the callers evaluate every formula of a
// node in turn.
#include <array>
#include <bit>
#include <cstdint>

#include "loads/com_coef.h"
#include "loads/line_loads.h"
#include "loads/node_loads.h"
#include "system/system.h"

namespace {

// The loads that a formula's load names stand for at one node or grid line.
template <class Vec>
struct CaseLoads {
    Vec dead_add;                               // code 101
    Vec live_add;                               // code 102, times the live factor
    std::array<Vec, kMaxLoadCase + 1> cases{};  // the source's cases 1 to 11, live times the live factor
};

template <class Element>
auto GetCaseLoads(const LoadList<Element>& list, int32_t number, int32_t source, float live_factor)
{
    using Vec = typename LoadList<Element>::Values;
    CaseLoads<Vec> c;
    // While the list is sorted, both scans see just the run of the number.
    const auto run = list.Sorted() ? list.RunOf(number) : std::span<const Element>{};
    for (const Element& e : list.Sorted() ? run : list.UpTo(number)) {
        if (e.Number() != number) continue;
        if (e.Code() == kCodeAdditionalDead) c.dead_add = e.values;
        if (e.Code() == kCodeAdditionalLive) c.live_add = Vec::Scaled(live_factor, e.values);
    }
    if (source == kSourceAdditional) return c;
    const auto part = list.Sorted() ? run : list.All();
    auto it = part.begin();
    const auto of_source = [&](const Element& e) { return e.Number() == number && LoadSource(e.Code()) == source; };
    while (it != part.end() && !of_source(*it)) ++it;
    for (; it != part.end() && of_source(*it); ++it) {
        const int32_t lcase = LoadCase(it->Code());
        if (lcase < 1 || lcase > kMaxLoadCase) continue;
        c.cases[static_cast<std::size_t>(lcase)] = lcase == kCaseLive ? Vec::Scaled(live_factor, it->values) : it->values;
    }
    return c;
}

// The vector a term's load name stands for.
template <class Vec>
Vec CaseLoad(const CaseLoads<Vec>& c, int32_t lcase, int32_t source)
{
    if (source == kSourceAdditional) return lcase == kCaseDead ? c.dead_add : lcase == kCaseLive ? c.live_add : Vec{};
    if (lcase == kCaseDead) return Vec::Sum(c.cases[kCaseDead], c.dead_add);
    if (lcase == kCaseLive) return Vec::Sum(c.cases[kCaseLive], c.live_add);
    return lcase >= 1 && lcase <= kMaxLoadCase ? c.cases[static_cast<std::size_t>(lcase)] : Vec{};
}

// The vector each load name stands for (by its case, 0 for a name outside
// the list), last found, with what it was found for.
template <class Vec>
struct KeptCaseLoads {
    uint64_t generation = 0;  // no list has generation 0
    int32_t number = 0;
    int32_t source = 0;
    float live_factor = 0.0f;
    std::array<Vec, kMaxLoadCase + 1> named{};
};

template <class Element>
const auto& CaseLoadsOf(const LoadList<Element>& list, int32_t number, int32_t source)
{
    using Vec = typename LoadList<Element>::Values;
    static KeptCaseLoads<Vec> kept;
    const float live_factor = theComCoef.Real(CComCoef::kLiveFactor);
    if (kept.generation != list.Generation() || kept.number != number || kept.source != source ||
        std::bit_cast<uint32_t>(kept.live_factor) != std::bit_cast<uint32_t>(live_factor)) {
        const CaseLoads<Vec> c = GetCaseLoads(list, number, source, live_factor);
        for (int32_t lcase = 0; lcase <= kMaxLoadCase; ++lcase)
            kept.named[static_cast<std::size_t>(lcase)] = CaseLoad(c, lcase, source);
        kept.generation = list.Generation();
        kept.number = number;
        kept.source = source;
        kept.live_factor = live_factor;
    }
    return kept.named;
}

template <class Element>
auto Evaluate(const ParsedFormula* f, const LoadList<Element>& list, int32_t number)
{
    using Vec = typename LoadList<Element>::Values;
    Vec result;
    if (f == nullptr || f->source == 0) return result;
    const auto& named = CaseLoadsOf(list, number, f->source);
    for (const FormulaTerm& t : f->terms)
        if (t.lcase >= 0 && t.lcase <= kMaxLoadCase) result.Add(Vec::Scaled(t.factor, named[static_cast<std::size_t>(t.lcase)]));
    return result;
}

// Whether selected formula i may be evaluated for NUMBER in LIST.
template <class Element>
bool Evaluable(const LoadList<Element>& list, int32_t number, int32_t i, int32_t selected)
{
    return i >= 1 && i <= selected && list.Count() > 0 && number >= list.At(0)->Number();
}

}  // namespace

const ParsedFormula* CNodeLoadData::Parsed(int32_t p) const
{
    if (p < 0 || p >= static_cast<int32_t>(formulas_.size())) return nullptr;
    parsed_.resize(formulas_.size());
    std::optional<ReadFormula>& entry = parsed_[static_cast<std::size_t>(p)];
    if (!entry) entry = ReadFormula{ParseFormula(formulas_[static_cast<std::size_t>(p)].text)};
    if (entry->parsed.bad_name && !entry->warned) {
        entry->warned = true;
        sys::message_box("公式中荷载名称不规范!请修正!", false);
    }
    return &entry->parsed;
}

void CNodeLoadData::RearmNameWarnings()
{
    for (std::optional<ReadFormula>& entry : parsed_)
        if (entry) entry->warned = false;
}

CLoadVec5 CNodeLoadData::CalcDesignLoad(int32_t p, int32_t node) const { return Evaluate(Parsed(p), loads_, node); }

CLoadVec3 CNodeLoadData::CalcDesignLineLoad(int32_t p, int32_t line, const CLineLoadData& lines) const
{
    return Evaluate(Parsed(p), lines.Loads(), line);
}

CLoadVec5 CNodeLoadData::DesignLoad(int32_t node, int32_t i) const
{
    return Evaluable(loads_, node, i, selected_count_) ? CalcDesignLoad(SelectedPosition(i), node) : CLoadVec5{};
}

CLoadVec3 CNodeLoadData::DesignLineLoad(int32_t line, int32_t i, const CLineLoadData& lines) const
{
    return Evaluable(lines.Loads(), line, i, selected_count_) ? CalcDesignLineLoad(SelectedPosition(i), line, lines)
                                                              : CLoadVec3{};
}
