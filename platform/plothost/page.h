// The page a drawing file is written on: the box around what the drawing
// inks, with a margin, at the drawing's scale.
#pragma once

#include "plothost/display_list.h"

// Paper margin around the drawing's extent, in millimetres.
inline constexpr double kPageMarginMm = 10.0;
// The sheet that a drawing without a window (no PH_SETWINDOW) is fitted to,
// in millimetres inside the margins (A3, in whichever orientation suits it).
inline constexpr double kSheetLongMm = 400.0;
inline constexpr double kSheetShortMm = 277.0;

struct Page {
    double x0 = 0.0, y0 = 0.0;         // top left corner, drawing units with y downwards
    double width = 0.0, height = 0.0;  // drawing units
    double scale = 1.0;                // drawing units per paper millimetre
};

// The page of the drawing: at its window's scale, or, without a window, at
// the scale that fits its extent to the sheet.
Page fit_page(const Drawing& drawing);
