// Writing a finished drawing: an SVG file, and a PNG image on request, on a
// page fitted to what it draws (page.h).
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "plothost/display_list.h"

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
