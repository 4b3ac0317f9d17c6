#include "model/rafts/raft_level.h"

#include <algorithm>

#include "model/rafts/raft_records.h"

void RAFTLEVEL(int32_t& MAXLEVEL, int32_t* LEVEL)
{
    const int32_t count = RaftCount();
    std::fill(LEVEL, LEVEL + count, 0);
    MAXLEVEL = 1;
    int32_t placed = 0;
    for (int32_t r = 1; r <= count; ++r)
        if (RaftAt(r)->link >= 0) {
            LEVEL[r - 1] = 1;
            ++placed;
        }
    // Each pass places the rafts one level deeper; a pass that places none
    // ends the walk, so unreachable chains cannot keep it going.
    while (placed < count) {
        int32_t found = 0;
        for (int32_t r = 1; r <= count; ++r) {
            const int32_t p = -RaftAt(r)->link;
            if (LEVEL[r - 1] != 0 || p < 1 || p > count || LEVEL[p - 1] != MAXLEVEL) continue;
            LEVEL[r - 1] = MAXLEVEL + 1;
            ++found;
        }
        if (found == 0) break;
        placed += found;
        ++MAXLEVEL;
    }
    for (int32_t r = 1; r <= count; ++r)
        if (LEVEL[r - 1] == 0) LEVEL[r - 1] = 1;
}
