// CTjPolySecStore: the polygon strip-footing sections by id.  New sections
// get ids from 10001 on.  The sections are kept in 17 buckets by
// (id div 16) mod 17, the most recently added first within a bucket; that
// is the order in which GetIds lists them and the model file stores them.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "model/sections/tj_sec_poly.h"

class CTjPolySecStore {
public:
    static constexpr int32_t kLastIdAtLoad = 10000;
    // Sections the store holds at most: as many as a model file's block lists.
    static constexpr int32_t kMaxSections = 1000;

    CTjPolySecStore() = default;
    virtual ~CTjPolySecStore() = default;
    CTjPolySecStore(const CTjPolySecStore&) = delete;
    CTjPolySecStore& operator=(const CTjPolySecStore&) = delete;

    // Stores the loops, points and name under ID, over the section already
    // there.  An ID of 0 or less is given the next id, written back; a larger
    // id than any given out becomes the last one.  Loops and points beyond a
    // section's limits, a full store or no id left are refused: false, and
    // nothing changes.
    bool SetSection(int32_t& id, int32_t nloops, std::span<const int32_t> tags, std::span<const int32_t> counts,
                    std::span<const float> x, std::span<const float> y, std::string_view name);
    // Copies section ID out (no more than the spans hold); NLOOPS = 0 when
    // there is none.
    void GetSection(int32_t id, int32_t& nloops, std::span<int32_t> tags, std::span<int32_t> counts,
                    std::span<float> x, std::span<float> y) const;
    // Sets the text field NAME to the name of section ID; false, and NAME
    // unchanged, when there is none.
    bool GetName(int32_t id, std::span<char> name) const;
    // Every id, in bucket order.
    std::vector<int32_t> GetIds() const;

    const CTjSecPoly* Find(int32_t id) const;
    CTjSecPoly* Find(int32_t id);
    int32_t LastId() const { return last_id_; }
    int32_t Count() const { return count_; }

private:
    static constexpr int32_t kBuckets = 17;
    struct Entry {
        int32_t id;
        std::unique_ptr<CTjSecPoly> section;
    };
    // Appended in order; read from the back, the most recent first.
    using Bucket = std::vector<Entry>;
    static std::size_t BucketOf(int32_t id) { return static_cast<std::size_t>((id / 16) % kBuckets); }

    std::array<Bucket, kBuckets> buckets_;
    int32_t last_id_ = kLastIdAtLoad;
    int32_t count_ = 0;
};

// The polygon section store, one of the global stores built in order when the module is loaded
// (stores/stores.cpp).
extern CTjPolySecStore& thePolySecStore;
