// Bar labels with the steel-grade glyph (the byte 0x81 + grade of the host's
// drawing font), drawn with the annotation pen, width 2 H, height 3 H,
// centred on (X, Y) at their base, turned by ANGLE degrees.  The text switch
// of CDRAWSTATE suppresses them.  A grade outside 1 to 4 is taken as the
// nearest of them.
#pragma once

#include <cstdint>

// Bars by spacing: glyph, diameter D, "@", spacing S (mm): 8@200.  A spacing
// of 1000 mm or more shows as **0.
void TXT_BARSP(const int32_t& D, const int32_t& S, const float& X, const float& Y, const float& ANGLE,
               const int32_t& GRADE, const float& H);

// Bars by count: count N, glyph, diameter |D|: 12 25.
void TXT_BARN(const int32_t& N, const int32_t& D, const float& X, const float& Y, const int32_t& GRADE,
              const float& ANGLE, const float& H);
