/*
 * Maps a node load to the force table's order and signs, and stores or adds it in CHZCASE.
 */
#include "loads/import/node_values.h"

#include "loads/import/load_case_records.h"

// With f = 1, {10, 2, 3, 4, 5} becomes {10, 3, -2, 4, 5}.
NodeValues FromNodeLoad(const float* p, float f) { return {f * p[0], f * p[2], -f * p[1], f * p[3], f * p[4]}; }

void SetNodeValues(int32_t node, int32_t c, const NodeValues& v)
{
    for (int k = 0; k < 5; ++k) CHZCASE.set_fhz(k + 1, node, c, v[static_cast<std::size_t>(k)]);
}

void AddNodeValues(int32_t node, int32_t c, const NodeValues& v)
{
    for (int k = 0; k < 5; ++k) CHZCASE.add_fhz(k + 1, node, c, v[static_cast<std::size_t>(k)]);
}

void ClearCase(int32_t c, int32_t nodes)
{
    for (int32_t n = 1; n <= nodes; ++n) SetNodeValues(n, c, {});
}
