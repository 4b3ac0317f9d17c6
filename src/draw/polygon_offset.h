// Offset polygons: every side moved parallel to itself by its own distance and
// the moved sides re-intersected at the corners.
#pragma once

#include <cstdint>

// Offset polygon of the chain XY(2, N) (x, y pairs), side i running from
// point i to point i+1 and side N back to point 1.  Side i moves by D(i)
// along its left normal (positive D shrinks a counter-clockwise polygon).
// For each corner i (between moved sides i and i+1, the last between side N
// and side 1) XYOUT gets the meeting point with IDX = i; at a straight corner
// (parallel moved sides) it gets the two moved ends with IDX = i, 0, and the
// second is dropped again when both lie within 0.9001 in x and in y.  The
// output starts with the corner at point 2 and ends with the corner at
// point 1.  XYOUT must hold 2·N pairs and IDX 2·N entries.
void MODIFY_ROOM(const int32_t& N, const float* XY, const float* D, int32_t& NOUT, float* XYOUT,
                 int16_t* IDX);

// The same on an explicit loop: E(1..N) lists segment numbers in loop order;
// segment s runs from point SEG(1, s) to point SEG(2, s) of the table XY and
// moves by D(s).  Segments may be listed in either direction; the straight
// corners pick their two ends by the point numbers the segments share.  IDX
// receives the segment number, the tolerance is 0.0001.  XYOUT must hold
// 2·N pairs and IDX 2·N entries.
void MODIFY_ROM(const int32_t& N, const int16_t* E, const float* XY, const int16_t* SEG,
                const float* D, int32_t& NOUT, float* XYOUT, int16_t* IDX);
