// Slots 21 to 31 besides the rafts: the loads, the project's foundation
// parameters, the geology reference, the per-grid-line, per-node and
// per-kind tables of the later dates, and the column caps.
#include <bit>

#include "loader/kfsr_parameters.h"
#include "loader/kfsr_sections.h"
#include "loader/kfsr_versions.h"

namespace kfsr {

namespace {

std::size_t size(int64_t n) { return static_cast<std::size_t>(n); }

// Slot 27: one flag word per node (node n at column_flag[n]); 1 for every
// node of the older files.
bool read_column_flags(Context& c)
{
    // The span starts at element 1, so element 0 stays outside it: with n(1) = 3, elements 1 to 3
    // are filled or read.
    const std::span<int32_t> flags = staged_rows(c.rec, c.rec.records().colwall.column_flag[1], c.n(1));
    if (c.version() < date::kColumnFlags) {
        std::fill(flags.begin(), flags.end(), 1);
        return true;
    }
    c.at_slot(27);
    return c.file.read({flags});
}

// Slot 30: one value per grid line; for the older files word 46 of the
// foundation parameters on every line.
bool read_line_params(Context& c)
{
    Records& r = c.rec.records();
    const std::span<float> values = staged_rows(c.rec, r.jspara.line_value[0], c.n(7));
    if (c.version() < date::kLineParams) {
        // Word 46 sits at index 45 and is kept as integer bits, so it is cast back to a real here.
        // It must already have been read and defaulted by read_project_values, otherwise the lines
        // would take a stale value.
        std::fill(values.begin(), values.end(), std::bit_cast<float>(c.rec.stage(r.kfdat_words[45])));
        return true;
    }
    c.at_slot(30);
    return c.file.read({values});
}

} // namespace

bool read_loads(Context& c)
{
    Model& m = c.model;
    // With part 15 deselected or a file before the loads date, the section succeeds without a
    // read, and the load lists and coefficients stay as the caller left them.
    m.has_loads = c.place(15) && c.version() >= date::kLoads;
    if (!m.has_loads) return true;
    const int64_t s = m.header.at(21);
    int32_t nodes = 0, lines = 0;
    c.file.seek(s);
    if (!c.file.read({&nodes}) || !c.file.read({&lines})) return false;
    // Both counts are checked before they drive the loops below, which read one item at a time up
    // to the count.
    if (!c.within(nodes, kUnboundedCount) || !c.within(lines, kUnboundedCount)) return false;
    m.coefficient_count = coefficient_count(c.version());
    for (int k = 0; k < m.coefficient_count; ++k) {
        if (!c.file.read({&m.coefficients[size(k)]})) return false;
    }
    m.node_loads.clear();
    for (int32_t k = 0; k < nodes; ++k) {
        NodeLoad l;
        if (!c.file.read({&l.node, &l.code, std::span<float>(l.value)})) return false;
        m.node_loads.push_back(l);
    }
    m.line_loads.clear();
    for (int32_t k = 0; k < lines; ++k) {
        LineLoad l;
        if (!c.file.read({&l.net, &l.code, std::span<float>(l.value)})) return false;
        m.line_loads.push_back(l);
    }
    return true;
}

bool read_project_values(Context& c)
{
    StagedRecords& set = c.rec;
    Records& r = set.records();
    c.at_slot(22);
    const int words = parameter_words(c.version());
    // Only the words this version carries are read, into the front of the array; the words behind
    // them are not touched by the read, and set_parameter_defaults then settles those that need a
    // value.
    if (!c.file.read({std::span<int32_t>(set.stage(r.kfdat_words).data(), size(words))})) return false;
    set_parameter_defaults(c.version(), r.kfdat_words);
    c.at_slot(23);
    CDZFILE_t& dz = set.stage(r.dzfile);
    if (!c.file.read({&dz.LOADED, std::span<char>(dz.DZNAME), &dz.DZX0, &dz.DZY0, &dz.DZXC, &dz.DZYC, &dz.DZANG})) {
        return false;
    }
    if (c.version() >= date::kLineValues) {
        c.at_slot(24);
        if (!c.file.read({set.stage(values_of<int16_t>(r.colwall.line_values, c.n(7)))})) return false;
    }
    // This fills the same section records that read_plan took from slot 7, so for these files the
    // table of slot 25 replaces the earlier one.
    if (c.version() >= date::kSectionTableAgain) {
        c.at_slot(25);
        StagedRecords& sections = c.into(c.sect(14));
        if (!c.file.read({sections.stage(values_of<int16_t>(sections.records().sections.records, c.n(8)))})) return false;
    }
    if (c.version() >= date::kKindValues && c.n(16) > 0) {
        c.at_slot(26);
        StagedRecords& kinds = c.into(c.sect(8));
        if (!c.file.read({kinds.stage(values_of<int32_t>(kinds.records().layout.type_value, c.n(16)))})) return false;
    }
    // Each of these seeks its own slot, but read_line_params has to come after the parameters
    // above because older files take their line values from them.
    if (!read_column_flags(c) || !read_raft_loads(c) || !read_cap_offsets(c)) return false;
    return read_line_params(c);
}

bool read_column_caps(Context& c)
{
    Model& m = c.model;
    m.has_column_caps = c.version() >= date::kColumnCaps;
    if (!m.has_column_caps) {
        // Files without caps have no record from which factors could follow, yet the call is still
        // needed to give the rafts a slope: 1 for files before the raft-factor date.
        read_raft_factors(c, 0);
        return true;
    }
    // Addressed from S: the type count, four records per type, the cap
    // count, then the caps of two, three or four records.
    const int64_t s = m.header.at(31);
    int32_t types = 0, caps = 0;
    c.file.seek(s);
    if (!c.file.read({&types}) || !c.within(types, kUnboundedCount)) return false;
    m.column_cap_types.clear();
    for (int64_t k = 0; k < types; ++k) {
        std::array<int32_t, 4> t{};
        c.file.seek(s + 1 + 4 * k);
        if (!c.file.read({std::span<int32_t>(t)})) return false;
        m.column_cap_types.push_back(t);
    }
    // With s = 500 and two types, the types start at records 501 and 505 and the cap count is at
    // 509. Caps of three records then start at 510 and 513.
    const int64_t at_count = s + 1 + 4 * int64_t{types};
    c.file.seek(at_count);
    if (!c.file.read({&caps}) || !c.within(caps, kUnboundedCount)) return false;
    m.column_cap_fields = column_cap_fields(c.version());
    m.column_caps.clear();
    for (int64_t k = 0; k < caps; ++k) {
        ColumnCap cap;
        c.file.seek(at_count + 1 + m.column_cap_fields * k);
        // The number of values read has to match the stride used in the seek above; fields left
        // out keep the 0 of a fresh ColumnCap.
        const bool read = m.column_cap_fields == 2 ? c.file.read({&cap.node, &cap.type})
                          : m.column_cap_fields == 3 ? c.file.read({&cap.node, &cap.column, &cap.type})
                                                     : c.file.read({&cap.node, &cap.column, &cap.type, &cap.value});
        if (!read) return false;
        m.column_caps.push_back(cap);
    }
    // The factors start right after the last cap, at 516 in the example with two caps. The
    // function returns nothing, so a read error shows only in the file state tested next.
    read_raft_factors(c, at_count + 1 + m.column_cap_fields * int64_t{caps});
    return c.file.good();
}

} // namespace kfsr
