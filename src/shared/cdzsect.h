// CDZSECT: the section table of the point columns and the geological
// section: the levels of each column or sample (the top level, then the
// bottoms of layers 1 to 36, m), the drawing height and the range of levels
// of the last drawing.  LEV(i,k) of column i and level k lies at
// 4 + 4*(i-1) + 84*(k-1).
#pragma once

#include <cstddef>
#include <cstdint>

namespace dzsect {
inline constexpr int kColumns = 21;  // points of a column drawing, samples of a section
inline constexpr int kLevels = 37;   // the top level and the bottoms of 36 layers
} // namespace dzsect

struct CDZSECT_t {
    int32_t N;                                     // columns or samples held
    float LEV[dzsect::kLevels][dzsect::kColumns];  // LEV(i,k)
    float H;                                       // drawing height, drawing units
    float ZMIN;                                    // lowest level, m
    float ZMAX;                                    // highest level, m
};
static_assert(offsetof(CDZSECT_t, LEV) == 4);
static_assert(offsetof(CDZSECT_t, H) == 4 + 4 * 21 * 37);
static_assert(offsetof(CDZSECT_t, ZMIN) == 8 + 4 * 21 * 37);
static_assert(offsetof(CDZSECT_t, ZMAX) == 12 + 4 * 21 * 37);
static_assert(sizeof(CDZSECT_t) == 16 + 4 * 21 * 37);

extern "C" CDZSECT_t CDZSECT;
