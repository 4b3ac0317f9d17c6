// The registry's operations that build a component object for one request:
// the factory, drawing, measuring, the outline and the foundation-beam
// points.  A kind outside 1..7 or a number outside 1..count builds nothing:
// nothing is drawn, a length is 0.0 and an outline zeros.
#pragma once

#include <cstdint>
#include <memory>

#include "model/components/hz_cmpnt_base.h"

// Component NUMBER of KIND as an object of its kind's class.  A flanged
// foundation beam first draws its flange part; the object is its rib.
std::unique_ptr<CHzCmpntBase> CreateCmpnt(int32_t kind, int32_t number);
void DrawCmpnt(int32_t kind, int32_t number);
// Length measure TYPE (1..3) of a component.
float MeasureCmpnt(int32_t kind, int32_t number, int32_t type);
// The outline points 0..12 of a component as (x, y) pairs.
void OutlineCmpnt(int32_t kind, int32_t number, float* xy);
// The outline of foundation beam NUMBER: of its flange part when the beam
// is flanged (its width differs from its rib width).
void FBeamOutline(int32_t number, float* xy);
void FBeamPoint(int32_t number, int32_t p, int32_t q, float& x, float& y, float& angle);

// What a group point of foundation beams came with.
enum FBeamGroupStatus : int32_t {
    kGroupPoint = 0,          // the point of the run
    kGroupNotOnOneAxis = 1,   // the two beams have different arc centres: the point is a makeshift
    kGroupNoBeam = -1,        // a beam of the run does not exist: nothing handed back
};
// The point of the run of foundation beams FIRST..LAST.
FBeamGroupStatus GetFBeamGroupXy(int32_t first, int32_t last, int32_t p, int32_t q, float& x, float& y,
                                 float& angle);
