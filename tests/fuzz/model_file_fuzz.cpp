// Any bytes given as a foundation model file are read, refused or found
// broken; a file read leaves every count within its table, a file refused
// before its polygon-section block leaves the records as they were, and a
// polygon block that fails keeps the records read before it, within their
// tables.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "fuzz_input.h"
#include "loader/kfsr_reader.h"
#include "plothost/host_cell.h"
#include "plothost/plothost.h"
#include "rt/units.h"

namespace {

constexpr int kUnit = 17;

bool counts_within_tables()
{
    return CXY_RV_FDT.count >= 0 && CXY_RV_FDT.count <= kf::kMaxNodes && CJAN.nrecords >= 0 &&
           CJAN.nrecords <= model_limits::kNetRecords && CDAIS.count >= 0 && CDAIS.count <= kf::kMaxCapTypes &&
           CIDAIS.count >= 0 && CIDAIS.count <= kf::kMaxPlacedCaps && CPILE.count >= 0 &&
           CPILE.count <= kf::kMaxPiles && CIRAFT.count >= 0 && CIRAFT.count + CPLASH.count <= model_limits::kRafts &&
           CPLASH.count >= 0 && CRAFT.count >= 0 && CRAFT.count <= model_limits::kRaftSections;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const fuzz::ScratchFile file("kfsr.kf");
    const std::string& path = file.write(std::string_view(reinterpret_cast<const char*>(data), size));
    PlotHost host;  // the message box of a refused file
    ScopedHost installed(&host);
    const rt::OpenSpec spec{rt::FileStatus::Old, rt::Access::Direct, rt::Form::Unformatted, kfsr::kRecordLength};
    if (!rt::ok(rt::open_unit(kUnit, path, spec))) std::abort();
    // A refused file leaves this mark.
    CXY_RV_FDT.count = -1;
    kfsr::Options options;
    options.variant = size % 2;
    if (size % 4 >= 2) {
        // No part taken over: every part is read to the scratch set.
        options.selection.sect_flags.fill(0);
        options.selection.place_flags.fill(0);
    }
    kfsr::Model model;
    const kfsr::Status status = kfsr::read_model_file(kUnit, options, model);
    rt::close_unit(kUnit);
    const bool records_kept = status == kfsr::Status::Read || model.polygon_record != 0;
    if (!records_kept && CXY_RV_FDT.count != -1) std::abort();
    if ((status == kfsr::Status::Read || CXY_RV_FDT.count != -1) && !counts_within_tables()) std::abort();
    CXY_RV_FDT.count = 0;
    return 0;
}
