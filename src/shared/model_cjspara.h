// CJSPARA: the calculation parameters: the load source of the load import,
// the pile and pile-cap parameters of the calculation-parameter screens, the
// forces, the coefficient table and the results of the lateral pile analysis,
// and, from byte 2180, the loader's one real per grid-line record.
#pragma once

#include <cstddef>
#include <cstdint>

#include "shared/model_limits.h"

namespace jspara {
inline constexpr int kPoints = 150;  // points of the lateral pile analysis
}

struct CJSPARA_t {
    int32_t ILOADSRC;        // load source chosen by the load import
    // Materials of piles and caps: steel grades 1 to 4, concrete grades (cube
    // strength, N/mm^2).
    float GRADE_S, CGRADE_S;
    float GRADE_C, CGRADE_C;
    float CAPCOVER;          // concrete cover of caps, mm
    float CAPRHOMIN;         // minimum reinforcement ratio of caps, %, 0 = none
    float CAPQU;             // ultimate resistance of the soil under the cap, kPa
    int32_t JOINTADJ;        // 1: pile capacity adjusted for cap and soil acting together
    int32_t MERGESEP;        // 1: caps of different computed heights grouped apart
    int32_t PCLINK;          // pile-to-cap connection: 0 hinged, 1 rigid
    int32_t AUTOENDR;        // 1: tip-resistance ratio computed
    float ENDRATIO;          // tip-resistance ratio when given
    float CAPWT;             // weight of cap and soil, kN
    float GROUNDLV;          // ground level, m
    float PHISOIL;           // friction angle of the soil around the piles, degrees
    float SOILM_CAPS, SOILM_CAPB;  // m beside and under the cap, MN/m4
    float SOILM_H, SOILM_V;  // m around the piles and at the tips, MN/m4
    float CAPMU;             // friction coefficient of cap bottom and soil
    float TIPCOND;           // pile-tip condition 1, 2 or 3
    int32_t RAFTSET;         // 1: settlement takes the raft into account
    int32_t RAFTCNT;         // rafts counted outside; > 0 offers the raft checkbox
    // Forces at the pile top for the lateral analysis: kN, kN*m, kN.
    float HF0, MOM0, NF0;
    // MCOEF(r,c): the series functions A to F (r = 1..6) and their
    // derivatives (c = 1..4) at one reduced depth, at MCOEF[c - 1][r - 1].
    float MCOEF[4][6];
    // Results of the lateral pile analysis, points numbered from 1.
    float ZDEPTH[jspara::kPoints];  // depth below the pile top, m
    float ZMOM[jspara::kPoints];    // bending moment, kN*m
    float ZAS[jspara::kPoints];     // required steel, cm^2
    int32_t KMAX, KMIN;             // points of the largest and smallest moment
    float EFREE;                    // pile top above the start of the soil's influence, m
    int32_t reserved[41];
    float line_value[model_limits::kNetRecords];  // record L at line_value[L - 1]
};
static_assert(offsetof(CJSPARA_t, GRADE_S) == 4);
static_assert(offsetof(CJSPARA_t, RAFTCNT) == 92);
static_assert(offsetof(CJSPARA_t, HF0) == 96);
static_assert(offsetof(CJSPARA_t, MCOEF) == 108);
static_assert(offsetof(CJSPARA_t, ZDEPTH) == 204);
static_assert(offsetof(CJSPARA_t, EFREE) == 204 + 1800 + 8);
static_assert(offsetof(CJSPARA_t, line_value) == 2180);
static_assert(sizeof(CJSPARA_t) == 2180 + 32000);

extern "C" CJSPARA_t CJSPARA;
