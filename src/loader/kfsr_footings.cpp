// Slots 11, 12, 19 and 20: isolated-footing kinds and the footing at each
// node, the strip-footing sections and strip footings in the four
// generations of the file, the footing kinds per node and grid line, and the
// isolated-footing parameters.
#include <bit>

#include "loader/kfsr_sections.h"
#include "loader/kfsr_versions.h"

namespace kfsr {

namespace {

std::size_t size(int64_t n) { return static_cast<std::size_t>(n); }

// A section record of the block generations: type, B, H, B1, H1, bottom
// level, EC, ZJ, GJ, WLZJ, WLGJ, then HENDL and HENDR when it has 13 values.
StripSection block_section(const int32_t* v, int values)
{
    StripSection s;
    s.type = v[0], s.b = v[1], s.h = v[2], s.b1_wlb = v[3], s.h1_wlh = v[4];
    s.bottom = std::bit_cast<float>(v[5]);
    s.ec = v[6], s.zj_btop4 = v[7], s.gj = v[8], s.wlzj_hall = v[9], s.wlgj_btop6 = v[10];
    if (values == 13) s.hendl = v[11], s.hendr = v[12];
    return s;
}

// One read of N18 section records of VALUES values, followed in the same
// read by the N7 pairs when JOINT; else the pairs in a read of their own.
bool read_strip_blocks(Context& c, int values, bool joint)
{
    Model& m = c.model;
    const int64_t nsec = c.n(18), nlines = c.n(7);
    std::vector<int32_t> v;
    if (!c.file.read_values(v, values * nsec + (joint ? 2 * nlines : 0))) return false;
    m.strip_sections.clear();
    for (int64_t k = 0; k < nsec; ++k) m.strip_sections.push_back(block_section(&v[size(k * values)], values));
    std::size_t at = size(values * nsec);
    if (!joint) {
        if (!c.file.read_values(v, 2 * nlines)) return false;
        at = 0;
    }
    m.strip_pairs.clear();
    for (int64_t k = 0; k < nlines; ++k, at += 2) m.strip_pairs.push_back({v[at], v[at + 1]});
    return true;
}

// The record generation: one read per section record, then the placements.
bool read_strip_records(Context& c)
{
    Model& m = c.model;
    const bool extra = c.version() >= date::kStripExtra;
    const bool flag = c.version() >= date::kStripFlag;
    m.strip_sections.assign(size(c.n(18)), {});
    for (StripSection& s : m.strip_sections) {
        if (!c.file.read({&s.bwall, &s.type, &s.b, &s.h, &s.h1_wlh, &s.b1_wlb, &s.bottom, &s.ec, &s.zj_btop4, &s.gj,
                          &s.wlzj_hall, &s.wlgj_btop6})) {
            return false;
        }
        if (extra && !c.file.read({&s.extra, &s.hendl, &s.hendr})) return false;
        if (!extra && !c.file.read({&s.hendl, &s.hendr})) return false;
        if (flag && !c.file.read({&s.flag})) return false;
        s.has_flag = flag;
    }
    return read_placements(c, c.n(19), m.strip_footings);
}

} // namespace

bool read_footings(Context& c)
{
    // Slot 11: the isolated-footing kinds, then the footing at each node.
    c.at_slot(11);
    StagedRecords& kinds = c.into(c.sect(8));
    if (!read_records(c.file, staged_rows(kinds, kinds.records().layout.type[1], c.n(16)))) return false;
    StagedRecords& at_nodes = c.into(c.place(8));
    if (c.n(16) > 0 && !read_records(c.file, staged_rows(at_nodes, at_nodes.records().layout.node[1], c.n(1)))) {
        return false;
    }

    // Slot 12: the strip footings.
    Model& m = c.model;
    c.at_slot(12);
    m.strip_generation = strip_generation(c.version(), c.options.variant);
    bool read = false;
    switch (m.strip_generation) {
    case StripGeneration::Block13: read = read_strip_blocks(c, 13, false); break;
    case StripGeneration::Block11: read = read_strip_blocks(c, 11, false); break;
    case StripGeneration::Joint: read = read_strip_blocks(c, 13, true); break;
    case StripGeneration::Records: read = read_strip_records(c); break;
    }
    if (!read) return false;
    // The joint read is taken only with the strip footings placed; without
    // them neither table is.
    const bool joint = m.strip_generation == StripGeneration::Joint;
    const bool sections = joint ? c.place(1) : c.sect(1);
    CDJLAYOUT_t& layout = c.rec.records().layout;
    if (!sections) m.strip_sections.clear(), c.rec.stage(layout.ntjsec) = 0;
    if (!c.place(1)) m.strip_pairs.clear(), m.strip_footings.clear(), c.rec.stage(layout.ntj) = 0;
    return true;
}

bool read_kinds_and_params(Context& c)
{
    Model& m = c.model;
    c.at_slot(19);
    Records& r = c.rec.records();
    if (!c.file.read({c.rec.stage(values_of<int32_t>(r.djkind.kind, c.n(1))),
                      c.rec.stage(values_of<int32_t>(r.tjkindnet.kind, c.n(7)))})) {
        return false;
    }
    // Slot 20, addressed from its record S: seven records per node, or a
    // count and ten records per named node.
    const int64_t s = m.header.at(20);
    m.footing_params.clear();
    m.footing_params_counted = c.version() >= date::kCountedParams;
    if (!m.footing_params_counted) {
        for (int32_t i = 1; i <= c.n(1); ++i) {
            FootingParams p;
            p.node = i;
            c.file.seek(s + 7 * int64_t{i - 1});
            if (!c.file.read({&p.kind, std::span<float>(p.value.data(), 6)})) return false;
            m.footing_params.push_back(p);
        }
        return true;
    }
    int32_t count = 0;
    c.file.seek(s);
    if (!c.file.read({&count}) || !c.within(count, kUnboundedCount)) return false;
    for (int64_t k = 0; k < count; ++k) {
        FootingParams p;
        c.file.seek(s + 1 + 10 * k);
        if (!c.file.read({&p.node, &p.lead, &p.kind, std::span<float>(p.value)})) return false;
        m.footing_params.push_back(p);
    }
    return true;
}

} // namespace kfsr
