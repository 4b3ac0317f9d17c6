// Boundary element at the end of a wall.
#pragma once

#include <cstdint>

struct WallEdge {
    int32_t lc = 0;   // length of the boundary zone along the wall, mm
    float Ab = 0.0f;  // area of the boundary element, mm^2
};

// Wall of thickness bw and length hw with an end flange bf × hf, seismic
// grade and region flag (1: bottom strengthened region).
WallEdge WALL_EDGE(float bw, float hw, float bf, float hf, int32_t grade, int32_t region);
