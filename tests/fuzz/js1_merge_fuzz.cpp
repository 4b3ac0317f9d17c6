// Any bytes given as JS1.NV (beside GBJG.txt) are merged by the set-up into
// the cap-type rows, over the sample project's host records or a few
// one-step host cap types of its own, in both modes (every listed row, then
// the rows of one host cap type): the counts stay within the tables, every
// row kept names a host cap type, and no unit stays connected.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#include "fuzz_input.h"
#include "detail/entry_points.h"
#include "detail/setup/setup.h"
#include "host/kf_records.h"
#include "kfmain/project_reader.h"
#include "kfmain/record_set.h"
#include "rt/units.h"
#include "shared/ckfdat.h"

namespace {

// Each input works in a folder of the run's own, beside an empty GBJG.txt.
const fuzz::ScratchFolder& work_folder()
{
    static const fuzz::ScratchFolder folder;
    fuzz::write_file(folder.path() + "/GBJG.txt", "");
    return folder;
}

// The sample project's host records, read once.
const kfproject::RecordSet& sample_records()
{
    static const std::unique_ptr<kfproject::RecordSet> set = [] {
        std::string message;
        if (!kfproject::load_project(NVRB_SOURCE_DIR "/examples/sample/project.json", message)) std::abort();
        auto s = std::make_unique<kfproject::RecordSet>();
        s->piles = CPILE, s->pile_types = CTYPEPILE, s->placed_caps = CIDAIS, s->cap_types = CDAIS;
        s->nodes = CXY_RV_FDT, s->sections = CRVGJ, s->columns = CRVGJBZ, s->paper = CPAPERPARA;
        s->full_walls = CFULLWALL, s->beam_kinds = CDLQL, s->beams_placed = CIDJQL, s->draw_params = LTR_KFRVSGT_PARA;
        return s;
    }();
    return *set;
}

// Host cap types 1..n: one-step rectangular caps with one pile each, and no
// other host record.
void host_cap_types(int32_t n)
{
    kfproject::clear_records();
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
    static const fuzz::ScratchFolder& folder = work_folder();
    const fuzz::InFolder in_folder(folder);
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    // The last byte's high bit picks the sample's records; the first byte
    // the number of cap types of its own.
    if (!bytes.empty() && static_cast<unsigned char>(bytes.back()) >= 0x80)
        kfproject::commit(sample_records());
    else
        host_cap_types(bytes.empty() ? 0 : static_cast<unsigned char>(bytes[0]) % 8);
    fuzz::write_file("JS1.NV", bytes);
    std::memset(&CKFDAT, 0, sizeof CKFDAT);
    INITPILECTXT();
    check();
    // The rows of one host cap type only, again over the rows just made.
    if (CDAIS.count > 0) {
        const int32_t type = 1 + static_cast<int32_t>(size % static_cast<std::size_t>(CDAIS.count));
        READ_JS1(type);
        check();
    }
    return 0;
}
