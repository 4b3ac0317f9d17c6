// The member-end forces of DUNRA's member-force file WFRC.DUN for the lowest
// storey: the columns and wall-columns standing on the foundation, each end
// mapped to the foundation node it stands on, their forces turned into the
// six node values of one load case, and the check listing aaa.out of what was
// read.  Every argument of the routines is passed by reference.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "loads/import/load_file.h"

inline constexpr int64_t kDunraRecordLength = 120;  // bytes

// The force record of a member: F1 to F12 at f[0] to f[11].
using MemberForces = std::array<float, 12>;

struct DunraColumn {
    int32_t upper = 0, lower = 0;  // node numbers of DUNRA (listing only)
    float x = 0, y = 0;            // plan position (m)
    float angle = 0;               // degrees
    float length = 0;              // m (listing only)
    MemberForces f{};
};

struct DunraWall {
    int32_t upper = 0, lower = 0;
    float length = 0;              // horizontal length (m, listing only)
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // the two ends (m)
    MemberForces f{};
};

// What the file gives, up to the first record that cannot be read.
struct DunraForces {
    int32_t storeys = 0;        // record 1, word 1; 0 when record 1 cannot be read
    int32_t column_count = 0;   // NC of the member header
    std::vector<DunraColumn> columns;
    std::vector<DunraWall> walls;
    bool complete = false;      // every record named was read and every count fits the file
};

DunraForces ReadDunraForces(LoadFile& file);

// The lines of aaa.out for what was read.
std::vector<std::string> DunraListing(const DunraForces& forces);

// NODE = the foundation node of CHZNODE within 500 mm of the member from
// end 1 (X1, Y1) to end 2 (X2, Y2) (metres; the same point twice for a
// column) that lies nearest to end 1, the later node winning a tie; 0 when
// none.  DX, DY = end 1 less the node (mm) when one is found.
void JXY_JD(const float& X1, const float& Y1, const float& X2, const float& Y2, int32_t& NODE, float& DX, float& DY);

// Adds the forces of the members of WFRC.DUN to the nodes they stand on in
// case KCASE, whose values the caller has set to zero, writes aaa.out and
// keeps the storey count in CJAN.  A missing, short or malformed file is
// reported and leaves the case at zero.
void HJF_LOAD(const int32_t& KCASE);
