// Dashed straight lines and arcs of the charts.
#pragma once

// A line from (X1, Y1) to (X2, Y2) in dashes of 3S with gaps of 2S; a line
// shorter than 0.1 draws nothing.
void POZX(const float& x1, const float& y1, const float& x2, const float& y2, const float& s);

// An arc about (XC, YC) of radius R from angle A1 to A2 (degrees) in dashes
// of 2S with gaps of S along the arc.
void POZXC(const float& xc, const float& yc, const float& r, const float& a1, const float& a2, const float& s);
