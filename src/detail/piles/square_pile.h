// The standard detail of a precast square pile: the section with its cage,
// the head and the tip lying horizontally at full size between break lines,
// the head mesh in plan and in an oblique view, an overview of the whole
// pile at a tenth of its length with its nodes, and the lifting loop.  The
// figures follow from the side, the length, the two bar diameters, the
// stirrup code and the node positions of the pile-type row.
#pragma once

#include <cstdint>

// Pile-type row IPT at size unit SC; L is the soil layer its length refers
// to.  A row without a usable side draws nothing; more than 5 nodes are drawn
// up to the fifth with a message.
void DRW_SQPILE(const int32_t& IPT, const float& SC, const int32_t& L);

// Upright break line at x = C from y = A1 to y = A2 (A1 below A2), size H,
// and the same symbol lying, at y = C from x = A1 to x = A2.
void BRK_LINE(const float& A1, const float& A2, const float& C, const float& H);
void BRK_LINEV(const float& A1, const float& A2, const float& C, const float& H);
