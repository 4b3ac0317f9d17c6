#include "kfmain/record_set.h"

#include <cstring>
#include <memory>
#include <string>

namespace kfproject {

namespace {

// The geology file named by the project last read.
std::array<char, 40>& project_geology_field()
{
    static std::array<char, 40> field{};
    return field;
}

GeologyPlacement& project_placement()
{
    static GeologyPlacement placement;
    return placement;
}

} // namespace

GeologyPlacement project_geology_placement() { return project_placement(); }

std::string project_geology()
{
    const std::array<char, 40>& f = project_geology_field();
    std::string name(f.data(), f.size());
    name.erase(name.find_last_not_of(std::string(" \0", 2)) + 1);
    return name;
}

void commit(const RecordSet& set)
{
    CPILE = set.piles;
    CTYPEPILE = set.pile_types;
    CIDAIS = set.placed_caps;
    CDAIS = set.cap_types;
    CXY_RV_FDT = set.nodes;
    CRVGJ = set.sections;
    CRVGJBZ = set.columns;
    CPAPERPARA = set.paper;
    CFULLWALL = set.full_walls;
    CDLQL = set.beam_kinds;
    CIDJQL = set.beams_placed;
    LTR_KFRVSGT_PARA = set.draw_params;
    project_geology_field() = set.geology;
    project_placement() = set.geology_placement;
}

RecordSet& empty_record_set()
{
    static const std::unique_ptr<RecordSet> set = std::make_unique<RecordSet>();
    std::memset(static_cast<void*>(set.get()), 0, sizeof *set);
    return *set;
}

void clear_records() { commit(empty_record_set()); }

} // namespace kfproject
