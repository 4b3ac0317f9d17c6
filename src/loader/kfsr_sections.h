// The sections of the model file, read in the file's order by read_sections
// (kfsr_reader.cpp).  Each reader starts at its slot's record, reads with the
// cursor as the file lays the section out at the file's date, checks every
// count against the table it fills, and stores into the staged records only
// what the part selection takes over, staging each object or run of values
// before it touches it.  A reader returns false when the
// reading must stop; the file keeps why.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <type_traits>
#include <vector>

#include "loader/kfsr_file.h"
#include "loader/kfsr_model.h"
#include "loader/kfsr_records.h"
#include "loader/kfsr_versions.h"

namespace kfsr {

// A count of members kept in a store without a fixed table.
inline constexpr int64_t kUnboundedCount = INT32_MAX;

struct Context {
    File& file;
    const Options& options;
    Model& model;
    StagedRecords& rec;                 // the staged records
    StagedRecords* scratch = nullptr;   // where the parts not taken over are read to, once there is one

    // The records that a part's data goes to: the staged ones when the part
    // is taken over, else the scratch set (read, so that the file is checked
    // and the cursor moves on, and dropped), started for the read when it is
    // first needed.
    StagedRecords& into(bool taken)
    {
        if (taken) return rec;
        if (scratch == nullptr) scratch = &scratch_records();
        return *scratch;
    }

    int32_t version() const { return model.header.version; }
    int32_t n(int k) const { return model.counts.n(k); }
    bool sect(int part) const { return options.selection.sect(part); }
    bool place(int part) const { return options.selection.place(part); }
    bool blocks() const { return block_layout(version(), options.variant); }
    // Puts the cursor on slot K's record.
    void at_slot(int k) { file.seek(model.header.at(k)); }
    // Whether COUNT lies in 0..LIMIT; fails the reading when it does not.
    bool within(int64_t count, int64_t limit) { return (count >= 0 && count <= limit) || file.fail(Status::OverCapacity); }
};

// Checks the counts against their tables and stores them in their records.
bool check_counts(Context& c);
void store_counts(Context& c);

bool read_plan(Context& c);              // slots 4 to 7: nodes, arcs, grid lines, structural model
bool read_walls(Context& c);             // slots 8 to 10
bool read_footings(Context& c);          // slots 11 and 12
bool read_beams(Context& c);             // slots 13 to 15
bool read_piles_and_caps(Context& c);    // slots 16 and 17
bool read_rafts(Context& c);             // slot 18
bool read_kinds_and_params(Context& c);  // slots 19 and 20
bool read_loads(Context& c);             // slot 21
bool read_project_values(Context& c);    // slots 22 to 30
bool read_column_caps(Context& c);       // slot 31, with the raft factors after it
bool read_slab_bands(Context& c);        // slot 32
bool read_names(Context& c);             // the name tables, then slots 34 and 35

// Parts of the sections above.
bool read_raft_loads(Context& c);                 // slot 28
bool read_cap_offsets(Context& c);                // slot 29
void read_raft_factors(Context& c, int64_t first);  // one record per raft from FIRST
bool read_bar_texts(Context& c);                  // slot 35

// Placements of the record layout: N records of five integers at the cursor.
bool read_placements(Context& c, int64_t n, std::vector<Placement>& out);

// N placed members at the cursor: in the block layout one read of N records
// of five values of T, value ORDER[j] of each being field j of the record
// layout (section, node 1, node 2, grid line, eccentricity); else N records.
template <class T>
bool block_or_records(Context& c, int64_t n, const std::array<int, 5>& order, std::vector<Placement>& out);

// The table of records T as the run of its values of type V, for one read
// of its first N records.
template <class V, class T, std::size_t M>
std::span<V> values_of(std::array<T, M>& table, int32_t n)
{
    static_assert(sizeof(T) % sizeof(V) == 0);
    return std::span<V>(reinterpret_cast<V*>(table.data()), static_cast<std::size_t>(n) * (sizeof(T) / sizeof(V)));
}
template <class V, class T, std::size_t M>
std::span<V> values_of(T (&table)[M], int32_t n)
{
    static_assert(sizeof(T) % sizeof(V) == 0);
    return std::span<V>(reinterpret_cast<V*>(&table[0]), static_cast<std::size_t>(n) * (sizeof(T) / sizeof(V)));
}

// One read at the cursor of the records ROWS of T (staged) whose fields are
// all 4-byte integers and reals.
template <class T>
bool read_records(File& file, std::span<T> rows)
{
    static_assert(sizeof(T) % 4 == 0 && std::is_trivially_copyable_v<T>);
    std::vector<int32_t> v;
    if (!file.read_values(v, static_cast<int64_t>(rows.size_bytes() / 4))) return false;
    if (!v.empty()) std::memcpy(rows.data(), v.data(), v.size() * sizeof(int32_t));
    return true;
}

// The N records of T from FIRST on (N within its table), staged in SET.
template <class T>
std::span<T> staged_rows(StagedRecords& set, T& first, int64_t n)
{
    return set.stage(std::span<T>(&first, static_cast<std::size_t>(n)));
}

} // namespace kfsr
