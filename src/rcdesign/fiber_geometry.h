// The working model of a biaxial design built from a section's shape and
// dimensions: bars, fibres, outline, area and centroid, and the range of the
// neutral-axis search.
#pragma once

#include <cstdint>

#include "rcdesign/fiber_section.h"

// Section geometry of one design.
struct SECT_GEOM_OUT {
    float xc = 0.0f;      // centroid of the concrete
    float yc = 0.0f;
    float A = 0.0f;       // area of the concrete
    float diag = 0.0f;    // angle of the diagonal: atan(H/B), atan(H/BF) when flanged
    float lowest = 0.0f;  // lowest neutral-axis position, -R·fy/(0.0033·Es - fy)
    float R = 0.0f;       // largest distance of an outline point from the origin
};

// Builds bars, fibres and outline of the shape (B web width, H total height,
// dims; zero offsets are centred and written back, as SECT_OUTLINE does) with
// cover c, bar diameter d (rectangle) and largest spacing s (flanged shapes).
// For the rectangle a non-zero group-2 or group-3 count in `bars` on entry
// is a preset count.
//
// a1..a3 on entry: group totals when a1 ≥ 0.01 (each divided by its count);
// otherwise starting per-bar areas from AsMin and the rectangle's area ratios
// r2, r3 (START_BAR_AREAS; AsMin is raised for the flanged shapes), and for
// the rectangle a group whose ratio is about 0 is switched off.  On return
// per-bar areas.  `sw` is set to 0.
//
// Returns false, with every bar group and the fibre table empty, when the
// shape code is outside 0 to 8 or the bars do not fit into their tables.  A
// mesh that would not fit into the fibre table is made coarser.
bool SECT_GEOM(const int32_t& shape, const float& B, const float& H, SECT_DIMS& dims,
               const float& c, BAR_LAYOUT& bars, FIBERS& fibers, OUTLINE& outline, int32_t& sw,
               float& a1, float& a2, float& a3, float& AsMin, const float& r2, const float& r3,
               const float& fy, const float& Es, const int32_t& d, const int32_t& s,
               SECT_GEOM_OUT& out);
