// Any bytes given as the civil-defence load file are read whole into the
// node and grid-line tables, or refused leaving the tables as they were.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "loads/import/civil_defence_files.h"
#include "loads/import/load_case_records.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static std::array<float, hz::kMaxNodesB> nodes;
    static std::array<float, hz::kMaxWalls> lines;
    nodes.fill(-1.0f);
    lines.fill(-1.0f);
    LoadFile file = LoadFile::OfBytes(std::string(reinterpret_cast<const char*>(data), size), kCivilDefenceRecordLength);
    const bool read = ReadCivilDefenceFile(file, nodes, lines);
    const bool untouched = std::all_of(nodes.begin(), nodes.end(), [](float v) { return v == -1.0f; }) &&
                           std::all_of(lines.begin(), lines.end(), [](float v) { return v == -1.0f; });
    if (!read && !untouched) std::abort();
    if (read && size < 8) std::abort();
    return 0;
}
