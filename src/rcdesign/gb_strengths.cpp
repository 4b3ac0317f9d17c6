/*
 * Gathers a row's material values, raising only the two strengths and leaving the concrete record
 * and coefficients at grade level.
 */
#include "rcdesign/gb_strengths.h"

GbStrengths gbStrengths(const SectionInput& in)
{
    GbStrengths s;
    s.concrete = CONC_GB(in.concrete);
    s.fc = s.concrete.fc;
    s.fyc = in.fy;
    if (in.combination == combination_kind::amplified) {
        s.fc *= 1.2f;
        s.fyc = FY_AMPLIFY(in.fy);
    }
    s.coef = COEF_GB(in.concrete, in.fy);
    return s;
}
