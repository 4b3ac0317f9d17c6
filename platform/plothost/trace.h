// The trace of what the module asked the host to do: one JSON object per
// host operation in call order, one a line (JSON Lines):
//   {"op": "TEXT", "args": [3, "ZCT", 3, 0, -1800, 210, 300, 2, 1, 0]}
// `op` is the operation's name without PH_, `args` its input arguments in
// parameter order as the recording host logged them: integers and reals as
// numbers (a real that is not finite as null), texts as UTF-8 strings (a
// steel-grade glyph, the bytes 0x82 to 0x85, written "%%130" to "%%133" as
// the project format writes it), input arrays as lists.
#pragma once

#include <iosfwd>
#include <vector>

#include "plothost/recording_host.h"

void write_trace(std::ostream& out, const std::vector<LoggedCall>& calls);
