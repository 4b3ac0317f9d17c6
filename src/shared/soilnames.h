// SOILNAMES: the names of the soil classes and soil properties, 39 fields of
// 9 characters (GBK, blank padded), filled by the detail set-up when the
// host's configuration file is there; the geology legends and soil drawings
// read them.  All zero until then.
#pragma once

#include <cstdint>

namespace soilnames {
inline constexpr int kNames = 39;
inline constexpr int kNameLength = 9;
} // namespace soilnames

struct SOILNAMES_t {
    char NAME[soilnames::kNames][soilnames::kNameLength];
};
static_assert(sizeof(SOILNAMES_t) == soilnames::kNames * soilnames::kNameLength);

extern "C" SOILNAMES_t SOILNAMES;
