/*
 * Sizes the boundary element at a wall's end. The length lc follows from grade and wall size in
 * either region, but Ab uses it only when region is not 0.
 */
#include "rcdesign/wall_edge.h"

#include <algorithm>
#include <cmath>

WallEdge WALL_EDGE(float bw, float hw, float bf, float hf, int32_t grade, int32_t region)
{
    WallEdge r;
    const bool flange = bf >= 2.0f * bw && bf >= 3.0f * hf;
    // Grades other than 0, 1 and 2 keep a share of 0, leaving 1.5·bw and 450 to decide lc.
    float share = 0.0f;
    if (grade == 0) share = flange ? 0.20f : 0.25f;
    else if (grade == 1 || grade == 2) share = flange ? 0.15f : 0.20f;
    // For bw = 200, hw = 5000, grade 1 and no flange, lc is the largest of 300, 450 and 1000.
    const float byLength = std::trunc(share * hw);
    // Held within the integer's range for a wall of absurd size.
    r.lc = static_cast<int32_t>(std::min(std::max({std::trunc(1.5f * bw), 450.0f, byLength}), 2.0e9f));

    if (region == 0) {
        const float length = hf > 100.0f ? hf + 300.0f : std::max(bw, 400.0f);
        r.Ab = length * bw;
    } else {
        const float extent = bf - bw < 600.0f ? 600.0f : std::min(bf - bw, 4.0f * hf);
        r.Ab = extent * hf + static_cast<float>(r.lc) * bw;
    }
    return r;
}
