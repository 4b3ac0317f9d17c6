/*
 * Stores component records in one vector per kind, where a component's number is simply its index
 * plus one. A record may borrow another's section through a negative number, so insertions and
 * removals inside a block go through InsertNumber and RemoveNumber, which rewrite those references
 * within the kind; appending at the end shifts nothing. AddEntity finds its target by place, while
 * AddQBeamOrdered also keeps a sort order. Whole-list positions are worked out from the block
 * sizes on demand and not stored. Block indexes without a check, so the kind has to be validated
 * before it is called.
 */
#include "model/registry/hz_cmpnt.h"

#include <algorithm>

#include "model/sections/sec_lib.h"

namespace {

// Ring beams on one node pair and grid line whose levels are compared.
constexpr std::size_t kMaxSamePlaceQBeams = 10;
// Section ids from here on are polygon strip-footing sections.
constexpr int32_t kFirstPolySection = 10001;

int32_t ToNumber(std::size_t index) { return static_cast<int32_t>(index) + 1; }

}  // namespace

// The first record with the same nodes and line is the target; a nonzero section overwrites it or
// appends a new record, and zero removes it. After a removal, number still holds the number the
// component had, while count is already one lower.
void CHzCmpnt::AddEntity(int32_t kind, int32_t node1, int32_t node2, int32_t line, int32_t ecc,
                         int32_t section, int32_t& number, int32_t& count)
{
    number = 0;
    count = KindCount(kind);
    if (!IsCmpntKind(kind)) return;
    auto& block = Block(kind);
    const HzEntity rec{section, node1, node2, line, ecc};
    const auto match = std::find_if(block.begin(), block.end(),
                                    [&](const HzEntity& e) { return e.SamePlace(node1, node2, line); });
    if (match != block.end()) {
        number = ToNumber(static_cast<std::size_t>(match - block.begin()));
        if (section != 0)
            *match = rec;
        else
            RemoveNumber(kind, number);
    } else if (section != 0) {
        block.push_back(rec);
        number = KindCount(kind);
    }
    count = KindCount(kind);
}

// Relies on the block being sorted by grid line and then by the position of node1 on that line. An
// exact duplicate changes nothing and gives 0; a removal gives the number the beam had.
int32_t CHzCmpnt::AddQBeamOrdered(const HzEntity& rec, const NodePosition& position, const CHzSecLib& lib)
{
    auto& block = Block(kKindQBeam);
    if (std::find(block.begin(), block.end(), rec) != block.end()) return 0;
    const int32_t g = rec.line;
    const int32_t pos = position(rec.node1, g);
    std::size_t i = 0;
    // Stops at the first beam that does not sort before the new one, which is where a new place
    // must go to keep the order.
    while (i < block.size() && (block[i].line < g || (block[i].line == g && position(block[i].node1, g) < pos)))
        ++i;
    if (i == block.size()) {
        if (rec.section == 0) return 0;
        block.push_back(rec);
        return KindCount(kKindQBeam);
    }
    if (block[i].line != g || position(block[i].node1, g) != pos) {
        if (rec.section == 0) return 0;
        InsertNumber(kKindQBeam, ToNumber(i), rec);
        return ToNumber(i);
    }
    if (rec.section == 0) {
        RemoveNumber(kKindQBeam, ToNumber(i));
        return ToNumber(i);
    }
    // Beams at this place whose level range takes the new one are replaced;
    // otherwise the new one goes after the last beam on the same node pair.
    const float level = lib.QBeams().Get(rec.section).level * 1000.0f;
    std::size_t after = i;
    std::size_t gathered = 0;
    for (std::size_t j = i; j < block.size() && gathered < kMaxSamePlaceQBeams; ++j) {
        // If the beam at i already has a different node pair, the loop ends at once and the new
        // beam goes in front of it.
        if (!block[j].SamePlace(rec.node1, rec.node2, g)) break;
        ++gathered;
        after = j + 1;
        const QBeamSec row = lib.QBeams().Get(ResolvedSection(kKindQBeam, block[j].section));
        const float top = row.level * 1000.0f;
        // Levels are in metres and heights in millimetres, hence the factor 1000. A beam with
        // level 3.0 and height 400 covers 2600 to 3000, so a new one at 2.8 replaces it and one at
        // 3.2 does not.
        if (top - static_cast<float>(row.height) <= level && level <= top) {
            block[j] = rec;
            return ToNumber(j);
        }
    }
    InsertNumber(kKindQBeam, ToNumber(after), rec);
    return ToNumber(after);
}

// The result points into the vector, so a later insertion or removal in the kind can leave it
// dangling.
const HzEntity* CHzCmpnt::GetEntity(int32_t kind, int32_t number) const
{
    if (!IsCmpntKind(kind) || number < 1 || number > KindCount(kind)) return nullptr;
    return &Block(kind)[static_cast<std::size_t>(number - 1)];
}

const HzEntity* CHzCmpnt::EntityAt(int32_t position) const
{
    for (int32_t kind = 1; kind <= kCmpntKinds; ++kind) {
        const KindBlock r = KindRange(kind);
        // An empty kind has first equal to end, so no position matches it and the search moves on.
        if (position >= r.first && position < r.end) return GetEntity(kind, position - r.first + 1);
    }
    return nullptr;
}

int32_t CHzCmpnt::FindNumber(int32_t kind, int32_t node1, int32_t node2, int32_t line) const
{
    if (!IsCmpntKind(kind)) return 0;
    const auto& block = Block(kind);
    for (std::size_t k = 0; k < block.size(); ++k)
        if (block[k].SamePlace(node1, node2, line)) return ToNumber(k);
    return 0;
}

int32_t CHzCmpnt::CountSameQBeam(int32_t node1, int32_t node2, int32_t line) const
{
    const auto& block = Block(kKindQBeam);
    return static_cast<int32_t>(std::count_if(block.begin(), block.end(),
                                              [&](const HzEntity& e) { return e.SamePlace(node1, node2, line); }));
}

int32_t CHzCmpnt::KindCount(int32_t kind) const
{
    return IsCmpntKind(kind) ? static_cast<int32_t>(Block(kind).size()) : 0;
}

// Sums the counts of the kinds before it: with counts 3, 0 and 2, kind 3 gets first 3, end 5 and
// count 2.
KindBlock CHzCmpnt::KindRange(int32_t kind) const
{
    if (!IsCmpntKind(kind)) return {0, 0, 0};
    int32_t first = 0;
    for (int32_t k = 1; k < kind; ++k) first += KindCount(k);
    return {first, first + KindCount(kind), KindCount(kind)};
}

int32_t CHzCmpnt::DeleteBySection(int32_t kind, int32_t section)
{
    if (!IsCmpntKind(kind)) return 0;
    const auto& block = Block(kind);
    std::vector<int32_t> numbers;
    for (std::size_t k = 0; k < block.size(); ++k)
        if (block[k].section == section) numbers.push_back(ToNumber(k));
    if (section < kFirstPolySection) {
        // A copy of the direct users, so the loop below follows references one level and does not
        // chase those it adds itself.
        const std::vector<int32_t> direct = numbers;
        for (std::size_t k = 0; k < block.size(); ++k)
            if (std::find(direct.begin(), direct.end(), RefNumber(block[k].section)) != direct.end())
                numbers.push_back(ToNumber(k));
    }
    // Highest number first, because each removal moves later components down: with 2 and 4 to
    // delete, taking 2 first would turn 4 into 3. A repeated number would delete a different
    // component the second time.
    std::sort(numbers.begin(), numbers.end(), std::greater<>());
    numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
    for (const int32_t n : numbers) RemoveNumber(kind, n);
    return static_cast<int32_t>(numbers.size());
}

int32_t CHzCmpnt::DeleteKind(int32_t kind)
{
    // References stay within a kind, so emptying the whole block leaves none to adjust.
    if (IsCmpntKind(kind)) Block(kind).clear();
    return KindCount(kind);
}

void CHzCmpnt::RemoveAll()
{
    for (auto& block : blocks_) block.clear();
}

void CHzCmpnt::RemoveNumber(int32_t kind, int32_t number)
{
    auto& block = Block(kind);
    const int32_t gone = block[static_cast<std::size_t>(number - 1)].section;
    block.erase(block.begin() + (number - 1));
    // A component that refers to itself has no section to pass on, so its followers get 0.
    const int32_t inherited = gone == -number ? 0 : gone;
    // Must come before the renumbering, which turns -(number + 1) into -number and would make it
    // look like a reference to the removed component. Removing 2 with section 7 first turns -2
    // into 7, then -3 into -2.
    for (auto& e : block)
        if (e.section == -number) e.section = inherited;
    RenumberRefs(kind, Change::kRemoved, number);
}

void CHzCmpnt::InsertNumber(int32_t kind, int32_t number, const HzEntity& rec)
{
    // Done before the insertion, so rec's own section is stored exactly as passed.
    RenumberRefs(kind, Change::kInserted, number);
    auto& block = Block(kind);
    block.insert(block.begin() + (number - 1), rec);
}

void CHzCmpnt::RenumberRefs(int32_t kind, Change change, int32_t at)
{
    for (auto& e : Block(kind)) {
        const int32_t m = RefNumber(e.section);
        if (m == 0) continue;
        // The INT32_MAX test keeps m + 1 from overflowing.
        if (change == Change::kInserted && m >= at && m < INT32_MAX) e.section = -(m + 1);
        if (change == Change::kRemoved && m > at) e.section = -(m - 1);
    }
}

// A target that is itself a reference comes back as its negative id, and a missing target gives 0.
int32_t CHzCmpnt::ResolvedSection(int32_t kind, int32_t section) const
{
    if (section >= 0) return section;
    const HzEntity* target = GetEntity(kind, RefNumber(section));
    return target != nullptr ? target->section : 0;
}
