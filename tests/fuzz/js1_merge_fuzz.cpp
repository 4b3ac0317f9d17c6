// Any bytes given as JS1.NV (beside GBJG.txt) are merged by the set-up into
// the cap-type rows of a few host cap types: the counts stay within the
// tables, every row kept names a host cap type, and no unit stays connected.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <string_view>

#include "fuzz_input.h"
#include "detail/entry_points.h"
#include "host/kf_records.h"
#include "rt/units.h"
#include "shared/ckfdat.h"

namespace {

// The run works in a folder of its own, beside an empty GBJG.txt.
const fuzz::ScratchFolder& work_folder()
{
    static const fuzz::ScratchFolder folder;
    folder.enter();
    std::ofstream("GBJG.txt") << "";
    return folder;
}

// Host cap types 1..n: one-step rectangular caps with one pile each.
void host_cap_types(int32_t n)
{
    std::memset(&CDAIS, 0, sizeof CDAIS);
    CDAIS.count = n;
    for (int32_t t = 1; t <= n; ++t) {
        KfCapType& cap = *CDAIS.type(t);
        cap.shape = 2;
        cap.subtype = 10;
        cap.step_count = 1;
        cap.step_height[0] = 500 + 100 * t;
        cap.pile_count = 1;
        const float half = 500.0f * static_cast<float>(t);
        const float xs[4] = {-half, half, half, -half};
        for (int k = 0; k < 4; ++k) {
            cap.corner_x[0][static_cast<std::size_t>(k)] = xs[k];
            cap.corner_y[0][static_cast<std::size_t>(k)] = k < 2 ? -half : half;
        }
    }
}

void check()
{
    const CKFDAT_t& k = CKFDAT;
    if (k.NJS1 < 0 || k.NJS1 > ckfdat::kTableRows || k.NCT < 0 || k.NCT > ckfdat::kTableRows) std::abort();
    for (int32_t i = 1; i <= k.NJS1; ++i)
        if (k.CTNO.get(i) < 1 || k.CTNO.get(i) > CDAIS.count) std::abort();
    if (rt::unit_is_open(16) || rt::unit_is_open(1)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    [[maybe_unused]] static const fuzz::ScratchFolder& folder = work_folder();
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    host_cap_types(bytes.empty() ? 0 : static_cast<unsigned char>(bytes[0]) % 8);
    std::ofstream("JS1.NV", std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    std::memset(&CKFDAT, 0, sizeof CKFDAT);
    INITPILECTXT();
    check();
    return 0;
}
