// The tests' entry to the recording host of the stand-in host's library
// (plothost/recording_host.h), and a helper for comparing logged texts.
#pragma once

#include <string>

#include "plothost/recording_host.h"

// A UTF-8 literal (u8"...") as a std::string, for comparing logged texts:
// plain literals in tests are GBK.
inline std::string utf8(const char8_t* s) { return reinterpret_cast<const char*>(s); }
