// The geology records: CDZDATA (levels, layers, layer averages, the borehole
// mesh and the placed borehole positions), CDZPROP (boreholes as read and the
// per-borehole layer properties) and CDZFILE (the geology file's name, the
// loaded flag and the plan placement).
//
// Arrays keep the column order of the records: the first index runs fastest.
// Z(b,l) lies at 960*l + 4*(b-1), PROP(j,b,l) at 4*(j-1) + 28*(b-1) +
// 6720*(l-1), IE(e,k) at 4*(e-1) + 1000*(k-1).  Boreholes count from 1 to
// kBoreholes, elements from 1 to kElements, layers from 1 to kLayers; the
// accessors in geology/data/dz_tables.h check every number.
#pragma once

#include <cstddef>
#include <cstdint>

namespace dz {
inline constexpr int kBoreholes = 240;
inline constexpr int kElements = 250;
inline constexpr int kLayers = 36;
inline constexpr int kProps = 7;      // PROP rows and AVG rows
inline constexpr int kNameLength = 40;
} // namespace dz

struct CDZDATA_t {
    float Z[dz::kLayers + 1][dz::kBoreholes];   // Z(b,0) top, Z(b,l) bottom of layer l, m
    float W[dz::kBoreholes];                    // second level of each borehole, m
    int32_t NL;                                 // soil layers
    int32_t KSOIL[dz::kLayers];                 // soil code of each layer
    float AVG[dz::kLayers][dz::kProps];         // AVG(j,l): layer averages, then two closing values
    int32_t NE;                                 // triangular elements
    int32_t NP;                                 // boreholes
    int32_t IE[3][dz::kElements];               // IE(e,k): boreholes of element e, counter-clockwise
    float X[dz::kBoreholes];                    // placed plan position, mm
    float Y[dz::kBoreholes];
};
static_assert(offsetof(CDZDATA_t, Z) == 0);
static_assert(offsetof(CDZDATA_t, W) == 0x8AC0);
static_assert(offsetof(CDZDATA_t, NL) == 0x8E80);
static_assert(offsetof(CDZDATA_t, KSOIL) == 0x8E80 + 4);
static_assert(offsetof(CDZDATA_t, AVG) == 0x8EF8 + 28);
static_assert(offsetof(CDZDATA_t, NE) == 0x9304);
static_assert(offsetof(CDZDATA_t, NP) == 0x9308);
static_assert(offsetof(CDZDATA_t, IE) == 0x930C);
static_assert(offsetof(CDZDATA_t, X) == 0x9EC4);
static_assert(offsetof(CDZDATA_t, Y) == 0xA284);
static_assert(sizeof(CDZDATA_t) == 0xA644);

struct CDZPROP_t {
    float PROP[dz::kLayers][dz::kBoreholes][dz::kProps];  // PROP(j,b,l)
    float XB[dz::kBoreholes];                             // borehole position as read, mm
    float YB[dz::kBoreholes];
};
static_assert(offsetof(CDZPROP_t, XB) == 7 * 240 * 36 * 4);
static_assert(offsetof(CDZPROP_t, YB) == 7 * 240 * 36 * 4 + 960);
static_assert(sizeof(CDZPROP_t) == 7 * 240 * 36 * 4 + 1920);

struct CDZFILE_t {
    int32_t LOADED;                  // 1: a geology file was read without error
    char DZNAME[dz::kNameLength];    // its name, blank padded
    float DZX0, DZY0;                // shift of the borehole coordinates, mm
    float DZXC, DZYC;                // centre of rotation in plan, mm
    float DZANG;                     // degrees, counter-clockwise
};
static_assert(offsetof(CDZFILE_t, DZNAME) == 4);
static_assert(offsetof(CDZFILE_t, DZX0) == 44);
static_assert(offsetof(CDZFILE_t, DZANG) == 60);
static_assert(sizeof(CDZFILE_t) == 64);

extern "C" CDZDATA_t CDZDATA;
extern "C" CDZPROP_t CDZPROP;
extern "C" CDZFILE_t CDZFILE;
