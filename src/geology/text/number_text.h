// Chart and contour numbers as short texts whose width follows the size of
// the number, and the drawing of such a number at a point.
//
// Texts are 80 characters: the number left-justified, blanks after it; N the
// used length.  The pen code of the drawing routines: 0 keeps the current
// pen, c > 0 draws with colour c on layer 451, -c with colour c on layer 452
// and in parentheses.
#pragma once

#include <cstdint>

inline constexpr int kNumberTextLength = 80;

// V in the form that suits its size (3.14, 37.3, 373, -0.50, 0).
void RCH(const float& v, char* text, int text_len, int32_t& n);

// |V| with one decimal, right-justified in a width that grows with it; for
// |V| >= 1.0E7 nothing is written.
void DCA(const float& v, char* text, int text_len, int32_t& n);

// Draws the real V (in RCH's form) or the integer K at (X, Y) with width W,
// height H, alignments HA and VA and the angle.
void DRAWSZ(const int32_t& pen, const float& v, const float& x, const float& y, const float& w, const float& h,
            const int32_t& ha, const int32_t& va, const float& angle);
void DRAWZS(const int32_t& pen, const int32_t& k, const float& x, const float& y, const float& w, const float& h,
            const int32_t& ha, const int32_t& va, const float& angle);
