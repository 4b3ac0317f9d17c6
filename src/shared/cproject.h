// CPROJECT: the exported project record: the project name and folder, then
// the working area of the pile-cap detail being drawn (its scale, shape,
// steps, setbacks and the column standing on it).
//
// A binary interface with the host; every field sits at its fixed byte offset.
// Setbacks are whole millimetres stored as reals; a positive setback puts the
// upper step's edge inside the lower step's edge.
#pragma once

#include <cstddef>
#include <cstdint>

#include "shared/fixed_table.h"

namespace cproject {
inline constexpr int kNameLength = 20;
inline constexpr int kFolderLength = 256;
} // namespace cproject

struct CPROJECT_t {
    char PRJNAME[cproject::kNameLength];      // 0x000: project name, blank padded
    char PRJPATH[cproject::kFolderLength];    // 0x014: project folder
    int32_t NPRJPATH;                         // 0x114: length of the folder text
    int32_t spare_118[2];
    float CTSCALE;       // 0x120: drawing scale of the cap detail
    int32_t spare_124[7];
    float COLSY;         // 0x140: column size in y, mm
    float COLSX;         // 0x144: column size in x, mm
    float COLOX;         // 0x148: x offset of the column centre from the cap centre
    float COLOY;         // 0x14C: y offset of the column centre
    float COLANG;        // 0x150: column rotation, degrees
    float SOCKETD;       // 0x154: depth of the column socket (socket caps)
    int32_t CTKIND;      // 0x158: signed shape code; negative = socket cap of shape |code|
    int32_t NSTEP;       // 0x15C: number of steps
    float CTHTOT;        // 0x160: overall height
    float CTHSTEPS;      // 0x164: sum of the step heights
    float CTW1;          // 0x168: x size of the bottom step
    float CTL1;          // 0x16C: y size of the bottom step
    float BARCODEY;      // 0x170: code of the bottom bars along y
    float BARCODEX;      // 0x174: code of the bottom bars along x
    FixedList<float, 20> SETL;   // 0x178: setback of the left edge of step j+1 from step j
    FixedList<float, 20> SETB;   // 0x1C8: setback of the lower edge
    FixedList<float, 20> STEPH;  // 0x218: height of step j, bottom step first
    FixedList<float, 10> STEPW;  // 0x268: x size of step j; entry NSTEP+1 the column
    FixedList<float, 10> STEPL;  // 0x290: y size of step j; entry NSTEP+1 the column
    FixedList<float, 10> SETR;   // 0x2B8: setback of the right edge
    FixedList<float, 16> SETT;   // 0x2E0: setback of the upper edge
};

static_assert(offsetof(CPROJECT_t, PRJNAME) == 0x000);
static_assert(offsetof(CPROJECT_t, PRJPATH) == 0x014);
static_assert(offsetof(CPROJECT_t, NPRJPATH) == 0x114);
static_assert(offsetof(CPROJECT_t, CTSCALE) == 0x120);
static_assert(offsetof(CPROJECT_t, COLSY) == 0x140);
static_assert(offsetof(CPROJECT_t, COLSX) == 0x144);
static_assert(offsetof(CPROJECT_t, COLOX) == 0x148);
static_assert(offsetof(CPROJECT_t, COLOY) == 0x14C);
static_assert(offsetof(CPROJECT_t, COLANG) == 0x150);
static_assert(offsetof(CPROJECT_t, SOCKETD) == 0x154);
static_assert(offsetof(CPROJECT_t, CTKIND) == 0x158);
static_assert(offsetof(CPROJECT_t, NSTEP) == 0x15C);
static_assert(offsetof(CPROJECT_t, CTHTOT) == 0x160);
static_assert(offsetof(CPROJECT_t, CTHSTEPS) == 0x164);
static_assert(offsetof(CPROJECT_t, CTW1) == 0x168);
static_assert(offsetof(CPROJECT_t, CTL1) == 0x16C);
static_assert(offsetof(CPROJECT_t, BARCODEY) == 0x170);
static_assert(offsetof(CPROJECT_t, BARCODEX) == 0x174);
static_assert(offsetof(CPROJECT_t, SETL) == 0x178);
static_assert(offsetof(CPROJECT_t, SETB) == 0x1C8);
static_assert(offsetof(CPROJECT_t, STEPH) == 0x218);
static_assert(offsetof(CPROJECT_t, STEPW) == 0x268);
static_assert(offsetof(CPROJECT_t, STEPL) == 0x290);
static_assert(offsetof(CPROJECT_t, SETR) == 0x2B8);
static_assert(offsetof(CPROJECT_t, SETT) == 0x2E0);
static_assert(sizeof(CPROJECT_t) == 0x320);

extern "C" CPROJECT_t CPROJECT;
