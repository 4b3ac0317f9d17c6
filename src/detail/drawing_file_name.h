// The drawing-file name that DRAWCTXT and DRAWPILEXT hand to DRWSR.
#pragma once

#include <array>
#include <string_view>

inline constexpr std::size_t kDrawingFileNameLength = 40;
using DrawingFileName = std::array<char, kDrawingFileNameLength>;

// STEM followed by "00.T", a NUL byte and blanks, whose sixth character is
// then set to the digit 1: "GRID" gives "GRID01.T".
DrawingFileName drawing_file_name(std::string_view stem);
