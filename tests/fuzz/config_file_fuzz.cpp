// Any bytes given as the configuration file CFGPATH are read by the detail
// set-up (the soil names and the key scan) in a run with no project: the
// set-up ends, its tables keep within their sizes and no unit stays connected.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>

#include "detail/entry_points.h"
#include "fuzz_input.h"
#include "plothost/host_cell.h"
#include "plothost/plothost.h"
#include "rt/units.h"
#include "shared/ckfdat.h"

namespace {

// The run works in a folder of its own, which is also the configuration folder.
const fuzz::ScratchFolder& work_folder()
{
    static const fuzz::ScratchFolder folder;
    folder.enter();
    return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const fuzz::ScratchFolder& folder = work_folder();
    std::ofstream("CFGPATH", std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    PlotHostOptions options;
    options.config_dir = folder.path();
    options.work_dir = options.output_dir = folder.path();
    PlotHost host(options);
    ScopedHost installed(&host);
    INITPILECTXT();
    if (CKFDAT.NPT < 0 || CKFDAT.NPT > ckfdat::kTableRows || CKFDAT.NCT < 0 || CKFDAT.NCT > ckfdat::kTableRows)
        std::abort();
    rt::close_all_units();  // the marker file NV1.CHK stays open by design
    return 0;
}
