// The columns of the structural model in plan (section outline and label)
// and in 3-D (a stub from the column's base level, or the top of the column
// cap on it, up to the upper level), and the solid between two four-cornered
// outlines that the footing and column-cap drawers share.
#pragma once

#include <cstdint>

// DRW_CL: all columns (0), column N, or column |N| erased (N < 0).
void DRW_CL(const int32_t& N);
// ERASE_CL: 0 regenerates the view; otherwise DRW_CL(-N).
void ERASE_CL(const int32_t& N);
// DRAWTAI: the six faces of the solid whose bottom corners are points 1-4
// and whose top corners are points 5-8 (point k + 4 above point k).
void DRAWTAI(const float* X, const float* Y, const float* Z, const int32_t& MODE);
