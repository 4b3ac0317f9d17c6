// The section detail of one strip footing: the cross-section of the footing
// of any section kind with the wall standing on it, the cushion or base
// layer, the brick or rubble steps, the reinforced-concrete part with its
// bars, the axis, the title number, the dimension chains and level marks,
// and the ring beams the wall carries.  Drawn into the drawing the caller
// has open, in the section frame (strip_common.h) at the drawing scale.
#pragma once

#include <cstdint>

// One entry of a table of section details, in this order.
struct TjDetail {
    int32_t section;    // strip-footing section id
    int32_t axis_x;     // x of the axis in the section frame
    int32_t ring1;      // first ring-beam row, 0 for none
    int32_t ring1_x;    // x of its centre
    int32_t ring2;      // second ring-beam row, 0 for none
    int32_t ring2_x;
};
static_assert(sizeof(TjDetail) == 24);

// Draws the detail of entry I (from 1) of the table DETAILS at the scale of
// CPAPERPARA, titled with the number I.  I below 1 draws nothing.
void HTJPM(const int32_t& I, const TjDetail* DETAILS);

// Draws one section detail: axis at XA, ring beams RB(2) centred at XQ(2),
// section shape record WA (16 values; the brick outline writes WA(16)), at
// scale S (which CPAPERPARA takes), titled NO (none when NO is 0 or less).
void DRAWTJDETAIL(const float& XA, const int32_t* RB, float* WA, const float& S, const int32_t& NO,
                  const float* XQ);
