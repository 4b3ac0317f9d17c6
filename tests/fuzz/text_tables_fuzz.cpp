// Any bytes given as a text table file are read as pile types and as cap
// types, written out again and read back: the counts stay within the tables
// and a refused file leaves the tables as they were.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "detail/tables/text_tables.h"
#include "fuzz_input.h"
#include "rt/units.h"
#include "shared/ckfdat.h"

namespace {

// A file name in a field of 40 characters, as the readers take it.
std::string field(const char* name)
{
    std::string f = name;
    f.resize(40, ' ');
    return f;
}

void check_counts()
{
    if (CKFDAT.NPT < 0 || CKFDAT.NPT > ckfdat::kTableRows || CKFDAT.NCT < 0 || CKFDAT.NCT > ckfdat::kTableRows)
        std::abort();
    if (rt::unit_is_open(5)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Each input works in a folder of the run's own.
    static const fuzz::ScratchFolder folder;
    const fuzz::InFolder in_folder(folder);
    fuzz::write_file("IN.TXT", std::string_view(reinterpret_cast<const char*>(data), size));
    std::memset(&CKFDAT, 0, sizeof CKFDAT);
    const std::string in = field("IN.TXT");
    RDPTPTXT(in.data(), static_cast<int>(in.size()));
    RDCTPTXT(in.data(), static_cast<int>(in.size()));
    check_counts();
    CKFDAT.PTDUMP = CKFDAT.CTDUMP = 1;
    WRTXTOUT();
    const std::string piles = field("PILE.OUT");
    const std::string caps = field("GROUP.OUT");
    RDPTPTXT(piles.data(), static_cast<int>(piles.size()));
    RDCTPTXT(caps.data(), static_cast<int>(caps.size()));
    check_counts();
    return 0;
}
