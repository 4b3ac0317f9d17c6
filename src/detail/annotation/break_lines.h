// The break-line symbol: a straight line with a zigzag in its middle, drawn
// where a member is cut short.  Coordinates in drawing units; SIZE sets the
// zigzag (its height 4 SIZE) and how far the line runs past its ends (6 SIZE).
#pragma once

// The six points XS(6), YS(6) of a break line from (X1, Y1) to (X2, Y2).
void PDXIANPOLY(const float& X1, const float& Y1, const float& X2, const float& Y2, float* XS, float* YS,
                const float& SIZE);

// Horizontal break line from (X1, Y) to (X2, Y), and vertical from (X, Y1) to
// (X, Y2): one polyline on the current pen's layer, line type and tag with
// width 1 and colour 7; the pen is restored after it.
void PDXIAN(const float& X1, const float& X2, const float& Y, const float& SIZE);
void PDXIAN90(const float& Y1, const float& Y2, const float& X, const float& SIZE);
