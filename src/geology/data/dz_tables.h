// Checked access to the tables of the geology records.  Borehole, layer,
// element and property numbers count from 1 (a level's layer from 0, the top);
// a number outside its table reads 0 and a write there does nothing, so a
// number taken from a file can be used as it stands.
#pragma once

#include "shared/cdzdata.h"

namespace dz {

constexpr bool borehole_ok(int b) { return b >= 1 && b <= kBoreholes; }
constexpr bool layer_ok(int l) { return l >= 1 && l <= kLayers; }
constexpr bool element_ok(int e) { return e >= 1 && e <= kElements; }

// Z(b,l), l = 0 the top of borehole b.
inline float level(int b, int l) { return borehole_ok(b) && l >= 0 && l <= kLayers ? CDZDATA.Z[l][b - 1] : 0.0f; }
inline void set_level(int b, int l, float z)
{
    if (borehole_ok(b) && l >= 0 && l <= kLayers) CDZDATA.Z[l][b - 1] = z;
}

// PROP(j,b,l).
inline float prop(int j, int b, int l)
{
    return j >= 1 && j <= kProps && borehole_ok(b) && layer_ok(l) ? CDZPROP.PROP[l - 1][b - 1][j - 1] : 0.0f;
}
inline void set_prop(int j, int b, int l, float v)
{
    if (j >= 1 && j <= kProps && borehole_ok(b) && layer_ok(l)) CDZPROP.PROP[l - 1][b - 1][j - 1] = v;
}

// AVG(j,l).
inline float avg(int j, int l) { return j >= 1 && j <= kProps && layer_ok(l) ? CDZDATA.AVG[l - 1][j - 1] : 0.0f; }
inline void set_avg(int j, int l, float v)
{
    if (j >= 1 && j <= kProps && layer_ok(l)) CDZDATA.AVG[l - 1][j - 1] = v;
}

// KSOIL(l): the soil code of layer l.
inline int soil_code(int l) { return layer_ok(l) ? CDZDATA.KSOIL[l - 1] : 0; }

// IE(e,k), k = 1..3.
inline int element_borehole(int e, int k) { return element_ok(e) && k >= 1 && k <= 3 ? CDZDATA.IE[k - 1][e - 1] : 0; }

// Borehole position as read (XB, YB); 0 outside the table.
inline float xb(int b) { return borehole_ok(b) ? CDZPROP.XB[b - 1] : 0.0f; }
inline float yb(int b) { return borehole_ok(b) ? CDZPROP.YB[b - 1] : 0.0f; }

// The counts as far as the tables hold them.
inline int layers_held() { return CDZDATA.NL < 0 ? 0 : (CDZDATA.NL > kLayers ? kLayers : CDZDATA.NL); }
inline int boreholes_held() { return CDZDATA.NP < 0 ? 0 : (CDZDATA.NP > kBoreholes ? kBoreholes : CDZDATA.NP); }
inline int elements_held() { return CDZDATA.NE < 0 ? 0 : (CDZDATA.NE > kElements ? kElements : CDZDATA.NE); }

} // namespace dz
