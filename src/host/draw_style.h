// Pens and text sizes by style name, from the drawing-style library.
//
// A name is a GBK text followed by its length; it ends at its first NUL byte
// or at its length, whichever comes first.  The one-argument forms take a
// string literal and pass its length.
//
// Sizes from the library are paper sizes: a SCALE of 1.0 or more turns them
// into drawing units, a smaller SCALE leaves them as they are.
#pragma once

#include <cstddef>
#include <cstdint>

// The lookups start from the current pen (read back from the host): a layer
// the library does not know keeps its layer, line type, width and colour.

// Sets the host pen from the named layer: layer, line type, width, colour, tag 0.
void SETLAYERPEN(const char* NAME, int NAME_len);

// The named layer's pen record without drawing: REC = layer, line type, width,
// colour, 0 (the order of PH_SETPEN's arguments).
void GETLAYERREC(const char* NAME, int NAME_len, int32_t (&REC)[5]);

// Character width W and height H of a text item of the category "字符宽高"
// (the item "比例尺" takes the sizes of "说明").
void GETTXTSIZE(const char* ITEM, int ITEM_len, float& W, float& H, const float& SCALE);

// Size S of an item of the category "尺寸标注".
void GETDIMTXTSIZE(const char* ITEM, int ITEM_len, float& S, const float& SCALE);

// The library's width in millimetres as a pen width: trunc(w * 1000 + 0.5),
// 1 when that gives 0.
int32_t pen_width(float width_mm);

template <std::size_t N>
void SETLAYERPEN(const char (&NAME)[N])
{
    SETLAYERPEN(NAME, static_cast<int>(N - 1));
}

template <std::size_t N>
void GETLAYERREC(const char (&NAME)[N], int32_t (&REC)[5])
{
    GETLAYERREC(NAME, static_cast<int>(N - 1), REC);
}

template <std::size_t N>
void GETTXTSIZE(const char (&ITEM)[N], float& W, float& H, const float& SCALE)
{
    GETTXTSIZE(ITEM, static_cast<int>(N - 1), W, H, SCALE);
}

template <std::size_t N>
void GETDIMTXTSIZE(const char (&ITEM)[N], float& S, const float& SCALE)
{
    GETDIMTXTSIZE(ITEM, static_cast<int>(N - 1), S, SCALE);
}
