// Slots 4 to 10: the nodes, the grid lines with their arc data, the columns
// and sections of the structural model, the walls and full walls, and the
// placement entries with one value per column.
#include "loader/kfsr_sections.h"
#include "loader/kfsr_versions.h"

#include <algorithm>

namespace kfsr {

namespace {

std::size_t size(int64_t n) { return static_cast<std::size_t>(n); }

// Block layout: N records of five values in one read, in the order that
// ORDER gives for section, node 1, node 2, grid line, eccentricity.
template <class T>
bool read_placement_block(Context& c, int64_t n, const int (&order)[5], std::vector<Placement>& out)
{
    std::vector<T> v;
    if (!c.file.read_values(v, 5 * n)) return false;
    out.clear();
    for (std::size_t k = 0; k + 5 <= v.size(); k += 5) {
        const auto at = [&](int j) { return static_cast<int32_t>(v[k + size(order[j])]); };
        out.push_back({at(0), at(1), at(2), at(3), at(4)});
    }
    return true;
}

// Thicknesses one real per read from the slot's record, then the placed
// members; block records of T (node 1, node 2, section, eccentricity, grid line).
template <class T>
bool read_wall_kind(Context& c, int slot, int nsec, int nplaced, std::vector<float>& thickness,
                    std::vector<Placement>& placed)
{
    c.at_slot(slot);
    thickness.assign(size(c.n(nsec)), 0.0f);
    for (float& t : thickness) {
        if (!c.file.read({&t})) return false;
    }
    return block_or_records<T>(c, c.n(nplaced), {2, 0, 1, 4, 3}, placed);
}

} // namespace

template <class T>
bool block_or_records(Context& c, int64_t n, const std::array<int, 5>& order, std::vector<Placement>& out)
{
    int o[5] = {order[0], order[1], order[2], order[3], order[4]};
    return c.blocks() ? read_placement_block<T>(c, n, o, out) : read_placements(c, n, out);
}
template bool block_or_records<int16_t>(Context&, int64_t, const std::array<int, 5>&, std::vector<Placement>&);
template bool block_or_records<int32_t>(Context&, int64_t, const std::array<int, 5>&, std::vector<Placement>&);

bool read_placements(Context& c, int64_t n, std::vector<Placement>& out)
{
    out.clear();
    for (int64_t k = 0; k < n; ++k) {
        Placement p;
        if (!c.file.read({&p.section, &p.node1, &p.node2, &p.net, &p.ecc})) return false;
        out.push_back(p);
    }
    return true;
}

bool read_plan(Context& c)
{
    StagedRecords& set = c.rec;
    Records& r = set.records();
    c.at_slot(4);
    if (!c.file.read({set.stage(values_of<float>(r.nodes.xy, c.n(1)))})) return false;
    c.at_slot(5);
    if (!c.file.read({set.stage(values_of<int16_t>(r.jan.arc, c.n(4))), set.stage(values_of<int32_t>(r.jan.index, c.n(5)))})) {
        return false;
    }
    c.at_slot(6);
    c.model.grid_lines.assign(size(c.n(7)), {});
    for (auto& line : c.model.grid_lines) {
        if (!c.file.read({std::span<int32_t>(line)})) return false;
    }
    // The current grid-line record is left on the last grid line read.
    if (!c.model.grid_lines.empty()) std::copy_n(c.model.grid_lines.back().data(), 3, set.stage(r.jan.current));
    // Slot 7: the structural model's section pairs, its columns and its
    // section table.
    c.at_slot(7);
    StagedRecords& sections = c.into(c.sect(14));
    StagedRecords& columns = c.into(c.place(14));
    return c.file.read({sections.stage(values_of<float>(sections.records().sections.sizes, c.n(8)))}) &&
           c.file.read({columns.stage(values_of<int16_t>(columns.records().columns.columns, c.n(9)))}) &&
           c.file.read({sections.stage(values_of<int16_t>(sections.records().sections.records, c.n(8)))});
}

bool read_walls(Context& c)
{
    Model& m = c.model;
    if (!read_wall_kind<int16_t>(c, 8, 10, 11, m.wall_thickness, m.walls)) return false;
    if (!read_wall_kind<int32_t>(c, 9, 12, 13, m.full_wall_thickness, m.full_walls)) return false;
    if (!c.sect(2)) m.wall_thickness.clear();
    if (!c.place(2)) m.walls.clear();
    if (!c.sect(7)) m.full_wall_thickness.clear();
    if (!c.place(7)) m.full_walls.clear();
    // Slot 10: the placement entries, then one value per column.
    c.at_slot(10);
    StagedRecords& set = c.into(c.place(14));
    CS_KCL_STEL_t& kcl = set.records().kcl;
    const std::span<char> entries(reinterpret_cast<char*>(&kcl.entry[0][0]), 32 * size(c.n(14)));
    return c.file.read({set.stage(entries), set.stage(values_of<int32_t>(kcl.value, c.n(9)))});
}

} // namespace kfsr
