// Any bytes given as a project file are either read or refused with a
// message; they never crash the reader or leave a record half-filled.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "host/kf_records.h"
#include "kfmain/project_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::string message;
    const bool read = kfproject::load_project_text(
        std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.json", message);
    if (read != message.empty()) std::abort();
    const bool any_filled = CPILE.count != 0 || CTYPEPILE.count != 0 || CIDAIS.count != 0 || CDAIS.count != 0 ||
                            CXY_RV_FDT.count != 0 || CRVGJ.count != 0 || CRVGJBZ.count != 0 ||
                            CPAPERPARA.scale != 0.0f || CDLQL.ground_beam_kinds != 0 || CDLQL.ring_beam_kinds != 0;
    if (!read && any_filled) std::abort();
    return 0;
}
