#include "draw/drawing_file.h"

#include <algorithm>
#include <string_view>

#include "host/ph.h"
#include "rt/units.h"

void OPENFL_(const int32_t& UNIT, const char* NAME, int NAME_len, const int32_t& NLEN)
{
    if (rt::unit_is_open(UNIT)) PH_CLOSEFILE(UNIT);
    const int field = NAME == nullptr ? 0 : std::max(NAME_len, 0);
    const std::string_view name(NAME, static_cast<std::size_t>(std::clamp<int32_t>(NLEN, 0, field)));
    // Created when missing and closed with deletion: the old file is gone.
    // A file that cannot be created or removed leaves the host to start its
    // drawing file over it.
    if (!name.empty() && rt::ok(rt::open_unit(UNIT, name, rt::OpenSpec{})))
        rt::close_unit(UNIT, rt::Disposition::Delete);
    PH_OPENFILE(UNIT, NAME, NAME_len, NLEN);
}
