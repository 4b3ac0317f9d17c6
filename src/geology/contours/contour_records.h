// The records of the contour and smooth-curve routines: the triangle mesh
// the contours are traced over, the store of segments collected instead of
// drawn, the label positions of each contour and the nearest-sample record.
#pragma once

#include <cstddef>
#include <cstdint>

namespace contour {
inline constexpr int kTriangles = 40000, kNodes = 80000;
inline constexpr int kLines = 50, kSegments = 2000;
inline constexpr int kContours = 20, kLabels = 1000;
}  // namespace contour

// The mesh: NT triangles, node numbers IT(t, c) at IT[c - 1][t - 1], node
// coordinates X(n), Y(n).  Filled by its user before SUFER.
struct CTRIMESH_t {
    int32_t NT;
    int32_t IT[3][contour::kTriangles];
    float X[contour::kNodes];
    float Y[contour::kNodes];
};
static_assert(offsetof(CTRIMESH_t, IT) == 4);
static_assert(offsetof(CTRIMESH_t, X) == 4 + 12 * contour::kTriangles);
static_assert(sizeof(CTRIMESH_t) == 4 + 12 * contour::kTriangles + 8 * contour::kNodes);

// The segment store: the current line LINE (set by its user), the segments
// of each line, segment s of line l at SEG[s - 1][l - 1] as x1, y1, x2, y2.
struct CDGLINE_t {
    int32_t LINE;
    int32_t NSEG[contour::kLines];
    float SEG[contour::kSegments][contour::kLines][4];
};
static_assert(offsetof(CDGLINE_t, SEG) == 4 + 4 * contour::kLines);
static_assert(sizeof(CDGLINE_t) == 4 + 4 * contour::kLines + 16 * contour::kLines * contour::kSegments);

// The label positions of contours 1 to 20.
struct CDGLABEL_t {
    int32_t COUNT[contour::kContours];
    float X[contour::kLabels][contour::kContours];
    float Y[contour::kLabels][contour::kContours];
};
static_assert(sizeof(CDGLABEL_t) == 4 * contour::kContours * (1 + 2 * contour::kLabels));

// The three target ordinates, the best distances and the abscissas found.
struct CDGNEAR_t {
    float TARGET[3], BEST[3], FOUND[3];
};
static_assert(sizeof(CDGNEAR_t) == 36);

extern "C" CTRIMESH_t CTRIMESH;
extern "C" CDGLINE_t CDGLINE;
extern "C" CDGLABEL_t CDGLABEL;
extern "C" CDGNEAR_t CDGNEAR;
