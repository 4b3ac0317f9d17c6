// Values 1 to 5 of the force table of CHZCASE for one node in one case: the
// vertical force, the two moments and the two horizontal forces.
#pragma once

#include <array>
#include <cstdint>

using NodeValues = std::array<float, 5>;

// The node values of a node load p (five values): (f p1, f p3, -f p2, f p4, f p5).
NodeValues FromNodeLoad(const float* p, float f = 1.0f);

void SetNodeValues(int32_t node, int32_t c, const NodeValues& v);
void AddNodeValues(int32_t node, int32_t c, const NodeValues& v);

// Values 1 to 5 of nodes 1..NODES in case C set to zero.
void ClearCase(int32_t c, int32_t nodes);
