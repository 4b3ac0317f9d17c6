// Arrays of the routine side that the interface keeps for the class-style
// stores: the grid-line data handed over by TRANSJANDATA, the column records
// of TRANSICOMDATA and the base-level arrays.  All start absent (null).
#pragma once

#include <cstdint>
#include <span>

struct JanArrays {
    const int16_t* arcs = nullptr;    // arc data of CJAN, 1-based
    const int32_t* index = nullptr;   // per-grid-line index into the arc data, 1-based
    const float* nodexy = nullptr;    // node x, y pairs, 1-based node numbers
};

struct IcomArrays {
    const int32_t* columns = nullptr;       // column records of walls, beams and full walls
    const int32_t* kept2 = nullptr;
    const int32_t* ncolumns = nullptr;
    const int32_t* kept4 = nullptr;
    const int32_t* tj_columns = nullptr;    // column records of strip footings
    const int32_t* piers = nullptr;         // pier rows, 23 integers each
    const int32_t* ntj_columns = nullptr;
    const int32_t* npiers = nullptr;
};

const JanArrays& KeptJanArrays();
const IcomArrays& KeptIcomArrays();
// The wall and full-wall base levels handed over, one per element from
// element 1 on; empty before any hand-over.
std::span<const float> KeptWallLevels();
std::span<const float> KeptFWallLevels();

void TransJanData(const int16_t* arcs, const int32_t* index, const float* nodexy);
void TransIcomData(const int32_t* columns, const int32_t* kept2, const int32_t& ncolumns,
                   const int32_t* kept4, const int32_t* tj_columns, const int32_t* piers,
                   const int32_t& ntj_columns, const int32_t& npiers);
// Keeps COUNT levels from LEVELS on (none for a null LEVELS).
void SetElvArray1(const float* levels, int32_t count);
void SetElvArray2(const float* levels, int32_t count);
void Set3dState(const int32_t& state);

inline void TRANSJANDATA(const int16_t* arcs, const int32_t* index, const float* nodexy)
{
    TransJanData(arcs, index, nodexy);
}
inline void TRANSICOMDATA(const int32_t* columns, const int32_t* kept2, const int32_t& ncolumns,
                          const int32_t* kept4, const int32_t* tj_columns, const int32_t* piers,
                          const int32_t& ntj_columns, const int32_t& npiers)
{
    TransIcomData(columns, kept2, ncolumns, kept4, tj_columns, piers, ntj_columns, npiers);
}
inline void SET3DSTATE(const int32_t& state) { Set3dState(state); }
