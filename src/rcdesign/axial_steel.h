// Compression steel that a column section needs for its axial force alone:
// N ≤ 0.9·φ·(fc·A + fy′·As′).
#pragma once

#include "rcdesign/column_section.h"

struct AxialSteel {
    float As = 0.0f;   // As′, compression steel needed
    float phi = 1.0f;  // the smaller stability factor
    bool ok = false;   // false: the section has no area or the bars no strength
};

// N in newtons; fc, fyc (bars in compression), fyw in N/mm^2; fyw·Asw is an
// axial resistance already present (distributed web bars of a wall).
AxialSteel AXIAL_COMP(float N, float fc, float fyc, float fyw, float Asw, const ColumnSection& s, float l0x,
                      float l0y);
