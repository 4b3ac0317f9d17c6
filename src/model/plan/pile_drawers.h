// The piles and pile caps of the foundation plan, in plan (outline and a
// short text) or in 3-D (bodies), by the view mode of CDRAWSTATE (2 plan, 3
// three-dimensional).
//
// Each drawer takes N: 0 for all, n > 0 for element n, n < 0 to erase element
// |n| by drawing it again in colour 0; a single element is flushed to the
// view at once.  The erase routines regenerate the whole view for 0.
// Numbers outside the host's tables draw nothing.
#pragma once

#include <cstdint>

// Free piles: outline (pen 141, colour 13) with the pile length (colour 15)
// when LS(50) is 1; in 3-D a body from the pile's top level down by its length.
void DRW_PILE(const int32_t& N);
void ERASE_PILE(const int32_t& N);
// Pile caps: the lowest step's outline, the piles and the cap's pile length
// (LS(50) = 1) or type name, pen 131, colour 14 (text 15); in 3-D every step's
// body and the piles below the cap's bottom.
void DRW_DAIS(const int32_t& N);
void ERASE_DAIS(const int32_t& N);
// The second plan symbol of the free piles, all (0) or pile N: the outline and
// a cross of two 300 lines, in the pen of the layer "桩".
void DRAW_PILE(const int32_t& N);
