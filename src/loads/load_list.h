// LoadList: the list of a load store, elements keyed by a number (node or grid
// line) and a load code.  Elements keep the order in which they were appended
// until the list is sorted by number, then code; deleting keeps the order of
// the others.  A key is found through a hash index of first positions, and
// the run of a number by binary search while the list is in sorted order
// (which it tracks: appending in key order, as a sorted model file does,
// keeps it sorted), so that filling and querying a large project stays fast.
#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <unordered_map>
#include <utility>
#include <vector>

#include "loads/load_code.h"

template <class Element>
class LoadList {
public:
    int32_t Count() const { return static_cast<int32_t>(list_.size()); }
    bool Sorted() const { return sorted_; }
    std::span<const Element> All() const { return list_; }

    // Element at 0-based position pos, nullptr outside the list.
    const Element* At(int32_t pos) const
    {
        return pos >= 0 && pos < Count() ? &list_[static_cast<std::size_t>(pos)] : nullptr;
    }
    Element& Mutable(int32_t pos)
    {
        Changed();
        return list_[static_cast<std::size_t>(pos)];
    }

    // A number that changes with every change of the list and that no other
    // list shares: what was worked out from the list may be kept while it
    // stays the same.
    uint64_t Generation() const { return generation_; }

    // Position of the first element of (number, code), -1 when there is none.
    int32_t Find(int32_t number, int32_t code) const
    {
        if (!indexed_) Reindex();
        const auto it = first_.find(Key(number, code));
        return it != first_.end() ? it->second : -1;
    }

    using Values = decltype(Element::values);

    // Values of the first element of (number, code), zeros when there is none.
    Values ValuesOf(int32_t number, int32_t code) const
    {
        const int32_t pos = Find(number, code);
        return pos >= 0 ? list_[static_cast<std::size_t>(pos)].values : Values{};
    }

    // Values of the first element of NUMBER whose code has that source and
    // that case, zeros when there is none.  Only source x 100 + case can split
    // into them.
    Values BySource(int32_t number, int32_t source, int32_t lcase) const
    {
        const int32_t code = LoadCode(source, lcase);
        return CodeIs(code, source, lcase) ? ValuesOf(number, code) : Values{};
    }

    // Codes of NUMBER's elements in list order.
    std::vector<int32_t> CodesOf(int32_t number) const
    {
        std::vector<int32_t> codes;
        for (const Element& e : list_)
            if (e.Number() == number) codes.push_back(e.Code());
        return codes;
    }

    void Append(const Element& e)
    {
        if (!list_.empty() && ByKey(e, list_.back())) sorted_ = false;
        list_.push_back(e);
        Changed();
        if (indexed_) first_.try_emplace(Key(e.Number(), e.Code()), Count() - 1);
    }

    void Erase(int32_t pos)
    {
        list_.erase(list_.begin() + pos);
        indexed_ = false;
        Changed();
    }

    // Deletes the first element of (number, code), if any.
    void EraseFirst(int32_t number, int32_t code)
    {
        const int32_t pos = Find(number, code);
        if (pos >= 0) Erase(pos);
    }

    template <class Pred>
    void EraseIf(Pred pred)
    {
        std::erase_if(list_, pred);
        indexed_ = false;
        Changed();
    }

    void Clear()
    {
        list_.clear();
        first_.clear();
        Changed();
        indexed_ = true;
        sorted_ = true;
    }

    // Ascending by number, then code.
    void Sort()
    {
        std::stable_sort(list_.begin(), list_.end(), ByKey);
        sorted_ = true;
        indexed_ = false;
        Changed();
    }

    // The first position of NUMBER and the count of consecutive elements of
    // NUMBER from there; (0, 0) when no element has it.
    std::pair<int32_t, int32_t> Run(int32_t number) const
    {
        const auto [first, last] = RunRange(number);
        return first == last ? std::pair{0, 0}
                             : std::pair{static_cast<int32_t>(first - list_.begin()), static_cast<int32_t>(last - first)};
    }

    // The elements of that run.
    std::span<const Element> RunOf(int32_t number) const
    {
        const auto [first, last] = RunRange(number);
        return {first, last};
    }

    // What a scan from the start meets before the first element of a higher
    // number.
    std::span<const Element> UpTo(int32_t number) const
    {
        const auto last = std::find_if(list_.begin(), list_.end(), [number](const Element& e) { return e.Number() > number; });
        return {list_.begin(), last};
    }

    // Keeps only the additional loads (codes 101 and 102) whose number k has
    // a non-zero entry map(k), 1 <= k <= n, and gives each that entry as its
    // number; every other element goes.
    void RenumberAdditional(const int32_t* map, int32_t n)
    {
        std::erase_if(list_, [&](Element& e) {
            const int32_t k = e.Number();
            const bool additional = e.Code() == kCodeAdditionalDead || e.Code() == kCodeAdditionalLive;
            if (!additional || k < 1 || k > n || map[k - 1] == 0) return true;
            e.SetNumber(map[k - 1]);
            return false;
        });
        indexed_ = false;
        sorted_ = std::is_sorted(list_.begin(), list_.end(), ByKey);
        Changed();
    }

    bool HasSource(int32_t source) const
    {
        return std::any_of(list_.begin(), list_.end(), [&](const Element& e) { return LoadSource(e.Code()) == source; });
    }

private:
    static std::pair<int32_t, int32_t> KeyOf(const Element& e) { return {e.Number(), e.Code()}; }
    static bool ByKey(const Element& a, const Element& b) { return KeyOf(a) < KeyOf(b); }

    static uint64_t Key(int32_t number, int32_t code)
    {
        return static_cast<uint64_t>(static_cast<uint32_t>(number)) << 32 | static_cast<uint32_t>(code);
    }

    using Iter = typename std::vector<Element>::const_iterator;

    std::pair<Iter, Iter> RunRange(int32_t number) const
    {
        const auto same = [number](const Element& e) { return e.Number() == number; };
        if (sorted_) {
            const auto first = std::lower_bound(list_.begin(), list_.end(), number,
                                                [](const Element& e, int32_t k) { return e.Number() < k; });
            return {first, std::find_if_not(first, list_.end(), same)};
        }
        const auto first = std::find_if(list_.begin(), list_.end(), same);
        return {first, std::find_if_not(first, list_.end(), same)};
    }

    void Reindex() const
    {
        first_.clear();
        for (int32_t pos = 0; pos < Count(); ++pos) {
            const Element& e = list_[static_cast<std::size_t>(pos)];
            first_.try_emplace(Key(e.Number(), e.Code()), pos);
        }
        indexed_ = true;
    }

    static uint64_t NextGeneration()
    {
        static uint64_t last = 0;
        return ++last;
    }
    void Changed() { generation_ = NextGeneration(); }

    std::vector<Element> list_;
    bool sorted_ = true;
    uint64_t generation_ = NextGeneration();
    // Position of the first element of each key; rebuilt on the first lookup
    // after elements were deleted or moved, kept up to date by appending.
    mutable std::unordered_map<uint64_t, int32_t> first_;
    mutable bool indexed_ = true;
};
