// Drawing blocks of the stand-in host: what PH_LOADBLOCK loads and
// PH_INSERTBLOCK places, such as the title block BTL.T.
//
// A block file is text, one item a line, words separated by blanks; blank
// lines and lines starting with '#' are skipped:
//
//   line X1 Y1 X2 Y2
//   text X Y HEIGHT TEXT
//
// TEXT is the rest of the line (GBK, as the module's texts), drawn centred
// on (X, Y) at its base with a character width of 0.75 HEIGHT.  A block file
// with a line that is none of these, or with no item, is refused.
//
// The extent ext(1..4) handed back is the left x, the bottom y, the top y
// and the right x of the block's lines and text points, so that (ext(4),
// ext(2)) is its lower right corner.
//
// Placement: PH_INSERTBLOCK's transform is (dx, dy, dz, sx, sy, sz, rx, ry,
// rz): a block point p becomes (dx, dy) + scaled p turned by rz degrees.
// Mode 1 places it so; an insertion point other than 9999.0 (which means
// none) is added to the shift.  Strokes and texts take the current pen.
#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "plothost/display_list.h"

struct BlockLine {
    Point a, b;
};

struct BlockText {
    Point at;
    double height = 0.0;
    std::string text;  // GBK
};

struct Block {
    std::vector<BlockLine> lines;
    std::vector<BlockText> texts;

    // Left, bottom, top, right.
    std::array<float, 4> extent() const;
};

// Reads a block file; nothing when it cannot be read or is refused.
std::optional<Block> read_block(const std::filesystem::path& file);

// The placement of PH_INSERTBLOCK.
struct BlockPlacement {
    double dx = 0.0, dy = 0.0, sx = 1.0, sy = 1.0, angle_deg = 0.0;

    Point apply(Point p) const;
};
