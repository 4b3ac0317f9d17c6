// Text along a line.
#pragma once

#include <cstdint>

// Writes N characters of TEXT centred on the middle of the segment
// (X1, Y1)-(X2, Y2), along it and turned so that it reads upright, character
// width W and height H, with the current pen.  A text turned over is aligned
// on its opposite edge, so that it stays on the same side of the segment; a
// segment of length 0.0001 or less is written horizontally.  N <= 0 draws
// nothing; N is never more than the field's length TEXT_len.
void DRAWZFBYLINE(const int32_t& N, const char* TEXT, int TEXT_len, const float& W, const float& H, const float& X1,
                  const float& Y1, const float& X2, const float& Y2);
