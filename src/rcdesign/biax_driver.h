// The biaxial design driver: the longitudinal steel of one plain or flanged
// column section for a list of load combinations, each an axial force and
// moments about two axes, by GB 50010, BS 8110 or ACI 318.  The steel found
// so far is the floor of the next combination, so the last design carries
// the governing area; the governing combination goes into CBIAXRES.
//
// mm, mm^2, N/mm^2; N in kN (compression positive), moments in kN·m,
// angles in radians.
#pragma once

#include <cstdint>

#include "rcdesign/shape_class.h"

// Rows that take part in the sorting; later rows are visited in their own
// order.
inline constexpr int32_t BIAX_SORTED_ROWS = 2000;

// One combination: N, M1, M2 in the caller's frame and the kind (1 seismic,
// 2 strengths amplified, others ordinary).
struct BIAX_ROW {
    float N = 0.0f;
    float M1 = 0.0f;
    float M2 = 0.0f;
    float kind = 0.0f;
};

struct BIAX_DRIVER_IN {
    int32_t code = 1;           // 1 GB, 2 BS, 3 and 4 ACI
    int32_t count = 0;          // combinations
    const BIAX_ROW* rows = nullptr;
    float as = 0.0f;            // cover to the bar centres
    float l0x = 0.0f;
    float l0y = 0.0f;
    float theta = 0.0f;         // angle of the section's axes in the caller's frame
    float fy = 0.0f;
    float concrete = 0.0f;      // fcuk (GB), fcu (BS) or fc′ (ACI)
    float unitWeight = 0.0f;    // kg/m^3 (ACI)
    int32_t grade = 5;          // seismic grade
    int32_t tensionEta = 0;     // 1: amplification also in tension (GB rectangle)
    int32_t corner = 0;         // corner column
};

struct BIAX_DRIVER_OUT {
    int32_t start = 0;     // io: 0 starts a new run; handed to the bar selection
    float fc0 = 0.0f;      // fc before the small-section reduction (GB)
    float fc = 0.0f;       // GB: fc used; BS and ACI: the block stress
    float r25 = 0.0f;      // rectangle: one corner bar; other shapes 0
    float r26 = 0.0f;      // rectangle: one face's middle bars of the first pair;
                           //   other shapes: the corner-bar group
    float r27 = 0.0f;      // the same for the second pair, or the two face groups
    int32_t n28 = 0;       // io: middle bars per face of the first pair, or corner bars
    int32_t n29 = 0;       // io: of the second pair, or the face bars
    float As = 0.0f;       // io: total steel of the last combination
    float ratio = 0.0f;    // As / gross area
    float etax = 1.0f;
    float etay = 1.0f;
    float phi = 1.0f;      // stability factor of the axial design (GB)
    float muN = 0.0f;      // axial-compression ratio of the last combination
    float AsMin = 0.0f;
    float gammaRE = 1.0f;
    float rhoMin = 0.0f;
    float rhoMax = 0.0f;
    int32_t shape = 0;     // shape case (2 after a quarter turn)
    float reduction = 1.0f;  // strength-reduction factor of the searches
    int32_t status = 0;    // the last designer's status
    int32_t governing = 0; // row (from 1) of the governing combination; 0
                           //   when none needs more than the axial steel
};

// sec is rewritten for the shape cases 9 and 10 and by the flange rule.  A
// design code outside 1 to 4 returns at once.
void BIAX_DRIVER(const BIAX_DRIVER_IN& in, BIAX_SECTION& sec, BIAX_DRIVER_OUT& out);
