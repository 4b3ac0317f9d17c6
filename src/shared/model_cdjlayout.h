// CDJLAYOUT: the isolated footings at the nodes, the footing types and the
// strip-footing and footing-type name tables.
#pragma once

#include <cstddef>
#include <cstdint>

#include "shared/model_limits.h"

struct FootingAtNode {
    int32_t type;   // > 0 footing type; -m under the footing of node m; 0 none
    float dx, dy;   // footing centre from the column centre, in the footing's axes (mm)
    float angle;    // degrees, added to the column's angle
};
static_assert(sizeof(FootingAtNode) == 16);
static_assert(offsetof(FootingAtNode, dx) == 4);
static_assert(offsetof(FootingAtNode, dy) == 8);
static_assert(offsetof(FootingAtNode, angle) == 12);

struct FootingType {
    int32_t kind;      // kind code 0..7
    int32_t a[5];      // step sizes along x (mm)
    int32_t b[5];      // step sizes along y (mm)
    int32_t h[5];      // step heights (mm)
    int32_t nsteps;    // 1..5
    int32_t word17;
    float base;        // underside of step 1 (m)
    int32_t word19, word20;
    int32_t top_dx, top_dy;  // offset of the top step from the base (mm)
};
static_assert(sizeof(FootingType) == 92);
static_assert(offsetof(FootingType, a) == 4);
static_assert(offsetof(FootingType, b) == 24);
static_assert(offsetof(FootingType, h) == 44);
static_assert(offsetof(FootingType, nsteps) == 64);
static_assert(offsetof(FootingType, base) == 72);
static_assert(offsetof(FootingType, top_dx) == 84);
static_assert(offsetof(FootingType, top_dy) == 88);

struct CDJLAYOUT_t {
    int32_t item17;
    FootingAtNode node[model_limits::kNodes + 1];        // node n (0..8000) at node[n]
    int32_t ntj;                                         // strip footings placed
    int32_t reserved1[2];
    FootingType type[model_limits::kFootingTypes + 1];   // type k (1..500) at type[k]
    int32_t ntypes;                                      // isolated-footing types
    int32_t ntjsec;                                      // parametric strip-footing sections
    int32_t reserved2;
    int32_t type_value[model_limits::kFootingTypes];     // one per footing type
    char tj_name[model_limits::kTjNames][model_limits::kNameLen];       // name i at tj_name[i - 1]
    char type_name[model_limits::kFootingTypes][model_limits::kNameLen];  // name k at type_name[k - 1]
};
static_assert(offsetof(CDJLAYOUT_t, item17) == 0);
static_assert(offsetof(CDJLAYOUT_t, node) == 4);
static_assert(offsetof(CDJLAYOUT_t, ntj) == 0x1F414);
static_assert(offsetof(CDJLAYOUT_t, type) + 92 * 1 == 128124);
static_assert(offsetof(CDJLAYOUT_t, type) == 0x1F420);
static_assert(offsetof(CDJLAYOUT_t, ntypes) == 0x2A82C);
static_assert(offsetof(CDJLAYOUT_t, ntjsec) == 0x2A830);
static_assert(offsetof(CDJLAYOUT_t, type_value) == 174136);
static_assert(offsetof(CDJLAYOUT_t, tj_name) == 0x2AFF4 + 20);
static_assert(offsetof(CDJLAYOUT_t, type_name) == 0x2C764 + 20);
static_assert(sizeof(CDJLAYOUT_t) == 192136);

extern "C" CDJLAYOUT_t CDJLAYOUT;
