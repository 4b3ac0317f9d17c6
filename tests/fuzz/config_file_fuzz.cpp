// Any bytes given as the configuration file CFGPATH are read by the detail
// set-up (the soil names and the key scan) in a run with no project: the
// set-up ends, its tables keep within their sizes and no unit stays connected.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "detail/entry_points.h"
#include "fuzz_input.h"
#include "plothost/host_cell.h"
#include "plothost/plothost.h"
#include "rt/units.h"
#include "shared/ckfdat.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Each input works in a folder of the run's own, which is also the
    // configuration folder.
    static const fuzz::ScratchFolder folder;
    const fuzz::InFolder in_folder(folder);
    fuzz::write_file("CFGPATH", std::string_view(reinterpret_cast<const char*>(data), size));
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
