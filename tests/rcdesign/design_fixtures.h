// Fixtures of the section-design tests: sections and loads by their usual
// dimensions, and closeness of reals of any magnitude.
#pragma once

#include <gtest/gtest.h>

#include <cmath>

#include "rcdesign/section_design.h"

inline void expectClose(float actual, double expected, double rel = 2e-4)
{
    EXPECT_NEAR(actual, expected, std::abs(expected) * rel + 1e-7);
}

// A GB rectangle b × h without flanges, C30 and bars of fy 300, not seismic.
inline SectionInput gbRectangle(float b, float h, float as, float N, float M, float l0)
{
    SectionInput in;
    in.code = design_code::gb;
    in.section = ColumnSection{b, h, 0.0f, 0.0f, 0.0f, 0.0f};
    in.as = as;
    in.l0x = in.l0y = l0;
    in.concrete = 30.0f;
    in.fy = 300.0f;
    in.N = N;
    in.M = M;
    return in;
}

// A GB circle of diameter D, C30 and bars of fy 300, not seismic.
inline SectionInput gbCircle(float D, float as, float N, float M, float l0)
{
    SectionInput in = gbRectangle(D, 0.0f, as, N, M, l0);
    in.l0y = 0.0f;
    return in;
}

// The hand-worked wall: 200 × 2000, as 150, web bars 0.25 % of fyw 210,
// grade 2, seismic row, bottom strengthened region, N 1500 kN, M 2000 kN·m.
inline SectionInput gbWall()
{
    SectionInput in = gbRectangle(200, 2000, 150, 1500, 2000, 3000);
    in.wall = 1;
    in.fyw = 210.0f;
    in.rhoW = 0.25f;
    in.grade = 2;
    in.combination = combination_kind::seismic;
    in.region = 1;
    return in;
}

// Every real result is a finite number.
inline void expectFinite(const SectionResult& r)
{
    for (float v : {r.phi, r.gammaRE, r.xi, r.fc, r.fcUsed, r.eta, r.muN, r.rho, r.rhoMax, r.rhoMin, r.AsFace,
                    r.AsMin, r.AsAxial, r.axialCapacity, r.reduction})
        EXPECT_TRUE(std::isfinite(v));
}
