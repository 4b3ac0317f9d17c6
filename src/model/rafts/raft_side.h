// The foundation beams and slab bands along the sides of a raft.
#pragma once

#include <cstdint>

// Collects every foundation beam (id b) and slab band (id -k) whose end nodes
// and mid point lie in raft N's outline and lets the host group the ones that
// run along its sides.  The host answers in groups: for each group its member
// count, then the members' 1-based places in the collected list (id, node 1,
// node 2 per member).  LIST(1..NLIST) = the ids group by group.  STATE = 2
// when beams and bands are mixed; otherwise OFFS(j) = the mode-1 value of the
// first raft edge on member j's two nodes (0 when none) and STATE = 1 when
// every |OFFS(j)| >= 0.1, else 0.  LIST and OFFS must hold kOutlineCapacity
// values; members beyond that are not collected.
void RAFTSIDEFBEAM(const int32_t& N, int32_t* LIST, int32_t* OFFS, int32_t& NLIST, int32_t& STATE);
