// A text-mode progress bar with its percentage.
#pragma once

// Fills the bar on rows 11 to 12 from column 21 to 21 + 28 R and writes the
// whole percent done ("  5%", " 50%", "100%") at row 11, column 33.  R is the
// ratio done, 1.0 = all; a percentage of more than three characters is left
// out ("   %").
void DRWRAT(const float& R);
