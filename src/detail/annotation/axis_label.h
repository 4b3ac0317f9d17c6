// The short number label of pile symbols and axis bubbles.
#pragma once

#include <cstdint>

// TEXT (3 characters) and NCH = the label of the number V as the host writes
// it; W = the text height for the label size H: 1.2 H for one character, 1.1 H
// for two, 0.9 H for three, unchanged for any other count.
void AXLABEL(const int32_t& V, const float& H, float& W, int32_t& NCH, char* TEXT, int TEXT_len);

// The label of NUM centred on (X, Y) for the label size H: height W of
// AXLABEL, character width WIDTH_FACTOR times it, not turned.
void draw_number_label(int32_t NUM, float X, float Y, float H, float WIDTH_FACTOR);
