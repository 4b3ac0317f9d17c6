// The drawing-style library: pens of named layers and sizes of named text and
// dimension items, as the user's style settings give them.
//
// Names are GBK texts ending in a NUL byte.  Every name the module asks for has
// a built-in answer.  A layer the table does not know leaves the four results
// as the caller set them, as the package's library does; a text or dimension
// item it does not know answers the sizes 0 and 0.  The work area of
// GETLAYERINFO is not written.
//
// The built-in table can be overridden by a style file, loaded with
// load_style_table() or, on the first query, from the file named in the
// environment variable NVRB_DRAWSTYLE_TABLE.  A style file is GBK text, one
// entry per line, words separated by blanks or tabs; blank lines and lines
// starting with '#' are skipped:
//
//   layer NAME LAYER COLOUR LINETYPE WIDTH_MM
//   text  CATEGORY ITEM A B
//
// LAYER, COLOUR and LINETYPE are integers, WIDTH_MM, A and B reals.  For the
// category "字符宽高" A is the character width and B the height; for "尺寸标注"
// A is the size of the item and B is unused.  An entry replaces the built-in
// one of the same name, or adds a name.
#pragma once

#include <cstdint>
#include <filesystem>

extern "C" {
void GETLAYERINFO(const char* name, char* work, int32_t& layer, int32_t& colour, int32_t& line_type,
                  float& width_mm);
void GETDIMTEXTINFO(const char* category, const char* item, float& a, float& b);
}

// Loads a style file over the current table.  False when the file cannot be
// read or holds a line that is not an entry (such a line is skipped; the
// entries of the other lines are kept).
bool load_style_table(const std::filesystem::path& file);

// Back to the built-in table alone (the environment variable is not read again).
void reset_style_table();
