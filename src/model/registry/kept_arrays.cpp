/*
 * Keeps the latest pointers handed over by the caller and gives them back through the getters.
 * Nothing is copied, so the caller's arrays must outlive their use here, and each hand-over
 * replaces the one before.
 */
#include "model/registry/kept_arrays.h"

#include "model/registry/hz_cmpnt.h"

namespace {
JanArrays jan;
IcomArrays icom;
std::span<const float> wall_levels;
std::span<const float> fwall_levels;

std::span<const float> Levels(const float* levels, int32_t count)
{
    // A null pointer or a count of 0 or less becomes an empty span, so readers can rely on its
    // size.
    if (levels == nullptr || count <= 0) return {};
    return {levels, static_cast<std::size_t>(count)};
}
}  // namespace

const JanArrays& KeptJanArrays() { return jan; }
const IcomArrays& KeptIcomArrays() { return icom; }
std::span<const float> KeptWallLevels() { return wall_levels; }
std::span<const float> KeptFWallLevels() { return fwall_levels; }

void TransJanData(const int16_t* arcs, const int32_t* index, const float* nodexy)
{
    jan = {arcs, index, nodexy};
}

void TransIcomData(const int32_t* columns, const int32_t* kept2, const int32_t& ncolumns,
                   const int32_t* kept4, const int32_t* tj_columns, const int32_t* piers,
                   const int32_t& ntj_columns, const int32_t& npiers)
{
    // The counts are kept by address, so later changes to the caller's variables show through.
    icom = {columns, kept2, &ncolumns, kept4, tj_columns, piers, &ntj_columns, &npiers};
}

void SetElvArray1(const float* levels, int32_t count) { wall_levels = Levels(levels, count); }
void SetElvArray2(const float* levels, int32_t count) { fwall_levels = Levels(levels, count); }
void Set3dState(const int32_t& state) { theHzCmpnts.SetDrawState(state); }
