// How the stand-in host shows solid bodies in a drawing: as wireframes in one
// fixed axonometric view, seen from the south-east above, so that a 3-D view
// drawn into a file shows its bodies in place with their heights.
//
// Projection (drawing units): a point (x, y, z) lies on the page at
// ((x - y) cos 30°, (x + y) sin 30° + z): plan x runs to the right and up,
// plan y to the left and up, levels straight up.
//
// Bodies, as the callers rely on them:
//  - cone (CONE3D xc, yc, z, r1, a1, a2, h, r2): the solid of revolution
//    about the vertical through (xc, yc) from level z with radius r1 to level
//    z + h with radius r2, over the directions a1 to a2 (degrees): its two end
//    arcs, its outline lines where the view grazes it and, for less than a
//    full turn, the lines at a1 and a2.  h = 0 with r2 = 0 is a disc of
//    radius r1 at level z: its arc.
//  - sweep (SWEEP3D / EXTRUDE3D n, px, py, a, b): the profile of n points
//    is placed at a and at b and its corners joined.  Its first point is the
//    profile's reference, which goes to the path's ends; points 2..n are the
//    outline, as offsets from it.  Along a vertical path the offsets are plan
//    offsets; along any other one px runs across the path to its left (in
//    plan) and py up.  Corners are joined where the outline turns by more
//    than 20 degrees and at its leftmost and rightmost points in the view.
//  - side_strip (POLY3D m, x, y, z): m points in pairs, each pair one edge
//    from the bottom outline to the top outline (either end first); the
//    edges, and the lower ends and the upper ends each joined in a closed
//    loop.
//  - sweep_arc (SWEEPARC3D n, px, py, xc, yc, z, r, a1, a2): the profile
//    (reference point first, as for sweep) stands across the arc of radius r
//    about (xc, yc) at level z, px outwards from the arc, py up; it is placed
//    at a1 and at a2 (degrees, counter-clockwise) and its corners are joined
//    along arcs.
//  - loops (BAR3D n, x, y, z, nl, st): a plane face with holes: its outline
//    x(1..st(1) - 1) and hole k x(st(k)..st(k + 1) - 1), each point at its own
//    level, as closed loops; a table that runs backwards or past the points
//    draws nothing.
//  - sloped (RAFTSOLID1 / RAFTSOLID2): a first outline at its level and a
//    second at its own, each corner of the first joined to the nearest point
//    (in plan) of the second.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "plothost/display_list.h"

namespace solid {

struct P3 {
    double x = 0.0, y = 0.0, z = 0.0;
};

using Polylines = std::vector<std::vector<Point>>;

Point project(P3 p);

Polylines cone(P3 base, double r1, double a1_deg, double a2_deg, double h, double r2);
Polylines sweep(std::span<const float> px, std::span<const float> py, P3 a, P3 b);
Polylines side_strip(std::span<const float> x, std::span<const float> y, std::span<const float> z);
Polylines sweep_arc(std::span<const float> px, std::span<const float> py, P3 centre, double r, double a1_deg,
                    double a2_deg);
Polylines loops(std::span<const float> x, std::span<const float> y, std::span<const float> z,
                std::span<const int32_t> starts);
Polylines sloped(const std::vector<P3>& first, const std::vector<P3>& second);

}  // namespace solid
