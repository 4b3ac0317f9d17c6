// CDRAWSTATE: drawing state shared by the detail drawings and the component
// drawers: text and colour switches of the level marks and labels, a table of
// factor pairs by name, the per-step extents of the pile cap being drawn, the
// component drawers' view mode, drawing switches and text sizes.
// Zero when the module is loaded.
#pragma once

#include <cstddef>
#include <cstdint>

#include "shared/fixed_table.h"

namespace cdrawstate {
inline constexpr int kFactors = 25;
inline constexpr int kFactorNameLength = 240;
inline constexpr int kStepExtents = 5;   // steps of a round or polygonal cap, then the column
inline constexpr int kSwitches = 50;
} // namespace cdrawstate

using StepExtents = FixedList<float, cdrawstate::kStepExtents>;

struct CDRAWSTATE_t {
    int32_t NOTEXT;       // 1 suppresses level-mark texts, bar labels and axis marks
    float LEVCOLOR;       // 1.0 draws the level marks in colour 200
    int32_t NFACT;        // entries of the name and factor table (at most 25)
    char FACTNAME[cdrawstate::kFactors][cdrawstate::kFactorNameLength];
    float FACTVAL[cdrawstate::kFactors][2];  // factor pair of each name
    StepExtents STXMAX;   // right edge of step j in the cap's axes; entry NSTEP+1 the column
    StepExtents STYMAX;   // upper edge
    StepExtents STXMIN;   // left edge
    StepExtents STYMIN;   // lower edge
    int32_t VIEWMODE;     // component drawers: 2 plan, 3 three-dimensional
    FixedList<int32_t, cdrawstate::kSwitches> LS;  // drawing switches LS(1)..LS(50), 1 = show
    float TXSCALE;        // multiplier of component text sizes
    float TXHEIGHT;       // height of component texts
    float TXWIDTH;        // character width of component texts
};

static_assert(offsetof(CDRAWSTATE_t, NOTEXT) == 0);
static_assert(offsetof(CDRAWSTATE_t, LEVCOLOR) == 4);
static_assert(offsetof(CDRAWSTATE_t, NFACT) == 8);
static_assert(offsetof(CDRAWSTATE_t, FACTNAME) == 12);
static_assert(offsetof(CDRAWSTATE_t, FACTVAL) == 6012);
static_assert(offsetof(CDRAWSTATE_t, STXMAX) == 6212);
static_assert(offsetof(CDRAWSTATE_t, STYMAX) == 6232);
static_assert(offsetof(CDRAWSTATE_t, STXMIN) == 6252);
static_assert(offsetof(CDRAWSTATE_t, STYMIN) == 6272);
static_assert(offsetof(CDRAWSTATE_t, VIEWMODE) == 6292);
static_assert(offsetof(CDRAWSTATE_t, LS) == 6296);
static_assert(offsetof(CDRAWSTATE_t, TXSCALE) == 6496);
static_assert(offsetof(CDRAWSTATE_t, TXHEIGHT) == 6500);
static_assert(offsetof(CDRAWSTATE_t, TXWIDTH) == 6504);
static_assert(sizeof(CDRAWSTATE_t) == 6508);

extern "C" CDRAWSTATE_t CDRAWSTATE;
