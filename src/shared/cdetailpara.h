// CDETAILPARA: the detail settings: detail colour, line types of columns,
// piles and bars, the two detail scales and four material values of the
// lateral pile analysis.  The set-up writes the defaults below; the settings
// screen edits the line types and the scales.
#pragma once

#include <cstddef>
#include <cstdint>

#include "shared/fixed_table.h"

namespace cdetailpara {
inline constexpr int32_t kDefaultColor = 115;
inline constexpr int32_t kDefaultLineType = 1;
inline constexpr float kSteelModulus = 186300.0f;
inline constexpr float kConcreteModulus = 23000.0f;
inline constexpr float kTensileStrength = 1.1f;
inline constexpr float kSteelRatio = 0.004f;
} // namespace cdetailpara

struct CDETAILPARA_t {
    int32_t DTCOLOR;   // colour code handed to the host before every detail
    int32_t LTCOL;     // columns in cap details: 1 outlines drawn; 0 also left out of the dimension rows
    int32_t LTPILE;    // pile symbols: 0 not drawn, 1 solid, 2 dashed, 3 filled
    int32_t LTBAR;     // column bars: 0 not drawn, 1 drawn
    float SCALEPT;     // scale of single-pile details (used when >= 0.01)
    float SCALECT;     // scale of pile-cap details (used when >= 0.01)
    FixedList<float, 4> PILEMATV;  // steel modulus, concrete modulus, tensile strength, steel ratio
};

static_assert(offsetof(CDETAILPARA_t, DTCOLOR) == 0);
static_assert(offsetof(CDETAILPARA_t, LTCOL) == 4);
static_assert(offsetof(CDETAILPARA_t, LTPILE) == 8);
static_assert(offsetof(CDETAILPARA_t, LTBAR) == 12);
static_assert(offsetof(CDETAILPARA_t, SCALEPT) == 16);
static_assert(offsetof(CDETAILPARA_t, SCALECT) == 20);
static_assert(offsetof(CDETAILPARA_t, PILEMATV) == 24);
static_assert(sizeof(CDETAILPARA_t) == 40);

extern "C" CDETAILPARA_t CDETAILPARA;
