/*
 * Copies the shared global records into a private set and back, in chunks of 4096 bytes. A table
 * built on first use ties the members of the set to their globals by offset, size and live
 * address. A read begins with start, which forgets the chunks of the read before; stage calls then
 * bring chunks in through take, and commit writes those chunks out to the globals. staged_ and
 * chunks_ describe the same chunks and have to change together.
 */
#include "loader/kfsr_records.h"

#include <algorithm>
#include <cstring>
#include <type_traits>

// With AddressSanitizer, what is not staged is poisoned, so that a reader
// touching a part it has not staged is reported.
#if defined(__SANITIZE_ADDRESS__)
#define KFSR_POISON_UNSTAGED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KFSR_POISON_UNSTAGED 1
#endif
#endif
#ifdef KFSR_POISON_UNSTAGED
#include <sanitizer/asan_interface.h>
#endif

namespace kfsr {

namespace {

constexpr std::size_t kChunk = 4096;
// Rounded up so that a partial last chunk gets a number too: 10000 bytes would give (10000 + 4095)
// / 4096 = 3 chunks.
constexpr std::size_t kChunks = (sizeof(Records) + kChunk - 1) / kChunk;

void hide([[maybe_unused]] const std::byte* at, [[maybe_unused]] std::size_t size)
{
#ifdef KFSR_POISON_UNSTAGED
    ASAN_POISON_MEMORY_REGION(at, size);
#endif
}

void show([[maybe_unused]] const std::byte* at, [[maybe_unused]] std::size_t size)
{
#ifdef KFSR_POISON_UNSTAGED
    ASAN_UNPOISON_MEMORY_REGION(at, size);
#endif
}

// A record of the set: where it lies in the set and its live record.
struct Part {
    std::size_t offset;
    std::size_t size;
    std::byte* live;
};

// Pairs members with their globals. The copies are plain memcpy over one size for both sides, so
// add refuses to compile when the two sizes differ. A new member of Records needs its line here,
// or neither take nor commit will move it.
std::vector<Part> parts_of(const Records& r)
{
    std::vector<Part> parts;
    const auto* const base = reinterpret_cast<const std::byte*>(&r);
    const auto add = [&](const auto& member, auto& live) {
        static_assert(sizeof(std::remove_reference_t<decltype(member)>) == sizeof(std::remove_reference_t<decltype(live)>));
        const auto offset = static_cast<std::size_t>(reinterpret_cast<const std::byte*>(&member) - base);
        parts.push_back({offset, sizeof member, reinterpret_cast<std::byte*>(&live)});
    };
    add(r.nodes, CXY_RV_FDT);
    add(r.jan, CJAN);
    add(r.sections, CRVGJ);
    add(r.columns, CRVGJBZ);
    add(r.full_walls, CFULLWALL);
    add(r.kcl, CS_KCL_STEL);
    add(r.layout, CDJLAYOUT);
    add(r.beam_kinds, CDLQL);
    add(r.beams_placed, CIDJQL);
    add(r.fbeam, CFBEAM);
    add(r.ifbeam, CIFBEAM);
    add(r.islabband, CISLABBAND);
    add(r.pile_types, CTYPEPILE);
    add(r.piles, CPILE);
    add(r.cap_types, CDAIS);
    add(r.placed_caps, CIDAIS);
    add(r.raft_sections, CRAFT);
    add(r.rafts, CIRAFT);
    add(r.plash, CPLASH);
    add(r.raft_loads, CRAFTLOAD);
    add(r.djkind, CDJKIND);
    add(r.tjkindnet, CTJKINDNET);
    add(r.colwall, CCOLWALLINEPOINT);
    add(r.jspara, CJSPARA);
    add(r.dzfile, CDZFILE);
    add(r.kfdat_words, CKFDAT.MODELWORDS);
    // for_each_part_of searches this list by halves and stops at the first record past the chunk;
    // both need ascending offsets.
    std::sort(parts.begin(), parts.end(), [](const Part& a, const Part& b) { return a.offset < b.offset; });
    return parts;
}

// Every record of the set, by offset; the places are the same in every set.
const std::vector<Part>& parts(const Records& r)
{
    // Built from whichever set asks first. It keeps offsets and addresses of globals, no address
    // inside that set, so it serves the other set as well.
    static const std::vector<Part> all = parts_of(r);
    return all;
}

// Calls F(part, from, to) for the bytes [from, to) of the set that CHUNK
// shares with each record.
template <class F>
void for_each_part_of(const Records& r, std::size_t chunk, F f)
{
    const std::size_t begin = chunk * kChunk;
    const std::size_t end = std::min(begin + kChunk, sizeof(Records));
    // From the last record that starts at or before the chunk, up to the
    // first one after it.
    const std::vector<Part>& all = parts(r);
    // With records at [0, 6000) and [6000, 9000), chunk 1 is [4096, 8192): the search finds the
    // record at 6000, the step back reaches the one at 0, and f gets [4096, 6000) and [6000,
    // 8192).
    auto p = std::upper_bound(all.begin(), all.end(), begin, [](std::size_t at, const Part& q) { return at < q.offset; });
    if (p != all.begin()) --p;
    for (; p != all.end() && p->offset < end; ++p) {
        const std::size_t from = std::max(begin, p->offset);
        const std::size_t to = std::min(end, p->offset + p->size);
        // The record stepped back to may end before the chunk begins, when padding lies between;
        // its range is then empty.
        if (from < to) f(*p, from, to);
    }
}

std::byte* bytes_of(Records& r) { return reinterpret_cast<std::byte*>(&r); }

} // namespace

StagedRecords::StagedRecords(Origin origin)
    : records_(std::make_unique<Records>()), origin_(origin), staged_(kChunks, false)
{
    hide(bytes_of(*records_), sizeof(Records));
}

// Runs before records_ is freed, so the memory goes back to the heap unpoisoned.
StagedRecords::~StagedRecords() { show(bytes_of(*records_), sizeof(Records)); }

void StagedRecords::start()
{
    for (const std::size_t chunk : chunks_) {
        staged_[chunk] = false;
        // The last chunk may be shorter than kChunk; the min keeps the range inside the set.
        hide(bytes_of(*records_) + chunk * kChunk, std::min(kChunk, sizeof(Records) - chunk * kChunk));
    }
    chunks_.clear();
}

void StagedRecords::stage_bytes(const void* at, std::size_t size)
{
    // An empty run has no last byte: offset + size - 1 would wrap around at offset 0.
    if (size == 0) return;
    const auto offset = static_cast<std::size_t>(static_cast<const std::byte*>(at) - bytes_of(*records_));
    // From the chunk of the first byte to that of the last: 200 bytes at offset 4000 end at 4199
    // and so need chunks 0 and 1.
    for (std::size_t chunk = offset / kChunk; chunk <= (offset + size - 1) / kChunk; ++chunk) {
        // Taking a chunk a second time would overwrite what the reader has already stored in it.
        if (!staged_[chunk]) take(chunk);
    }
}

void StagedRecords::take(std::size_t chunk)
{
    std::byte* const set = bytes_of(*records_);
    const std::size_t begin = chunk * kChunk;
    const std::size_t size = std::min(kChunk, sizeof(Records) - begin);
    // Has to come before the fill, which writes to these bytes.
    show(set + begin, size);
    if (origin_ == Origin::Empty) {
        std::memset(set + begin, 0, size);
    } else {
        for_each_part_of(*records_, chunk, [&](const Part& p, std::size_t from, std::size_t to) {
            std::memcpy(set + from, p.live + (from - p.offset), to - from);
        });
    }
    staged_[chunk] = true;
    chunks_.push_back(chunk);
}

// Writes whole chunks, so a record that merely shares a chunk with a staged one is written back
// with the values it had when the chunk was taken. Changes made to the live records in between are
// lost there.
void StagedRecords::commit() const
{
    const std::byte* const set = reinterpret_cast<const std::byte*>(records_.get());
    for (const std::size_t chunk : chunks_) {
        for_each_part_of(*records_, chunk, [&](const Part& p, std::size_t from, std::size_t to) {
            std::memcpy(p.live + (from - p.offset), set + from, to - from);
        });
    }
}

StagedRecords& staged_records()
{
    static StagedRecords set(StagedRecords::Origin::Live);
    // A further call hands out the same object and drops what was staged in it, so two reads
    // cannot use the set at once.
    set.start();
    return set;
}

StagedRecords& scratch_records()
{
    static StagedRecords set(StagedRecords::Origin::Empty);
    set.start();
    return set;
}

} // namespace kfsr
