/*
 * Moves the polygon section store to and from direct-access records. A block is the section count,
 * the list of ids and then five records per section: loop count, tags, point counts, coordinates
 * and name. Reading and writing must keep exactly this order, because rec is passed by reference
 * through every step and advances one statement at a time. The first failing status ends the whole
 * transfer and is returned to the caller.
 */
#include "model/sections/rw_tj_poly_sect.h"

#include <array>
#include <numeric>
#include <span>
#include <vector>

#include "model/sections/poly_sec_store.h"
#include "rt/units.h"

namespace {

using Loops = std::array<int32_t, CTjSecPoly::kMaxLoops>;
using Coords = std::array<float, CTjSecPoly::kMaxPoints>;
using Name = std::array<char, CTjSecPoly::kNameLen>;

// One statement at REC; REC then moves to the next record.
rt::IoStat Read(int32_t unit, int32_t& rec, std::initializer_list<rt::RecordItem> items)
{
    const rt::IoStat status = rt::read_direct(unit, rec, items);
    return rt::ok(status) ? rt::next_record(unit, rec) : status;
}

rt::IoStat Write(int32_t unit, int32_t& rec, std::initializer_list<rt::RecordValue> values)
{
    const rt::IoStat status = rt::write_direct(unit, rec, values);
    return rt::ok(status) ? rt::next_record(unit, rec) : status;
}

// Stops the caller on the first statement that fails.
#define TRY(statement)                                  \
    do {                                                \
        const rt::IoStat status_ = (statement);         \
        if (!rt::ok(status_)) return status_;           \
    } while (0)

rt::IoStat ReadSection(CTjPolySecStore& store, int32_t unit, int32_t& rec, int32_t id)
{
    int32_t nloops = 0;
    TRY(Read(unit, rec, {&nloops}));
    // Checked before nloops is used as a length, since the spans below are cut from arrays of
    // kMaxLoops elements.
    if (nloops < 0 || nloops > CTjSecPoly::kMaxLoops) return rt::IoStat::BadData;
    const auto loops = static_cast<std::size_t>(nloops);
    Loops tags{}, counts{};
    TRY(Read(unit, rec, {std::span(tags).first(loops)}));
    TRY(Read(unit, rec, {std::span(counts).first(loops)}));
    // The counts come from the file, so they are checked before their sum sizes the coordinate
    // buffer.
    if (!CTjSecPoly::Fits(nloops, tags, counts, CTjSecPoly::kMaxPoints)) return rt::IoStat::BadData;
    const auto points = static_cast<std::size_t>(std::accumulate(counts.begin(), counts.begin() + nloops, 0));
    // Coordinates are stored as x, y pairs: loops of 4 and 3 points give 7 points and 14 floats.
    std::vector<float> pairs(2 * points);
    TRY(Read(unit, rec, {std::span(pairs)}));
    Name name{};
    TRY(Read(unit, rec, {std::span(name)}));
    Coords x{}, y{};
    for (std::size_t p = 0; p < points; ++p) {
        x[p] = pairs[2 * p];
        y[p] = pairs[2 * p + 1];
    }
    // The id is this function's own copy, so one assigned by the store is not passed back to the
    // caller.
    const bool stored = store.SetSection(id, nloops, tags, counts, std::span(x).first(points),
                                         std::span(y).first(points), {name.data(), name.size()});
    return stored ? rt::IoStat::Ok : rt::IoStat::BadData;
}

// Sections are added to what the store already holds, replacing those with the same id. Sections
// read before a failure stay in the store.
rt::IoStat ReadBlock(CTjPolySecStore& store, int32_t unit, int32_t& rec)
{
    int32_t count = 0;
    TRY(Read(unit, rec, {&count}));
    // Bounds the count before it sizes the id list.
    if (count < 0 || count > CTjPolySecStore::kMaxSections) return rt::IoStat::BadData;
    std::vector<int32_t> ids(static_cast<std::size_t>(count));
    TRY(Read(unit, rec, {std::span(ids)}));
    for (const int32_t id : ids) TRY(ReadSection(store, unit, rec, id));
    return rt::IoStat::Ok;
}

rt::IoStat WriteSection(const CTjPolySecStore& store, int32_t unit, int32_t& rec, int32_t id)
{
    int32_t nloops = 0;
    Loops tags{}, counts{};
    Coords x{}, y{};
    // The local arrays are as large as the section limits, and an unknown id leaves nloops at 0,
    // which makes the loop and coordinate records empty.
    store.GetSection(id, nloops, tags, counts, x, y);
    const auto loops = static_cast<std::size_t>(nloops);
    TRY(Write(unit, rec, {nloops}));
    TRY(Write(unit, rec, {std::span<const int32_t>(tags).first(loops)}));
    TRY(Write(unit, rec, {std::span<const int32_t>(counts).first(loops)}));
    const auto points = static_cast<std::size_t>(std::accumulate(counts.begin(), counts.begin() + nloops, 0));
    std::vector<float> pairs;
    pairs.reserve(2 * points);
    // Interleaves the separate x and y arrays into the pair order that ReadSection splits again.
    for (std::size_t p = 0; p < points; ++p) pairs.insert(pairs.end(), {x[p], y[p]});
    TRY(Write(unit, rec, {std::span<const float>(pairs)}));
    Name name{};
    // GetName leaves the field alone when there is no section, so the blanks make sure a blank
    // name is written then.
    name.fill(' ');
    store.GetName(id, name);
    return Write(unit, rec, {std::span<const char>(name)});
}

rt::IoStat WriteBlock(const CTjPolySecStore& store, int32_t unit, int32_t& rec)
{
    // The ids are taken once, so the list written and the sections that follow it have the same
    // order.
    const std::vector<int32_t> ids = store.GetIds();
    TRY(Write(unit, rec, {static_cast<int32_t>(ids.size())}));
    TRY(Write(unit, rec, {std::span<const int32_t>(ids)}));
    for (const int32_t id : ids) TRY(WriteSection(store, unit, rec, id));
    return rt::IoStat::Ok;
}

#undef TRY

}  // namespace

// Modes 0 and 1 both read and 2 writes; any other mode touches neither the file nor the store and
// still reports Ok.
rt::IoStat RwTjPolySect(CTjPolySecStore& store, int32_t mode, int32_t unit, int32_t& rec)
{
    if (mode == 0 || mode == 1) return ReadBlock(store, unit, rec);
    if (mode == 2) return WriteBlock(store, unit, rec);
    return rt::IoStat::Ok;
}

rt::IoStat RWTJPOLYSECT(const int32_t& mode, const int32_t& unit, int32_t& rec)
{
    return RwTjPolySect(thePolySecStore, mode, unit, rec);
}
