/*
 * Fetches a raft's outline into fixed arrays and has the host test points against it, after
 * rejecting degenerate outlines.
 */
#include "model/rafts/raft_outline.h"

#include "host/ph.h"

Outline RaftOutline(int32_t n)
{
    Outline o;
    RAFTPOLY(n, o.np, o.x.data(), o.y.data(), o.s.data(), 1, 1);
    return o;
}

bool Contains(const Outline& o, PlanPoint p)
{
    if (!o.Usable()) return false;
    int32_t inside = 0;
    PH_PTINPOLY(o.np, o.x.data(), o.y.data(), p.x, p.y, inside);
    return inside == 1;
}
