// A private copy of the twelve host records that the project reader fills;
// the records themselves change only when the whole file has been read.
#pragma once

#include "host/kf_records.h"

namespace kfproject {

struct RecordSet {
    KfPiles piles{};
    KfPileTypes pile_types{};
    KfPlacedCaps placed_caps{};
    KfCapTypes cap_types{};
    KfNodes nodes{};
    KfSections sections{};
    KfColumns columns{};
    KfPaper paper{};
    KfFullWalls full_walls{};
    KfBeamKinds beam_kinds{};
    KfBeamsPlaced beams_placed{};
    KfDrawParams draw_params{};
};

// Copies the set into the host records.
void commit(const RecordSet& set);

// Empties the host records.
void clear_records();

} // namespace kfproject
