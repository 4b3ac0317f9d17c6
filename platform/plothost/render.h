// Writing a finished drawing with Cairo.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "plothost/display_list.h"

// Paper margin around the drawing's extent, in millimetres.
inline constexpr double kPageMarginMm = 10.0;
// The sheet that a drawing without a window (no PH_SETWINDOW) is fitted to,
// in millimetres inside the margins (A3, in whichever orientation suits it).
inline constexpr double kSheetLongMm = 400.0;
inline constexpr double kSheetShortMm = 277.0;
// PNG resolution, lowered for a page whose longer side would pass
// kMaxPngSide pixels.
inline constexpr double kPngDotsPerInch = 150.0;
inline constexpr int kMaxPngSide = 4000;
// Font of every text.
inline constexpr const char* kTextFont = "WenQuanYi Micro Hei";

// The files a drawing became, and a message for each one that could not be
// written ("FILE: cannot be written: REASON").
struct RenderedFiles {
    std::vector<std::filesystem::path> written;
    std::vector<std::string> faults;
};

// Writes `drawing` as <stem>.svg, and <stem>.png when `png`, into `folder`
// (made when missing), each in place of whatever bore its name (a symbolic
// link is replaced, not followed).
RenderedFiles render_drawing(const Drawing& drawing, const std::filesystem::path& folder, bool png);
