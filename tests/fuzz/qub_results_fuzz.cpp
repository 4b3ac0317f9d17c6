// Any bytes given as QUB's result file, for a node and wall count taken from
// the input, are read whole into the tables or refused leaving them as they
// were.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "loads/import/civil_defence_files.h"
#include "loads/import/load_case_records.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 4) return 0;
    // The first two bytes give NNODEB and NWALLB (within their tables), the
    // rest is the file.
    const int32_t nnodeb = 1 + data[0] % 64;
    const int32_t nwallb = data[1] % 64;
    std::vector<float> nodes(static_cast<std::size_t>(nnodeb), -1.0f), walls(static_cast<std::size_t>(nwallb), -1.0f);
    LoadFile file = LoadFile::OfBytes(std::string(reinterpret_cast<const char*>(data) + 2, size - 2), QubRecordLength(nnodeb));
    const bool read = ReadQubResults(file, nodes, walls);
    const auto untouched = [](const std::vector<float>& t) {
        return std::all_of(t.begin(), t.end(), [](float v) { return v == -1.0f; });
    };
    if (!read && !(untouched(nodes) && untouched(walls))) std::abort();
    return 0;
}
