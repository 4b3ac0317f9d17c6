// Pieces that the three pile-cap details share on their sheet: the title
// below the plan, the pile in the section with its break mark, the height
// above the steps and the two level marks right of the section.
#pragma once

#include <cstdint>

// The cap's pile: its size and its shape code as the pile symbol reads it (1
// square), from the pile-type row CTPILE, or a round pile of diameter
// -CTPILE when there is no row.
struct CapPileShape {
    float size = 0.0f;
    int32_t shape = 0;
};
CapPileShape cap_pile_shape();

// The column of the working area projected on the cap's axes: WX along x, WY
// along y.
struct ColumnProjection {
    float wx = 0.0f;
    float wy = 0.0f;
};
ColumnProjection column_projection();

// The title of cap-type row ICAP centred below the plan whose lower edge is
// YLOW, over its underline.
void draw_cap_title(int32_t icap, float ylow, float s);

// The zigzag across a pile of radius R centred at X where it is cut at level Y.
void pile_break_mark(float x, float r, float y);

// The part of the cap above its steps, from YTOP up by HEIGHT: dimensioned
// between XD and XD2 when it is more than 1 mm, and its level line always.
void dim_above_steps(float xd, float xd2, float ytop, float height, float s);

// The level marks of the cap top (level TOP_MM) and underside (BOTTOM_MM) in
// the section whose underside is at YB, right of the dimension line XD2.
void draw_cap_levels(float xd2, float yb, float htot, float top_mm, float bottom_mm, float s);

// The socket of a precast column in the top step of a socket cap: the socket
// in the section with the column stub standing in it and their dimensions,
// and in plan the socket's rim and floor with the column standing in it.  The
// column is the working area's.
struct SocketSection {
    float yb = 0.0f;          // cap underside in the section
    float steps_top = 0.0f;   // top of the steps in the section
    float top_left = 0.0f;    // left face of the top step
    float top_width = 0.0f;   // and its width
    float column_left = 0.0f; // left face of the column stub in the section
};
void draw_socket(const SocketSection& sk, float s);
