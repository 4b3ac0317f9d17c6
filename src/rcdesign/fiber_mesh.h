// The concrete of a section cut into small rectangular fibres.
#pragma once

#include "rcdesign/fiber_section.h"

// Appends the fibres of the rectangle W × V with lower left corner (x0, y0):
// the fewest columns and rows whose fibres are not larger than size, rows
// from the bottom, each from the left.  A rectangle with a side of 0 or less
// (or not finite) adds none; one whose fibres do not fit into the table adds
// none and returns false.
bool RECT_FIBERS(const float& W, const float& V, const float& size, const float& x0,
                 const float& y0, FIBERS& fibers);

// Centres zero offsets (CENTRE_OFFSETS), refills the fibre table from the
// shape's rectangles with fibres of at most 50 mm, coarser where a large
// section would not fit into the table, and builds the outline.
void FIBER_MESH(const int32_t& shape, const float& B, const float& H, SECT_DIMS& dims,
                FIBERS& fibers, OUTLINE& outline);
