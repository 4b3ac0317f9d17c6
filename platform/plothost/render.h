// Writing a finished drawing: an SVG file on a page fitted to what it draws
// (page.h); its PNG image is painted by image_painter.h.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "plothost/display_list.h"
#include "plothost/page.h"

// The files a drawing became, and a message for each one that could not be
// written ("FILE: cannot be written: REASON").
struct RenderedFiles {
    std::vector<std::filesystem::path> written;
    std::vector<std::string> faults;

    // Notes `file` as written when `fault` is empty, else the fault.
    void note(const std::filesystem::path& file, const std::string& fault);
};

// Writes `drawing` on `page` as <stem>.svg into `folder` (made when missing),
// in place of whatever bore its name (a symbolic link is replaced, not
// followed).
RenderedFiles write_svg_file(const Drawing& drawing, const Page& page, const std::filesystem::path& folder);
