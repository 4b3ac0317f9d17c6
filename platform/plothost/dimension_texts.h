// Where the stand-in host puts a dimension text that does not fit between
// its extension lines, once the whole drawing is known: as CAD programs do,
// beyond an extension line, reading away from it, with the dimension line
// carried on under the text; an open end first (one that no other dimension
// line of the drawing continues, so that a chain of short dimensions does not
// pile its texts on each other), the end the module asks for first among
// equals.  When neither end is clear, the text goes on a short leader from
// the middle of the dimension line, in one of four directions at two lengths.
// The first of these places whose ink keeps clear of every other text is
// taken (texts placed so far included); the first of all when none is clear.
#pragma once

#include <cstddef>
#include <vector>

#include "plothost/dimension.h"
#include "plothost/display_list.h"

// A dimension text that does not fit, drawn centred for now.
struct PendingDimensionText {
    std::size_t item = 0;   // the text's index in the drawing's items
    DimensionLine line;
    double tick = 0.0;
    int preferred_end = 0;  // 1, 2, or 0 for none
};

// Moves each pending text of `drawing` to its place and adds the lines that
// carry its dimension line to it (in the text's style).  `lines` are the
// dimension lines of every dimension of the drawing.
void place_dimension_texts(Drawing& drawing, const std::vector<DimensionLine>& lines,
                           const std::vector<PendingDimensionText>& texts);
