// The title block drawn from the text template BTL.txt of the current
// folder: a header of four counts N1..N4, then N1 records of four numbers
// (passed over), N2 lines (x1, y1, x2, y2), N3 double-byte texts (text, x, y,
// height, width factor) and N4 single-byte texts (text, x, y, height), in mm
// from the block's reference point.  Values are separated by blanks or
// commas; a record starts on a line of its own and may run on over the next
// lines; a text may be quoted with ' or ".
//
// The extended layout, which TITLEBLK2 also reads, has a text of up to 40
// characters after the four counts on the header's line, and gives every
// text record x, y, height, width factor and angle.
#pragma once

// Draws the template with its reference point at (X0, Y0): lines in colour
// 7, texts in colour 15.  A missing template draws nothing; a record that
// cannot be read ends the drawing.
void TITLEBLK(const float& X0, const float& Y0);

// The same with the frame pen for everything, and the extended layout read
// when the header carries its text.
void TITLEBLK2(const float& X0, const float& Y0);
