// Biaxial design of one load combination on a plain or flanged section:
// the moment is folded into the first quadrant by mirroring the section,
// the fibre model is built and the reinforcement search run.
//
// Section frame: x along the width, y along the height, origin at the lower
// left corner; mm, mm^2, N/mm^2; N in kN (compression positive), moments in
// kN·m.
#pragma once

#include <cstdint>

#include "rcdesign/fiber_section.h"

// What one design reads.
struct BIAX_DESIGN_IN {
    float N = 0.0f;      // design axial force
    float fy = 0.0f;     // bars
    float fc = 0.0f;     // concrete
    float B = 0.0f;      // web width
    float H = 0.0f;      // total height
    SECT_DIMS dims;      // read only: the design works on a folded copy
    float cover = 0.0f;  // face to bar centre
    int32_t spacing = 250;  // largest bar spacing of the flanged shapes
    int32_t diameter = 32;  // bar diameter of the rectangle's default count
    float Ec = 0.0f;
    float Es = 0.0f;
    float n = 2.0f;        // concrete curve: exponent,
    float eps0 = 0.002f;   //   peak strain,
    float epscu = 0.0033f; //   ultimate strain
    float r3 = 0.0f;  // rectangle only: bar area of group 3, and of group 2,
    float r2 = 0.0f;  //   relative to that of group 1
    float AsMin = 0.0f;   // least total steel
    float rhoMax = 0.0f;  // largest reinforcement ratio
    float phi = 1.0f;     // strength-reduction factor of the search
};

// What one design reads and writes.
struct BIAX_DESIGN_IO {
    float Mx = 0.0f;    // io: made non-negative by the folding
    float My = 0.0f;
    int32_t shape = 0;  // io: the folded shape of this design
    int32_t k1 = 0;     // io: bar counts of the three groups
    int32_t k2 = 0;
    int32_t k3 = 0;
    float a1 = 0.0f;    // io: group totals (a1 below 0.01 asks for starting
    float a2 = 0.0f;    //   values); on return group totals
    float a3 = 0.0f;
    float d = 0.0f;     // out: neutral-axis depth,
    float psi = 0.0f;   //   its angle,
    float Nc = 0.0f;    //   and the capacities there
    float Mxc = 0.0f;
    float Myc = 0.0f;
    int32_t status = 0;  // out: the reinforcement search's status
};

// Designs the section for one load combination.  A section whose geometry
// cannot be built (a shape code outside 0 to 8, bars that do not fit their
// tables) is not searched: no bars, no steel, status 20.
void BIAX_DESIGN(const BIAX_DESIGN_IN& in, BIAX_DESIGN_IO& io);

// The shape code and dimensions of the section mirrored into the first
// quadrant of the moment (quadrant 2 mirrors in x, 3 in x and y, 4 in y);
// out starts as a copy of in, every new value is computed from in.
void QUADRANT_FOLD(int32_t& shape, const int32_t& quadrant, const float& B, const float& H,
                   const SECT_DIMS& in, SECT_DIMS& out);
