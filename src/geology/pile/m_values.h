// The soil around a pile for the m method: the m range of a layer by its soil
// class and state, the layers of the pile head's influence depth, the
// equivalent m over that depth, and averages of the layer values over the
// pile length.
//
// Levels are in metres and fall with depth; LEV(1) to LEV(NL + 1) are the
// layer levels at the pile's point kept in CKFDAT (LEV(1) the ground, LEV(k + 1)
// the bottom of layer k); soil codes and layer averages come from CDZDATA.
// m is in MN/m4.  A level below the bottom of the last layer counts as lying
// in the last layer.
#pragma once

#include <cstdint>

// Pile kind of the m ranges: 1 precast, any other value cast-in-place.
inline constexpr int32_t kPrecastPile = 1;

// The m range MLO to MHI of LAYER after its soil code and state value.
void COECM(const int32_t& layer, const int32_t& kind, float& mlo, float& mhi);
// The mean of that range.
float mean_m(int32_t layer, int32_t kind);

// The influence depth below the pile head, 2 (d + 1) for a pile of size D (m).
float influence_depth(float d);

// The layers around a pile from level ZTOP to ZBOT of size D (m): LTOP the
// layer of the top (0 above the ground), L1 and Z1 where the influence depth
// starts, L2 its last layer, LBOT the layer of the tip.
void JLAY_H(const float& ztop, const float& zbot, const int32_t& kind, const float& d, int32_t& Ltop, int32_t& L1,
            float& z1, int32_t& L2, int32_t& Lbot);

// M: the equivalent m of layers L1 to L2 over the influence depth from Z1.
void JCM(const int32_t& kind, const float& d, const int32_t& L1, const float& z1, const int32_t& L2, float& m);

// Thickness-weighted averages over the pile from ZTOP to ZBOT of the layer
// averages AVG(3,.) and AVG(1,.); 20.0 and 2000.0 for averages below 0.001.
void JFAI(const float& ztop, const float& zbot, float& avg3, float& avg1);
