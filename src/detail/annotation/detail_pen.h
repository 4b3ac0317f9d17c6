// The pens of the pile-cap details, as (layer, line type, width, colour, tag).
#pragma once

#include <cstdint>

struct DetailPen {
    int32_t layer, ltype, width, colour, tag;
};

inline constexpr DetailPen kTitlePen{6, 1, 2, 15, 1};       // title and its underline
inline constexpr DetailPen kCapOutlinePen{52, 1, 1, 14, 1}; // cap steps, cushion, socket
inline constexpr DetailPen kBarPen{6, 1, 2, 12, 1};         // bars, heavy
inline constexpr DetailPen kThinBarPen{6, 1, 1, 12, 1};     // side bars of a column section
inline constexpr DetailPen kBarOutlinePen{6, 1, 1, 14, 1};  // outlines of the bar diagrams
inline constexpr DetailPen kTickPen{120, 1, 2, 7, 1};       // ticks on labelled bars
inline constexpr DetailPen kLabelPen{120, 1, 1, 7, 1};      // leaders and labels
inline constexpr DetailPen kColumnPen{2, 1, 1, 14, 1};      // column outlines
inline constexpr DetailPen kBarTextPen{6, 1, 1, 7, 1};      // the starter bars' spacing text
inline constexpr DetailPen kTriangleTickPen{6, 1, 2, 15, 1};
inline constexpr DetailPen kTriangleLeaderPen{6, 1, 1, 7, 1};

void set_pen(const DetailPen& pen);
