// The drawing file being made: a display list in drawing units, rendered to
// SVG (and PNG) when the drawing is finished.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

class Canvas {
public:
    explicit Canvas(std::filesystem::path output_dir, bool png);

    // The file stem of the next drawing started, instead of its own name.
    void name_next_drawing(std::string stem) { next_stem_ = std::move(stem); }
    // Every file written so far, in order.
    const std::vector<std::filesystem::path>& files_written() const { return files_; }

private:
    std::filesystem::path output_dir_;
    bool png_;
    std::string next_stem_;
    std::vector<std::filesystem::path> files_;
};
