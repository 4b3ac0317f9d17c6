// Any bytes given as DUNRA's member-force file are read up to the first
// record that cannot be read, or found malformed; what was read is listed,
// and a file read whole never holds more members than it has records.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "loads/import/dunra_forces.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    LoadFile file = LoadFile::OfBytes(std::string(reinterpret_cast<const char*>(data), size), kDunraRecordLength);
    const DunraForces forces = ReadDunraForces(file);
    const auto members = static_cast<int64_t>(forces.columns.size() + forces.walls.size());
    if (members > file.Records()) std::abort();
    if (forces.complete && forces.storeys < 1) std::abort();
    const std::vector<std::string> lines = DunraListing(forces);
    if (lines.size() < static_cast<std::size_t>(2 * forces.columns.size() + 3 * forces.walls.size())) std::abort();
    return 0;
}
