// The wall axis of the section detail with its dimensions to the footing
// edges and the title number under it, and the pen of a named layer drawn
// with a given line type.
#pragma once

#include <cstdint>

// Axis of a section of kind K at x = XA from below the dimension rows up to
// YTOP, the dimensions from it to the footing edges XL and XR, and, when NO
// is positive, the title number NO under the section.
void DRAWAXIS(const int32_t& K, const float& XA, const float& XL, const float& XR, const float& YTOP,
              const int32_t& NO);

// Sets the pen of the named layer with line type LTYPE and the current
// pen's tag.
void LLAYERS_LINETYPE(const char* NAME, int NAME_len, const int32_t& LTYPE);
