// CJSMETHOD: the calculation methods chosen on the calculation-parameter
// screens, and CPILEFREE: the coefficients of a pile with a free tip.
#pragma once

#include <cstddef>
#include <cstdint>

struct CJSMETHOD_t {
    int32_t JSKIND;    // 1 pile foundation, 2 isolated footings, 3 both
    int32_t DJMETHOD;  // settlement of isolated footings: 0 GB50007-2002, 4 DBJ08-11-1999
    int32_t PCMETHOD;  // pile-cap method 1 to 6; below 3 the older material edition
    float DISTINF;     // distance of mutual influence, m
    float BACKFILL;    // backfill level for the soil weight, m
    float SETTLEK;     // settlement adjustment factor
};
static_assert(offsetof(CJSMETHOD_t, PCMETHOD) == 8);
static_assert(sizeof(CJSMETHOD_t) == 24);

struct CPILEFREE_t {
    float FREEK[12];        // tip coefficients K1 to K12
    float FREECOEF[4][6];   // FREECOEF(r,c) at FREECOEF[c - 1][r - 1]
};
static_assert(offsetof(CPILEFREE_t, FREECOEF) == 48);
static_assert(sizeof(CPILEFREE_t) == 144);

extern "C" CJSMETHOD_t CJSMETHOD;
extern "C" CPILEFREE_t CPILEFREE;
