/*
 * Keeps two lists linked by position: a cap's type is an index into the type list, so deleting a
 * type also renumbers the caps. Caps are looked up by key with a scan from the start, and the
 * first match counts. Adding or setting a cap stores its type index without checking it against
 * the type list.
 */
#include "model/caps/col_caps.h"

#include <algorithm>

void CColCapData::RemoveAll()
{
    types_.clear();
    caps_.clear();
}

int32_t CColCapData::AddCapType(const CapType& t)
{
    types_.push_back(t);
    return CapTypeCount() - 1;
}

std::pair<int32_t, bool> CColCapData::AddCapTypeUnique(const CapType& t)
{
    const auto found = std::find(types_.begin(), types_.end(), t);
    if (found != types_.end()) return {static_cast<int32_t>(found - types_.begin()), false};
    return {AddCapType(t), true};
}

void CColCapData::DeleteCapType(int32_t t)
{
    if (!ValidType(t)) return;
    // The caps of type t must go before the renumbering, or those moved down from t + 1 would be
    // deleted with them. Deleting type 1 of 0 to 3 turns types 2 and 3 into 1 and 2.
    std::erase_if(caps_, [t](const ColCap& c) { return c.type == t; });
    for (ColCap& c : caps_)
        if (c.type > t) --c.type;
    types_.erase(types_.begin() + t);
}

void CColCapData::SetCapType(int32_t t, const CapType& values)
{
    if (t < 0) return;
    // With two types, setting type 5 grows the list to six and leaves types 2 to 4 all zero.
    if (t >= CapTypeCount()) types_.resize(static_cast<std::size_t>(t) + 1);
    types_[static_cast<std::size_t>(t)] = values;
}

CapType CColCapData::CapTypeAt(int32_t t) const
{
    return ValidType(t) ? types_[static_cast<std::size_t>(t)] : CapType{};
}

int32_t CColCapData::AddCap(const ColCap& cap)
{
    caps_.push_back(cap);
    return CapCount() - 1;
}

ColCap CColCapData::CapAt(int32_t i) const { return ValidCap(i) ? caps_[static_cast<std::size_t>(i)] : ColCap{}; }

int32_t CColCapData::FindCap(int32_t key) const
{
    const auto found = std::find_if(caps_.begin(), caps_.end(), [key](const ColCap& c) { return c.key == key; });
    return found != caps_.end() ? static_cast<int32_t>(found - caps_.begin()) : -1;
}

int32_t CColCapData::SetCapByKey(int32_t key, int32_t column, float value, int32_t type)
{
    const int32_t i = FindCap(key);
    // The braces follow the field order of ColCap, type before value, unlike the parameters.
    if (i < 0) return AddCap({key, column, type, value});
    ColCap& cap = caps_[static_cast<std::size_t>(i)];
    cap.type = type;
    cap.value = value;
    return i;
}

void CColCapData::DeleteCapByKey(int32_t key)
{
    const int32_t i = FindCap(key);
    // Later caps move down one place, so indexes obtained earlier for them no longer hold.
    if (i >= 0) caps_.erase(caps_.begin() + i);
}

void CColCapData::UpdateValues(std::span<const float> values)
{
    // Values are matched by cap position, not by order among the unset caps: caps holding 3.5 and
    // 200000 with values 1 and 2 become 3.5 and 2.
    for (std::size_t k = 0; k < caps_.size() && k < values.size(); ++k)
        if (caps_[k].value > kValueToSet) caps_[k].value = values[k];
}
