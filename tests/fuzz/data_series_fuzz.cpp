// Any bytes given as a data-series file are read by DATFILE: it either reads
// within the table's capacity or refuses, leaving the table as it was, and
// no unit stays connected.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "fuzz_input.h"
#include "geology/charts/data_series.h"
#include "rt/units.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const fuzz::ScratchFile file("series.dat");
    const std::string& path = file.write(std::string_view(reinterpret_cast<const char*>(data), size));
    constexpr int kCapacity = 64;
    float v[kCapacity + 1];
    for (float& x : v) x = -1.0f;
    int32_t nv = -5;
    const bool read = DATFILE(path.data(), static_cast<int>(path.size()), nv, v, kCapacity);
    if (v[kCapacity] != -1.0f) std::abort();  // never past the capacity
    if (!read && (nv != -5 || v[0] != -1.0f)) std::abort();
    if (read && (nv < 0 || static_cast<long long>(nv) * datfile_values_per_entry() > kCapacity)) std::abort();
    if (!rt::open_units().empty()) std::abort();
    return 0;
}
