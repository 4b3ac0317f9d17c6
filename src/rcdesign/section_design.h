// The load, materials and results of one column-like section design under
// an axial force and a bending moment (the rectangular, wall, circular and
// capacity designers and their driver).
#pragma once

#include <cmath>
#include <cstdint>
#include <initializer_list>

#include "rcdesign/column_section.h"

// Design codes.
namespace design_code {
inline constexpr int32_t gb = 1, bs = 2, aci = 3, aci2 = 4;
}
// Combination kinds of a design row.
namespace combination_kind {
inline constexpr int32_t seismic = 1, amplified = 2;
}

struct SectionInput {
    int32_t code = design_code::gb;
    int32_t wall = 0;      // 1: wall with distributed web bars, 0: column
    ColumnSection section;  // b is the diameter of a circle (h ≤ 0.1)
    float as = 0.0f;       // face to the centre of the longitudinal bars, mm
    float l0x = 0.0f;      // effective lengths, mm (a circle uses l0x)
    float l0y = 0.0f;
    float concrete = 0.0f;  // fcuk (GB), fcu (BS) or fc′ (ACI), N/mm^2
    float fy = 0.0f;        // longitudinal bars
    float fyw = 0.0f;       // distributed web bars of a wall
    float rhoW = 0.0f;      // ratio of the web bars of a wall, percent
    int32_t grade = 5;      // seismic grade
    int32_t combination = 0;
    int32_t slender = 1;    // circle: 0 takes η = 1
    int32_t corner = 0;     // 1: corner-column ratio limits
    int32_t region = 0;     // wall: 1 bottom strengthened region
    float wallMuN = 0.0f;   // given axial-compression ratio of a wall (used above 0.001)
    float unitWeight = 0.0f;  // concrete, kg/m^3 (ACI)
    float N = 0.0f;         // axial force, kN, compression positive
    float M = 0.0f;         // bending moment, kN·m
};

struct SectionResult {
    float phi = 0.0f;      // stability factor of the axial check (GB)
    float gammaRE = 0.0f;  // bearing-capacity adjustment
    float xi = 0.0f;       // relative compression depth (GB rectangle)
    float fc = 0.0f;       // GB: fc; BS and ACI: the block stress
    float fcUsed = 0.0f;   // GB: fc after the small-section reduction
    float eta = 0.0f;      // eccentricity amplification (GB)
    float muN = 0.0f;      // axial-compression ratio (GB)
    float rho = 0.0f;      // GB circle As/A, GB rectangle (2·As + Asw)/A, BS and ACI percent
    float rhoMax = 0.0f;
    float rhoMin = 0.0f;
    float AsFace = 0.0f;   // half the total steel (circle, BS, ACI) or one face's (rectangle)
    float AsMin = 0.0f;    // minimum steel (GB)
    float AsAxial = 0.0f;  // As′ of the axial check alone (GB)
    float axialCapacity = 0.0f;  // BS and ACI, kN
    float reduction = 0.0f;      // strength-reduction factor of the BS and ACI design
};

// Every real of the input is a finite number.
inline bool finiteInput(const SectionInput& in)
{
    const ColumnSection& s = in.section;
    for (float v : {s.b, s.h, s.bf, s.hf, s.bf2, s.hf2, in.as, in.l0x, in.l0y, in.concrete, in.fy, in.fyw, in.rhoW,
                    in.wallMuN, in.unitWeight, in.N, in.M})
        if (!std::isfinite(v)) return false;
    return true;
}

// A design that cannot be made leaves no steel from an earlier call behind.
inline void clearSteel(SectionResult& r)
{
    r.rho = 0.0f;
    r.AsFace = 0.0f;
    r.AsAxial = 0.0f;
}
