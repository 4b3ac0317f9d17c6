// Longitudinal bars of the nine section shapes in three groups: group 1 the
// corner bars, group 2 bars along horizontal faces, group 3 bars along
// vertical faces.  c is the cover (face to bar centre), s the largest bar
// spacing of the flanged shapes.  Each routine refills the layout; one whose
// bars do not fit into a group's table leaves every group empty and returns
// false.
#pragma once

#include <cstdint>

#include "rcdesign/fiber_section.h"

// The rectangle, counting bars by diameter d: 4 corner bars, and along each
// face the bars that fit with 50 mm clear less two, or half the preset
// group-2 or group-3 count found in the layout on entry (an odd preset is
// taken one lower).
bool BARS_RECT(const float& B, const float& H, const float& c, const int32_t& d, BAR_LAYOUT& bars);

bool BARS_T(const float& B, const float& H, const float& BF, const float& HF, const float& EF,
            const float& c, const int32_t& s, BAR_LAYOUT& bars);
bool BARS_T_INV(const float& B, const float& H, const float& BF, const float& HF, const float& EF,
                const float& c, const int32_t& s, BAR_LAYOUT& bars);
bool BARS_L_BR(const float& B, const float& H, const float& BF, const float& HF, const float& c,
               const int32_t& s, BAR_LAYOUT& bars);
bool BARS_L_BL(const float& B, const float& H, const float& BF, const float& HF, const float& c,
               const int32_t& s, BAR_LAYOUT& bars);
bool BARS_L_TL(const float& B, const float& H, const float& BF, const float& HF, const float& c,
               const int32_t& s, BAR_LAYOUT& bars);
bool BARS_L_TR(const float& B, const float& H, const float& BF, const float& HF, const float& c,
               const int32_t& s, BAR_LAYOUT& bars);
bool BARS_I(const float& B, const float& H, const float& BF, const float& HF, const float& EF,
            const float& BF2, const float& HF2, const float& EF2, const float& c, const int32_t& s,
            BAR_LAYOUT& bars);
bool BARS_CROSS(const float& B, const float& H, const float& BF, const float& HF, const float& EF,
                const float& DF, const float& c, const int32_t& s, BAR_LAYOUT& bars);

// INT((L - 50)/(d + 50)): the bar spaces along L for bars of diameter d with
// 50 mm clear between them; 0 for a diameter of -50 or less.
void BAR_FIT_COUNT(const float& L, const int32_t& d, int32_t& count);
