// A private copy of the twelve host records that the project reader fills;
// the records themselves change only when the whole file has been read.
#pragma once

#include <array>
#include <string>
#include <type_traits>

#include "host/kf_records.h"

namespace kfproject {

// Where the geology's borehole mesh lies on the plan: the shift taken off the
// borehole positions as read (mm), the centre of the turn (mm) and the angle
// (degrees, counter-clockwise), as the geology reference keeps them.
struct GeologyPlacement {
    float x0 = 0.0f, y0 = 0.0f;
    float xc = 0.0f, yc = 0.0f;
    float angle = 0.0f;
};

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
    // The project's geology file (a file of the project folder), GBK, blank
    // padded as the geology reference keeps it; all blanks: none.
    std::array<char, 40> geology{};
    GeologyPlacement geology_placement{};
};

static_assert(std::is_trivially_copyable_v<RecordSet>);

// The one set the reader fills, made once (the records together are about a
// megabyte, too much to make afresh for every file read) and handed out
// empty.
RecordSet& empty_record_set();

// Copies the set into the host records.
void commit(const RecordSet& set);

// Empties the host records.
void clear_records();

// The geology file named by the project last read, as GBK bytes without the
// padding; empty when it names none.
std::string project_geology();
// The placement of its mesh (all zero when the project gives none).
GeologyPlacement project_geology_placement();

} // namespace kfproject
