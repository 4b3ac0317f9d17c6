// Nesting of the rafts through their parent links.
#pragma once

#include <cstdint>

// LEVEL(r) for rafts 1..raft count: 1 for a raft without a parent, one more
// than its parent's for a raft inside another; MAXLEVEL the deepest level.  A
// raft whose parent chain never reaches a top raft (a cycle, or a parent that
// is not a raft) is counted as a top raft.  LEVEL must hold 100 values.
void RAFTLEVEL(int32_t& MAXLEVEL, int32_t* LEVEL);
