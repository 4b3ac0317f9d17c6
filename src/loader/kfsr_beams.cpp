// Slots 13 to 15: ground beams, ring beams, foundation beams and slab bands,
// each kind's sections and then its placed members, in the block layout of
// the older files or the record layout.
#include <bit>

#include "loader/kfsr_sections.h"
#include "loader/kfsr_versions.h"

namespace kfsr {

namespace {

std::size_t size(int64_t n) { return static_cast<std::size_t>(n); }

// N section records of INTS integers and a real: in the block layout one
// read of them all, else one read each.  Each record's values go to FILL.
template <class Fill>
bool read_section_records(Context& c, int64_t n, int ints, Fill fill)
{
    std::vector<int32_t> v;
    const std::size_t width = size(ints + 1);
    if (c.blocks()) {
        if (!c.file.read_values(v, n * (ints + 1))) return false;
        for (std::size_t k = 0; k + width <= v.size(); k += width) fill(&v[k]);
        return true;
    }
    v.resize(width);
    for (int64_t k = 0; k < n; ++k) {
        if (!c.file.read({std::span<int32_t>(v)})) return false;
        fill(v.data());
    }
    return true;
}

bool read_beam_kind(Context& c, int slot, int nsec, int nplaced, std::vector<BeamSection>& sections,
                    std::vector<Placement>& placed)
{
    c.at_slot(slot);
    sections.clear();
    const auto fill = [&](const int32_t* v) {
        sections.push_back({{v[0], v[1], v[2], v[3]}, std::bit_cast<float>(v[4])});
    };
    // Block order: node 1, node 2, section, eccentricity, grid line.
    return read_section_records(c, c.n(nsec), 4, fill) &&
           block_or_records<int32_t>(c, c.n(nplaced), {2, 0, 1, 4, 3}, placed);
}

bool read_fbeam_sections(Context& c)
{
    Model& m = c.model;
    m.fbeam_sections.clear();
    const auto fill = [&](const int32_t* v) {
        m.fbeam_sections.push_back({{v[0], v[1], v[2], v[3], v[4]}, std::bit_cast<float>(v[5]), 0});
    };
    if (c.blocks() || c.version() < date::kFBeamSeventh) return read_section_records(c, c.n(24), 5, fill);
    m.fbeam_sections.assign(size(c.n(24)), {});
    for (FBeamSection& s : m.fbeam_sections) {
        if (!c.file.read({std::span<int32_t>(s.value), &s.real, &s.seventh})) return false;
    }
    return true;
}

// Slab bands: block records of four integers (not used, node 1, node 2, grid
// line), else placement records.
bool read_slab_band_placements(Context& c)
{
    Model& m = c.model;
    if (!c.blocks()) return read_placements(c, c.n(26), m.slab_bands);
    std::vector<int32_t> v;
    if (!c.file.read_values(v, 4 * int64_t{c.n(26)})) return false;
    m.slab_bands.clear();
    for (std::size_t k = 0; k + 4 <= v.size(); k += 4) m.slab_bands.push_back({0, v[k + 1], v[k + 2], v[k + 3], 0});
    return true;
}

} // namespace

bool read_beams(Context& c)
{
    Model& m = c.model;
    if (!read_beam_kind(c, 13, 20, 21, m.ground_beam_sections, m.ground_beams)) return false;
    if (!read_beam_kind(c, 14, 22, 23, m.ring_beam_sections, m.ring_beams)) return false;
    c.at_slot(15);
    // Foundation beams in block order: section, node 1, node 2, eccentricity,
    // grid line.
    if (!read_fbeam_sections(c) || !block_or_records<int32_t>(c, c.n(25), {0, 1, 2, 4, 3}, m.fbeams) ||
        !read_slab_band_placements(c)) {
        return false;
    }
    if (!c.sect(4)) m.ground_beam_sections.clear();
    if (!c.place(4)) m.ground_beams.clear();
    if (!c.sect(6)) m.ring_beam_sections.clear();
    if (!c.place(6)) m.ring_beams.clear();
    if (!c.sect(3)) m.fbeam_sections.clear();
    if (!c.place(3)) m.fbeams.clear();
    if (!c.place(5)) m.slab_bands.clear();
    return true;
}

} // namespace kfsr
