// The frame every drawer of the plan shares.  A drawer takes one number N:
// 0 draws every element of its kind, n > 0 element n, n < 0 erases element
// -n by drawing it again in colour 0.  A single element is flushed at once;
// drawing all of them is not.  The erase routine of a kind regenerates the
// whole view for 0 and hands any other number to its drawer negated.
#pragma once

#include <cstdint>
#include <type_traits>

#include "shared/cdrawstate.h"

// The view modes of the drawing state the drawers tell apart.
inline constexpr int32_t kPlanView = 2;
inline constexpr int32_t k3dView = 3;

inline int32_t ViewMode() { return CDRAWSTATE.VIEWMODE; }

// The size pair of the plan's texts, as the 5th and 6th arguments of the
// host's text operations.
inline float TextHeight() { return CDRAWSTATE.TXHEIGHT * CDRAWSTATE.TXSCALE; }
inline float TextWidth() { return CDRAWSTATE.TXWIDTH * CDRAWSTATE.TXSCALE; }

// The elements one call of a drawer takes.
struct PlanRange {
    int32_t first = 1;
    int32_t last = 0;     // an empty range draws nothing
    bool erase = false;   // drawn in colour 0
    bool single = false;  // flushed after the element

    // A pen colour as this call draws it: COLOUR, or 0 when erasing.
    int32_t Colour(int32_t colour) const { return erase ? 0 : colour; }
};

// The range of N for a kind of COUNT elements: 1..COUNT for 0, else the
// single element |N| when it lies in 1..LIMIT (the table the drawer reads it
// from; COUNT unless the drawer names one).  A single element outside gives
// the empty range: nothing is drawn or flushed for it.
PlanRange PlanRangeOf(int32_t n, int32_t count, int32_t limit);
inline PlanRange PlanRangeOf(int32_t n, int32_t count) { return PlanRangeOf(n, count, count); }

// PH_SETPEN(layer, line type, width 1, colour as the range draws it, tag).
void SetPlanPen(const PlanRange& range, int32_t layer, int32_t ltype, int32_t colour, int32_t tag);

// Calls DRAW(i) for every element i of the range, each followed by
// PH_FLUSHITEM when the range is a single element.  A DRAW that answers
// false has drawn nothing, and nothing is flushed for it.
template <class Draw>
void DrawEach(const PlanRange& range, Draw draw);

// The erase routine of a kind: the view regenerated for N = 0, else
// DRAWER(-N).
void EraseBy(int32_t n, void (*drawer)(const int32_t&));

// ---- implementation ---------------------------------------------------------

void FlushSingle(const PlanRange& range);

template <class Draw>
void DrawEach(const PlanRange& range, Draw draw)
{
    for (int32_t i = range.first; i <= range.last; ++i) {
        if constexpr (std::is_same_v<decltype(draw(i)), bool>) {
            if (!draw(i)) continue;
        } else {
            draw(i);
        }
        FlushSingle(range);
    }
}
