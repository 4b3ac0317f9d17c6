#include "kfmain/record_set.h"

#include <memory>

namespace kfproject {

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
}

void clear_records()
{
    // Built on the heap: the twelve records together are about a megabyte.
    const auto empty = std::make_unique<RecordSet>();
    commit(*empty);
}

} // namespace kfproject
