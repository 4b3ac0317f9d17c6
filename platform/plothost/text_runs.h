// The texts of PH_TEXT and PH_HZTEXT as pieces to draw: GBK characters
// decoded to UTF-8, and the host font's steel-grade glyphs, the bytes 0x82 to
// 0x85 (grades 1 to 4).
#pragma once

#include <cstddef>
#include <vector>

#include "plothost/display_list.h"

enum class TextKind {
    single_byte,  // PH_TEXT: every byte 0x82..0x85 is a glyph
    double_byte,  // PH_HZTEXT: such a byte is a glyph unless a GBK trail byte follows
};

// The first `len` bytes of `text`, up to a NUL byte.
std::vector<TextRun> split_text(const char* text, std::size_t len, TextKind kind);
