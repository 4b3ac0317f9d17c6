/*
 * Keeps the records in a vector where record n sits at index n - 1, so removing one lowers the
 * number of each later record.
 */
#include "model/grid/net_list.h"

#include <algorithm>

void CNetList::Add(const NetLine& rec)
{
    // Equality covers all three fields, so the pair 3, 7 turned round to 7, 3, or put on another
    // grid line, is a new record.
    if (rec.node_i == rec.node_j || Count() >= kMaxRecords || Find(rec) != 0) return;
    lines_.push_back(rec);
}

void CNetList::Set(int32_t n, const NetLine& rec)
{
    if (Valid(n)) lines_[static_cast<std::size_t>(n - 1)] = rec;
}

NetLine CNetList::Get(int32_t n) const
{
    return Valid(n) ? lines_[static_cast<std::size_t>(n - 1)] : NetLine{};
}

void CNetList::Remove(int32_t n)
{
    if (Valid(n)) lines_.erase(lines_.begin() + (n - 1));
}

int32_t CNetList::Find(const NetLine& rec) const
{
    const auto it = std::find(lines_.begin(), lines_.end(), rec);
    return it == lines_.end() ? 0 : static_cast<int32_t>(it - lines_.begin()) + 1;
}

std::vector<int32_t> CNetList::ByLine(int32_t g) const
{
    std::vector<int32_t> numbers;
    for (std::size_t k = 0; k < lines_.size(); ++k)
        if (lines_[k].line == g) numbers.push_back(static_cast<int32_t>(k) + 1);
    return numbers;
}
