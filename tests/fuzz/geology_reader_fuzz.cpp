// Any bytes given as a geology file are read by READ_DZ with a status of 0
// or 1; the counts stay within their tables and no unit stays connected.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "fuzz_input.h"
#include "geology/read_dz.h"
#include "plothost/host_cell.h"
#include "plothost/plothost.h"
#include "rt/units.h"
#include "shared/cdzdata.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const fuzz::ScratchFile file("site.dz");
    const std::string& path = file.write(std::string_view(reinterpret_cast<const char*>(data), size));
    PlotHost host;  // the number reader, the units and the prompt line
    ScopedHost installed(&host);
    int32_t ierr = -1;
    READ_DZ(path.data(), static_cast<int>(path.size()), ierr);
    if (ierr != 0 && ierr != 1) std::abort();
    if (CDZDATA.NP < 0 || CDZDATA.NP > dz::kBoreholes || CDZDATA.NE < 0 || CDZDATA.NE > dz::kElements ||
        CDZDATA.NL < 0 || CDZDATA.NL > dz::kLayers) {
        std::abort();
    }
    for (int u = 1; u <= rt::kMaxUnit; ++u) {
        if (rt::unit_is_open(u)) std::abort();
    }
    return 0;
}
