// The plan outline of a pile by its type's shape.
#pragma once

#include <cstdint>

// Points an outline may take: the host's arc outline of a shape-7 pile stays
// within it, and the 3-D drawers add the centre and a closing point.
inline constexpr int32_t kPileOutlineCapacity = 64;
inline constexpr int32_t kPileOutlineMaxPoints = kPileOutlineCapacity - 2;

// Pile shapes, the last two digits of a pile type's code (100 × soil layer +
// shape); any other shape is round.
inline constexpr int32_t kPileRect = 1;
inline constexpr int32_t kPileArcOutline = 7;

// GETPILEPOLYARC: outline of a pile of type T at (X, Y) turned by ANGLE, with
// its arc flags: a rectangle A × B as 5 points closed on the first, flags 0;
// the host's outline with arc vertices for shape 7 (STYLE chooses its form,
// 0 in plan, 72 for the 3-D bodies), at most kPileOutlineMaxPoints points; a
// round pile as N = 1, the centre in XO(1), YO(1) and the diameter A in
// XO(2).  N = 0 for a type outside the pile-type table.  XO, YO and FLAGS
// must hold kPileOutlineCapacity values.
void GETPILEPOLYARC(const float& X, const float& Y, const float& ANGLE, const int32_t& T, int32_t& N, float* XO,
                    float* YO, int32_t* FLAGS, const int32_t& STYLE);
