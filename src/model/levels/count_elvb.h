// The computation of the base levels (mm) of the columns, walls, full walls
// and column caps from the foundation under them: isolated footings, pile
// caps, ring beams, strip footings, foundation and ground beams, rafts, and
// the column caps the columns stand on.
#pragma once

#include <cstdint>

// How many levels of each part the record holds: columns and walls of the
// structural model, full walls placed, column caps.
struct ElvbParts {
    int64_t columns = 0, walls = 0, fwalls = 0, caps = 0;

    int64_t Slots() const { return columns + walls + fwalls + caps; }
    bool Fits() const;
};
ElvbParts CountElvbParts();
// Whether the parts fit CELVB; when they do not, the user is told.
bool ElvbPartsFit(const ElvbParts& parts);

// COUNTELVB: fills the levels of the columns, walls, full walls and column
// caps (each array from its element 1 on) and writes every cap's level back
// into the column-cap table.  UP, the upper level, is not changed.  Parts
// that need more slots than CELVB holds are refused with a message and
// nothing is written.
void COUNTELVB(float* COLELV, float* WALLELV, float* FWALLELV, float* CAPELV, const float& UP);

// COUNTBOTELVBYHZCMP: the levels that the horizontal components of KIND give:
// with FCOL = 1 the columns without a level at their two nodes, with FWALL = 1
// every wall without a level spanning the component on its grid line, with
// FFWALL = 1 the first such full wall, with FNODE = 1 the two nodes' levels.
// A level above MARK - 2 counts as not found.
void COUNTBOTELVBYHZCMP(const int32_t& KIND, float* COLELV, float* WALLELV, float* FWALLELV, float* NODEELV,
                        const int32_t& FCOL, const int32_t& FWALL, const int32_t& FFWALL, const int32_t& FNODE,
                        const float& MARK);
