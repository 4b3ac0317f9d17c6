// The routine-callable entries that build a component object: drawing,
// lengths, outline corners and foundation-beam points.  Every argument is
// passed by reference; components are numbered from 1 within their kind.
// The flat outline entries fill 26 values, the outline points 0..12 as
// (x, y) pairs; the upper-case shims hand on the corners 1..4 (side 2 at
// node 1 and node 2, side 1 at node 1 and node 2) as X(1..4), Y(1..4).
#pragma once

#include <cstdint>

void DrwCmpnt(const int32_t& kind, const int32_t& number);
void GetHcMaxLength(const int32_t& kind, const int32_t& number, const int32_t& type, float& length);
void GetCmpntQxjd(const int32_t& kind, const int32_t& number, float* xy);
void GetFBeamXy(const int32_t& number, float* xy);
void GetFBeamXyAndAw(const int32_t& number, const int32_t& p, const int32_t& q, float& x, float& y, float& angle);
// The point of the run of foundation beams FIRST..LAST; the result is 0 for
// the run's point, 1 when the two beams lie on different axes (the point is
// then a makeshift), -1 when a beam does not exist (nothing handed back).
int32_t GetFBeamXyAndAwInGroup(const int32_t& first, const int32_t& last, const int32_t& p, const int32_t& q,
                               float& x, float& y, float& angle);

void DRWCMPNT(const int32_t& kind, const int32_t& number);
void GETHCMAXLENGTH(const int32_t& kind, const int32_t& number, const int32_t& type, float& length);
void GETCMPNTQXJD(const int32_t& kind, const int32_t& number, float* x, float* y);
void GETFBEAMXY(const int32_t& number, float* x, float* y);
void GETFBEAMXYANDAW(const int32_t& number, const int32_t& p, const int32_t& q, float& x, float& y, float& angle);
int32_t GETFBEAMXYANDAWINGROUP(const int32_t& first, const int32_t& last, const int32_t& p, const int32_t& q,
                               float& x, float& y, float& angle);
