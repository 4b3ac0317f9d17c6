// JSXX: the calculation parameters of piles, pile caps and settlement on the
// host's parameter screens, kept in CJSMETHOD and CJSPARA.
#pragma once

#include <cstdint>

// Screen kinds.
namespace jsxx_kind {
inline constexpr int32_t single_pile = 1, settlement = 3;  // any other: the pile-cap screens
}

// KIND 3: the settlement screen, then the pile-cap screen; 1: the single-pile
// screen; any other: the pile-cap screen, then the cap-and-soil screen.
// Which of them show follows JSKIND and whether a geology file was read.  A
// screen the user cancels keeps every parameter as it was and ends the
// series.  SPARE is not read.
void JSXX(const int32_t& kind, const int32_t& spare);
