// CBIAXRES: the governing combination of the last biaxial design run, for
// readers outside the design routines.
#pragma once

#include <cstddef>
#include <cstdint>

struct CBIAXRES_t {
    int32_t position;  // row of the largest axial force after the first pass,
                       // then the visiting position of the governing row
    float largest26;   // largest middle-bar (or corner-group) steel
    float largest27;   // largest steel of the second faces (or face groups)
    float largest25;   // largest corner-bar area
    float N;           // the governing row's axial force (negated once a later row governs)
    float M1;
    float M2;
    int32_t kind;      // its combination kind
};
static_assert(sizeof(CBIAXRES_t) == 32);
static_assert(offsetof(CBIAXRES_t, position) == 0);
static_assert(offsetof(CBIAXRES_t, largest26) == 4);
static_assert(offsetof(CBIAXRES_t, largest27) == 8);
static_assert(offsetof(CBIAXRES_t, largest25) == 12);
static_assert(offsetof(CBIAXRES_t, N) == 16);
static_assert(offsetof(CBIAXRES_t, M1) == 20);
static_assert(offsetof(CBIAXRES_t, M2) == 24);
static_assert(offsetof(CBIAXRES_t, kind) == 28);

extern "C" CBIAXRES_t CBIAXRES;
