// The joint figures of the jointed pile kind, right of its single-pile
// detail: the joint in elevation (figure type 1 or 2) and the joint ring in
// plan below it, sized by the pile diameter D alone; size unit S.
#pragma once

#include <cstdint>

void draw_pile_joints(int32_t type, float D, float s);
