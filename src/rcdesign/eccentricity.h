// Initial eccentricity and its amplification about two axes.
#pragma once

#include "rcdesign/column_section.h"

struct Eccentricity {
    float etax = 1.0f;
    float etay = 1.0f;
    float eix = 0.0f;  // initial eccentricity about x (0 when e0x < 0.1)
    float eiy = 0.0f;
};

// Section s (a circle of diameter b when h < 0.1), effective lengths l0x,
// l0y, load eccentricities e0x, e0y and bar cover as in mm; N in newtons,
// fc in N/mm^2.  A section without size gets η = 1 and the accidental
// eccentricity of 20 mm.
Eccentricity ETA_ECC(const ColumnSection& s, float l0x, float l0y, float e0x, float e0y, float as, float N,
                     float fc);
