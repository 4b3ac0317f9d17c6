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
    if (!read && (CDAIS.count != 0 || CIDAIS.count != 0 || CXY_RV_FDT.count != 0)) std::abort();
    return 0;
}
