// Rounded contour values for a range, the decade of a number, and the label
// positions kept per contour so that labels do not pile up.
#pragma once

#include <cstdint>

inline constexpr int kContourValues = 101;

// COUNT rounded values from about LOW to HIGH into VALUES (room for 101).
void JDGXV(const float& high, const float& low, int32_t& count, float* values);

// E with 1 <= |V| / 10^E < 10; 0 for V = 0.
void CAL_L(const float& v, int32_t& e);

// Offers (X, Y) as a label position of contour K: ACCEPTED 0 when a kept
// position lies within 0.05 (|dx| + |dy|), else 1 (kept when there is room).
void ADDDGD(const int32_t& k, const float& x, const float& y, int32_t& accepted);
