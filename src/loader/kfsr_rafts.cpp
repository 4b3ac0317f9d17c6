// The rafts: slot 18 (raft sections and raft outlines), slot 28 (the raft
// load values), the raft factors after the column caps of slot 31, and
// slot 32 (the slab bands).
#include <algorithm>

#include "loader/kfsr_sections.h"
#include "loader/kfsr_versions.h"

namespace kfsr {

namespace {

std::size_t size(int64_t n) { return static_cast<std::size_t>(n); }

// Raft sections: thickness, bottom level, an integer, then from the five-value
// date two further reals.
bool read_raft_sections(Context& c)
{
    StagedRecords& set = c.into(c.sect(11));
    const bool five = c.version() >= date::kRaftSections5;
    const std::size_t width = five ? 5 : 3;
    std::vector<int32_t> v;
    if (!c.file.read_values(v, int64_t{c.n(31)} * static_cast<int64_t>(width))) return false;
    const auto sections = staged_rows(set, set.records().raft_sections.section[0], c.n(31));
    for (std::size_t k = 0; k < sections.size(); ++k) std::memcpy(&sections[k], &v[k * width], width * 4);
    return true;
}

// One raft: section, vertex count and link, then per vertex its node, its
// edge value and (after the column-cap date) the second edge value.
bool read_raft(Context& c, RaftRecord& raft)
{
    if (!c.file.read({&raft.section, &raft.nedges, &raft.link})) return false;
    if (!c.within(raft.nedges, model_limits::kRaftEdges)) return false;
    const std::size_t width = c.version() > date::kColumnCaps ? 3 : 2;
    std::vector<int32_t> v;
    if (!c.file.read_values(v, int64_t{raft.nedges} * static_cast<int64_t>(width))) return false;
    for (std::size_t e = 0, at = 0; e < size(raft.nedges); ++e, at += width) {
        raft.edge[e] = v[at];
        raft.offset[e][0] = v[at + 1];
        raft.offset[e][1] = v[at + width - 1];
    }
    return true;
}

} // namespace

bool read_rafts(Context& c)
{
    c.at_slot(18);
    if (!read_raft_sections(c)) return false;
    StagedRecords& set = c.into(c.place(11));
    for (int32_t r = 0; r < c.n(32); ++r) {
        if (!read_raft(c, set.stage(set.records().rafts.raft[r]))) return false;
    }
    return true;
}

bool read_raft_loads(Context& c)
{
    CRAFTLOAD_t& loads = c.rec.records().raft_loads;
    const std::size_t rafts = size(c.n(32));
    if (c.version() < date::kRaftLoads) {
        c.rec.stage(loads) = {};
        return true;
    }
    // The values of the file's rafts are read over those they have.
    staged_rows(c.rec, loads.value[0], c.n(32));
    // Both reads take what the file holds and leave the rest as it was.
    c.at_slot(28);
    std::vector<float> three(3 * rafts);
    for (std::size_t r = 0; r < rafts; ++r) std::copy_n(loads.value[r], 3, &three[3 * r]);
    const bool whole = c.file.read_if_there({std::span<float>(three)});
    if (!c.file.good()) return false;
    for (std::size_t r = 0; r < rafts; ++r) std::copy_n(&three[3 * r], 3, loads.value[r]);
    if (!whole || c.version() < date::kRaftLoad4) return true;
    std::vector<float> fourth(rafts);
    for (std::size_t r = 0; r < rafts; ++r) fourth[r] = loads.value[r][3];
    c.file.read_if_there({std::span<float>(fourth)});
    for (std::size_t r = 0; r < rafts; ++r) loads.value[r][3] = fourth[r];
    return c.file.good();
}

void read_raft_factors(Context& c, int64_t first)
{
    StagedRecords& set = c.into(c.place(11));
    CIRAFT_t& rafts = set.records().rafts;
    for (int32_t r = 0; r < c.n(32); ++r) {
        float f = 1.0f;
        const int64_t at = first + r;
        if (c.version() >= date::kRaftFactors && at >= 1 && at <= INT32_MAX) {
            c.file.seek(at);
            if (!c.file.read_if_there({&f}) || !(f <= 10.0f && f > -10.0f)) f = 1.0f;
        }
        set.stage(rafts.raft[r].slope) = f;
    }
}

bool read_slab_bands(Context& c)
{
    CPLASH_t& plash = c.rec.records().plash;
    const int64_t s = c.model.header.at(32);
    c.rec.stage(plash.count) = 0;
    if (s == 0) return true;
    c.file.seek(s);
    int32_t bands = 0;
    if (!c.file.read({&bands})) return false;
    // Each band becomes a raft record after the rafts.
    if (!c.within(bands, model_limits::kSlabBands) || !c.within(int64_t{c.n(32)} + bands, model_limits::kRafts)) {
        return false;
    }
    for (int32_t b = 0; b < bands; ++b) {
        c.file.seek(s + 1 + 9 * int64_t{b});
        if (!read_records(c.file, staged_rows(c.rec, plash.band[b], 1))) return false;
    }
    c.rec.stage(plash.count) = bands;
    return true;
}

} // namespace kfsr
