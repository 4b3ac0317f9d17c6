// The decisions of the one-detail dispatcher DRWSR, kept apart from the
// drawing so that they can be checked on their own.
#pragma once

#include <cstdint>

namespace detail_dispatch {

inline constexpr int32_t kPileDetail = 5;
inline constexpr int32_t kCapDetail = 6;
inline constexpr int kTableRows = 99;      // capacity of the pile-type and cap-type tables
inline constexpr float kMinScale = 0.01f;  // smaller configured scales are not used
inline constexpr float kFixedScale = 30.0f;

// The table row that detail number IDX of kind IKIND draws, or 0 when nothing
// is drawn: IDX = 0, a kind other than 5 and 6, a row outside 1..99, or (with
// NOCHECK = 0) a row beyond COUNT.  A pile detail takes |IDX|.
int detail_row(int32_t ikind, int32_t idx, int32_t nocheck, int32_t count);

// The configured scale when USESCALE != 0 and it is at least 0.01, else 30.0.
float detail_scale(int32_t usescale, float configured);

enum class CapDrawer { SinglePileCap, SteppedRectangular, General };

// The drawer of a prepared cap: the single-pile cap for one pile, one step and
// |SHAPE| <= 2; the stepped rectangular cap for 0 < |CTKIND| < 3 with a step
// field above 0.01; every other cap the general detail.
CapDrawer choose_cap_drawer(int32_t npile, int32_t nstep, float shape, int32_t ctkind, float step_field);

}  // namespace detail_dispatch
