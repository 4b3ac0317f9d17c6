// Any bytes given as the polygon-section block of a model file (the words from
// its first record on) are read into a store of their own: the read ends with
// a status, the store keeps within its limits, and the record behind the block
// lies within the file.  A model file reaches this block only after every
// other section has been read, so inputs through the model-file target hardly
// ever get here.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "fuzz_input.h"
#include "model/sections/rw_tj_poly_sect.h"
#include "rt/units.h"

namespace {

constexpr int kUnit = 17;
constexpr int kRecordLength = 4;  // the model file's records: one word each

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const fuzz::ScratchFile file("block.kf");
    const std::string& path = file.write(std::string_view(reinterpret_cast<const char*>(data), size));
    const rt::OpenSpec spec{rt::FileStatus::Old, rt::Access::Direct, rt::Form::Unformatted, kRecordLength};
    if (!rt::ok(rt::open_unit(kUnit, path, spec))) std::abort();
    CTjPolySecStore store;
    int32_t rec = 1;
    const int32_t mode = size % 2;  // both read modes
    RwTjPolySect(store, mode, kUnit, rec);
    rt::close_unit(kUnit);
    if (store.Count() < 0 || store.Count() > CTjPolySecStore::kMaxSections) std::abort();
    if (store.GetIds().size() != static_cast<std::size_t>(store.Count())) std::abort();
    if (rec < 1 || static_cast<std::size_t>(rec - 1) * kRecordLength > size + kRecordLength) std::abort();
    return 0;
}
