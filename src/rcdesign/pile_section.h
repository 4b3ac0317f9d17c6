// The single entry of the section designers for one column-like section
// under one axial force and one bending moment: a GB circle or rectangle
// (wall), or the capacity search of BS 8110 and ACI 318.
#pragma once

#include "rcdesign/section_design.h"

// Designs in by its code (in.code 1 GB, 2 BS, 3 or 4 ACI).  A flange thinner
// than 1 mm is dropped and a flange narrower than the web widened to it, in
// in.section.  Returns false for a code outside 1 to 4 (only gammaRE and
// reduction written) and when the designer finds no steel.
bool RC_DESIGN(SectionInput& in, SectionResult& out);
