// A section prepared for the neutral-axis searches as the biaxial design
// prepares it: geometry by SECT_GEOM, the depth bracket from the lowest
// neutral-axis position to the outline radius, the load angle.
#pragma once

#include <cmath>
#include <memory>

#include "rcdesign/fiber_geometry.h"
#include "rcdesign/neutral_axis.h"

struct SearchSection {
    SearchSection(int32_t shape, float B, float H, SECT_DIMS dims, float As_min = 2400.0f)
        : shape(shape)
    {
        float a1 = 0.0f, a2 = 0.0f, a3 = 0.0f;
        int32_t sw = 0;
        ok = SECT_GEOM(shape, B, H, dims, 35.0f, *bars, *fibers, outline, sw, a1, a2, a3, As_min,
                       1.0f, 1.0f, mat.fy, mat.Es, 25, 250, geom);
        areas = NA_AREAS{a1, a2, a3};
    }

    NA_SECTION section() const { return NA_SECTION{*fibers, outline, *bars, shape, geom.A, geom.diag}; }

    // The state a search starts from: the whole bracket, its midpoint, the
    // centroid as reference point.
    NA_STATE start() const
    {
        NA_STATE st;
        st.lower = geom.lowest;
        st.upper = geom.R;
        st.d = (st.lower + st.upper) / 2.0f;
        st.xc = geom.xc;
        st.yc = geom.yc;
        return st;
    }

    static NA_LOAD load(float N, float Mx, float My)
    {
        const float theta = Mx <= 0.001f ? 1.5707964f : std::atan(My / Mx);
        return NA_LOAD{N, Mx, My, theta};
    }

    int32_t shape;
    bool ok = false;
    FIBER_MATERIAL mat{14.3f, 360.0f, 2.0f, 0.002f, 0.0033f, 200000.0f, 1.0f};
    std::unique_ptr<FIBERS> fibers = std::make_unique<FIBERS>();
    std::unique_ptr<BAR_LAYOUT> bars = std::make_unique<BAR_LAYOUT>();
    OUTLINE outline;
    SECT_GEOM_OUT geom;
    NA_AREAS areas;
};

// The search of a shape, as the reinforcement search chooses it.
inline void search_for_shape(const NA_LOAD& load, const NA_SECTION& sec, const FIBER_MATERIAL& mat,
                             const NA_AREAS& areas, NA_STATE& st)
{
    switch (sec.shape) {
    case SHAPE_L_BR: NA_SEARCH_L3(load, sec, mat, areas, st); break;
    case SHAPE_L_BL: NA_SEARCH_L4(load, sec, mat, areas, st); break;
    case SHAPE_L_TL: NA_SEARCH_L5(load, sec, mat, areas, st); break;
    case SHAPE_L_TR: NA_SEARCH_L6(load, sec, mat, areas, st); break;
    default: NA_SEARCH(load, sec, mat, areas, st); break;
    }
}
