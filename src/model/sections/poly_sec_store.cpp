/*
 * Finds, stores and copies out polygon sections through a small hash table keyed by id. SetSection
 * is the one way in: it overwrites the section found under the id or creates one, and the other
 * methods look sections up or list them. Each bucket entry owns its section.
 */
#include "model/sections/poly_sec_store.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "rt/text_field.h"

const CTjSecPoly* CTjPolySecStore::Find(int32_t id) const
{
    // Ids given out are positive, and a negative one could produce a negative bucket index.
    if (id <= 0) return nullptr;
    for (const Entry& e : buckets_[BucketOf(id)])
        if (e.id == id) return e.section.get();
    return nullptr;
}

CTjSecPoly* CTjPolySecStore::Find(int32_t id)
{
    return const_cast<CTjSecPoly*>(std::as_const(*this).Find(id));
}

bool CTjPolySecStore::SetSection(int32_t& id, int32_t nloops, std::span<const int32_t> tags,
                                 std::span<const int32_t> counts, std::span<const float> x,
                                 std::span<const float> y, std::string_view name)
{
    // Every refusal comes before the first change, so a failed call leaves both the store and id
    // as they were.
    if (!CTjSecPoly::Fits(nloops, tags, counts, std::min(x.size(), y.size()))) return false;
    CTjSecPoly* section = Find(id);
    if (section == nullptr) {
        if (count_ >= kMaxSections) return false;
        if (id <= 0) {
            if (last_id_ == std::numeric_limits<int32_t>::max()) return false;
            id = last_id_ + 1;
        }
        // Keeps automatic ids above any chosen by a caller: after 10050 is stored, the next one
        // given is 10051.
        last_id_ = std::max(last_id_, id);
        auto made = std::make_unique<CTjSecPoly>();
        // The raw pointer stays valid after the move, since only ownership passes to the bucket.
        section = made.get();
        buckets_[BucketOf(id)].push_back({id, std::move(made)});
        ++count_;
    }
    section->Assign(nloops, tags, counts, x, y, name);
    return true;
}

void CTjPolySecStore::GetSection(int32_t id, int32_t& nloops, std::span<int32_t> tags, std::span<int32_t> counts,
                                 std::span<float> x, std::span<float> y) const
{
    nloops = 0;
    const CTjSecPoly* s = Find(id);
    if (s == nullptr) return;
    // The full loop count is reported even when shorter spans cut the copied data off.
    nloops = s->LoopCount();
    const auto copy = [](auto from, auto to) { std::copy_n(from.begin(), std::min(from.size(), to.size()), to.begin()); };
    copy(s->Tags(), tags);
    copy(s->Counts(), counts);
    copy(s->X(), x);
    copy(s->Y(), y);
}

bool CTjPolySecStore::GetName(int32_t id, std::span<char> name) const
{
    const CTjSecPoly* s = Find(id);
    if (s == nullptr) return false;
    rt::set_field(name.data(), name.size(), s->Name());
    return true;
}

std::vector<int32_t> CTjPolySecStore::GetIds() const
{
    std::vector<int32_t> ids;
    for (const Bucket& bucket : buckets_)
        for (auto e = bucket.rbegin(); e != bucket.rend(); ++e) ids.push_back(e->id);
    return ids;
}
