// The GB strengths of one design row: concrete and section coefficients of
// the grade, raised for a row of amplified strengths.
#pragma once

#include "rcdesign/materials.h"
#include "rcdesign/section_design.h"

struct GbStrengths {
    ConcreteGb concrete;  // of the grade, unraised
    float fc = 0.0f;      // × 1.2 for a row of amplified strengths
    float fyc = 0.0f;     // the bars, raised by FY_AMPLIFY for that row
    SectionCoefGb coef;   // from the grade and the unraised bars
};

GbStrengths gbStrengths(const SectionInput& in);
