// Walls and strip footings on grid-line records: which wall and which strip
// footing lie on a record, which records run parallel and how far apart,
// the packed width of one wall or of two walls sharing one strip footing, and
// the eccentricity of a strip footing against its wall.  A record is five
// integers: section id, node 1, node 2, grid line, eccentricity.
#pragma once

#include <cstdint>

// GETWALLBYNET: the wall of grid-line record L (its wall entry in
// CCOLWALLINEPOINT: +k wall k, -k full wall k) and its thickness; five zeros
// and 0 when the record has none.
void GETWALLBYNET(const int32_t& L, int32_t* REC, float& W);

// GETTJONWAG: the first strip footing on the grid line and nodes of record L,
// K its number; none gives K = count + 1 and REC = (0, i, j, G, 0).
void GETTJONWAG(const int32_t& L, int32_t& K, int32_t* REC);

// PARALLELNETWIDTH: FLAG 2 for one record twice; 1 for two straight records
// that run parallel side by side with equal lengths, DIST then the offset of
// record L2's middle along the right-hand normal of L1; -1 for records that
// cannot carry a wall pair (one grid line, unequal or staggered, concentric
// arcs), DIST given where it can be; 0 not parallel.
void PARALLELNETWIDTH(const int32_t& L1, const int32_t& L2, int32_t& FLAG, float& DIST);

// COUNTWIDTHWALLSONNET: the packed width CODE of the wall on record L, or of
// the wall pair that shares L's strip footing with a parallel record; LA and
// LB the records of the code's first and last wall (LB = 0 for one wall).
void COUNTWIDTHWALLSONNET(const int32_t& L, int32_t& CODE, int32_t& LA, int32_t& LB);

// GETTJECPARALLELWALL: the eccentricity of strip footing ENT against the wall
// on its grid line; 0 for a footing without a section of its own.
void GETTJECPARALLELWALL(const int32_t* ENT, float& EC, const int32_t& SIGN);
