// CDIMVARS: the sizes of the dimension routines, read from the drawing-style
// library on the first dimension drawn and kept for the life of the module.
// Zero when the module is loaded; no operation sets the two steps.
#pragma once

#include <cstddef>
#include <cstdint>

struct CDIMVARS_t {
    int32_t VALSTEP;     // divisor and step of the value DIMSCAL shows
    int32_t ROUNDSTEP;   // step to which DIM and DIM2GZ round the measured value
    float COMPH;         // height of the text item "构件尺寸"
    float COMPW;         // character width of "构件尺寸"
    float AXISH;         // height of "轴线标注"
    float AXISW;         // width of "轴线标注"
    float TICK;          // dimension item "尺寸起止符号"
    float EXTEND;        // dimension item "尺寸外伸线"
};

static_assert(offsetof(CDIMVARS_t, VALSTEP) == 0);
static_assert(offsetof(CDIMVARS_t, ROUNDSTEP) == 4);
static_assert(offsetof(CDIMVARS_t, COMPH) == 8);
static_assert(offsetof(CDIMVARS_t, COMPW) == 12);
static_assert(offsetof(CDIMVARS_t, AXISH) == 16);
static_assert(offsetof(CDIMVARS_t, AXISW) == 20);
static_assert(offsetof(CDIMVARS_t, TICK) == 24);
static_assert(offsetof(CDIMVARS_t, EXTEND) == 28);
static_assert(sizeof(CDIMVARS_t) == 32);

extern "C" CDIMVARS_t CDIMVARS;
