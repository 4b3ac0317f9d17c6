// Bar selection of a rectangular column section under an axial force and a
// moment about each axis: one diameter for the four corner bars, one
// diameter and count for the bars of the bottom and top faces, one for the
// left and right faces.  Greedy growth face by face, each step checked
// against the load contour, then the areas trimmed by bisection.
//
// Units and frame as the load-contour check (rect_check.h).
#pragma once

#include <cstdint>

#include "rcdesign/rect_check.h"

// The bar sizes, indexed 1 to 15 from the largest: diameters in mm and
// areas in mm^2.
namespace bar_table {
inline constexpr int32_t SIZES = 15;
inline constexpr int32_t diameter[SIZES + 1] = {0, 40, 36, 32, 28, 25, 22, 20, 18, 16, 14, 12, 10, 10, 8, 6};
inline constexpr float area[SIZES + 1] = {0.0f,   1256.7f, 1017.9f, 804.3f, 615.3f, 490.9f,
                                          380.1f, 314.2f,  254.5f,  201.1f, 153.9f, 113.1f,
                                          78.5f,  78.5f,   50.3f,   28.3f};
}  // namespace bar_table

// What one selection reads.
struct BAR_SELECT_IN {
    float B = 0.0f;
    float H = 0.0f;
    float c = 0.0f;  // face to bar centre; its integer part in counts and spacings
    float My = 0.0f;
    float Mx = 0.0f;
    float fy = 0.0f;
    float fc = 0.0f;
    float Ec = 0.0f;
    float Es = 0.0f;
    float alpha1 = 1.0f;
    float beta1 = 0.8f;
    float epscu = 0.0033f;
    float AsMin = 0.0f;
    float rhoMin = 0.0f;
    float rhoMax = 0.0f;
};

// What one selection reads and writes.
struct BAR_SELECT_IO {
    float N = 0.0f;     // io: a magnitude of 5 or less becomes 5
    int32_t mode = 0;   // io: 1 check the given bars first, 2 grow them, else select
    RECT_BARS bars;     // io: per-bar areas and face counts
    float As = 0.0f;    // out: total steel
    float percent = 0.0f;  // out: As/(B·H)·100
    float phi = 1.0f;   // io: strength-reduction factor (raised to 0.7 when below)
    RECT_CHECK_OUT check;  // out: the last check (its status is the selection's)
};

// Step limit of the growth and bisection loops: a section that would need
// more checks ends with the status of its last check, 0 when it failed.
inline constexpr int32_t BAR_SELECT_CHECKS = 2000;

// Keeps the bar indices of the three groups and the starting face counts
// of the last fresh start (all areas 0) for the next call.
void BAR_SELECT(const BAR_SELECT_IN& in, BAR_SELECT_IO& io);

// The smallest bar of 20 to 40 mm (index 7 down to 1) whose area covers
// A/q, index 1 when none does; A becomes q times its area.
void BAR_DIA_FOR_AREA(float& A, int32_t& index, const int32_t& q);
// The smallest count, not below start, whose bars of the index cover A.
void BAR_COUNT_FOR_AREA(const float& A, const int32_t& index, const int32_t& start, int32_t& count);
// Bars along L at spacing s: v = (L - 2·ci - 20)/s + 1, INT(v), plus 1 when
// its fraction is above 0.05.
void BAR_COUNT_BY_SPACING(const float& L, const int32_t& ci, const int32_t& s, int32_t& count);
