// SUFER: the contour line of one value over the triangle mesh of CTRIMESH,
// traced into polylines, drawn straight or smooth and labelled.
#pragma once

#include <cstdint>

inline constexpr int kContourPolyline = 9000;  // points of one traced polyline

// Contour K of VALUE (multiplied by 1.0001 in place, off the node values)
// over the node values F (indexed by node number from 1, CTRIMESH's nodes).
// SIZE the label size and the smoothing tolerance, DECIMALS the label shows
// 10^DECIMALS times the value; COUNT the points of the last polyline.  MODE
// below 1 stores the segments in CDGLINE, 1 and above draws them; 2 or -2
// straight only; labels are drawn with a mode and a K above 0.
void SUFER(const int32_t& k, float& value, const float* f, const float& size, const int32_t& decimals,
           int32_t& count, const int32_t& mode);
