// Any bytes given as the title-block template BTL.txt and as the block file
// BTL.T are drawn by the sheet frame's title-block routines through the
// stand-in host: the reading ends on what it cannot read, the template's
// unit is given back, and a block is placed only when the host loaded it.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "draw/sheet_frame.h"
#include "draw/title_block.h"
#include "fuzz_input.h"
#include "plothost/host_cell.h"
#include "plothost/plothost.h"
#include "rt/units.h"

namespace {

constexpr int kTemplateUnit = 25;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const fuzz::ScratchFolder folder;
    const fuzz::InFolder in_folder(folder);
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    // The same bytes as both files: either reader meets the other's form too.
    fuzz::write_file("BTL.txt", bytes);
    fuzz::write_file("BTL.T", bytes);
    PlotHostOptions options;
    options.output_dir = folder.path();
    options.config_dir = folder.path();
    PlotHost host(options);
    ScopedHost installed(&host);
    TITLEBLK(0.0f, 0.0f);
    TITLEBLK2(100.0f, 50.0f);
    DRWFRAME(0.0f, 0.0f, 390.0f, 287.0f, 5.0f, 1);
    if (rt::unit_is_open(kTemplateUnit)) std::abort();
    return 0;
}
