// The elevation mark of the detail sheets and its number format.
#pragma once

#include <cstdint>

// Elevation mark with its apex at (X, Y) for the level Z (mm): the downward
// triangle and the shelf 16 H long to the right (DIR = 1) or left (DIR = -1),
// the level in metres on the shelf.  Another DIR draws the text alone, on the
// side of DIR's sign (0 as 1).  H is the size unit (the detail scale).  The
// text switch of CDRAWSTATE suppresses the text, its colour switch (1.0)
// selects colour 200.
void DRW_ELEV(const float& X, const float& Y, const float& Z, const int32_t& DIR, const float& H);

// V (m) with three decimals, right-justified in a field chosen by its
// magnitude (F5.3 below 10 m, one more character for every power of ten and
// for a minus sign or a zero), TEXT (a field of 80) blank after it; N is the
// field's width.  The field is chosen for the value as rounded, so a level
// that rounds up to the next power of ten (9.9996 m) keeps its digits.
void FMT_ELEV(const float& V, char* TEXT, int TEXT_len, int32_t& N);
