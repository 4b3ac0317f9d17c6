// The columns standing on a pile cap, drawn on its detail: outlines and bars
// in plan, the column and its starter bars in the cap's vertical section, and
// the section outline of one cap step.  S is the detail scale of the cap
// working area; sizes given in S keep one size on paper.
#pragma once

#include <cstdint>

// Every column of cap-type row KCAP: YBASE the level of the cap underside in
// the section, YTOPCAP where the column meets the cap, HTOP the cap's overall
// height, HCAP the sum of its step heights, YDOWEL the height above YBASE at
// which the starter bars start.  The column line type of the settings draws
// the outlines, the bar line type the bars.
void DRW_CTCOL(const int32_t& KCAP, const float& YDOWEL, const float& YTOPCAP, const float& YBASE, const float& HTOP,
               const float& HCAP);

// Bars of the rectangular column section B by H centred at (X, Y), turned by
// A degrees: tie, corner bars (N1 of diameter D1 labelled on each side), N2
// bars along each side of length H and N3 along each side of length B.
void DRW_COLSEC(const float& X, const float& Y, const float& B, const float& H, const float& A, const int32_t& D1,
                const int32_t& D2, const int32_t& D3, const int32_t& N1, const int32_t& N2, const int32_t& N3);

// N starter bars from XA to XB rising from Y0 to Y1, with hooks, bottom legs,
// two ties (HT above Y0 less 100, and near the foot) and their spacing text.
// K and P are not used.  Nothing for N <= 1.
void DRW_BARS(const float& XA, const float& XB, const float& Y0, const float& Y1, const int32_t& N, const int32_t& K,
              const float& P, const float& HT);

// Section outline of one cap step: the faces at X and X + W from Y up to
// Y + H and, when DL is not 0 and FLAG is not 1, its shoulders DL and DR.
void DRW_CSTUB(const float& X, const float& Y, const float& H, const float& DL, const float& W, const float& DR,
               const int32_t& FLAG);
