// The Iw and Fw.d edit descriptors of formatted output, independent of the
// process locale.
#pragma once

#include <cstdint>
#include <string>

namespace rt {

// N right-justified in a field of W characters ("-12" in I3).  A value that
// does not fit fills the field with asterisks; W < 1 gives an empty text.
std::string format_I(int64_t n, int w);

// X rounded to D decimals (halves away from zero, on X's exact binary value)
// and right-justified in a field of W characters, with a decimal point always
// written: F6.2 of 3.14159 is "  3.14", F4.0 of -0.5 is " -1.".  The zero
// before the point is left out when the field has no room for it (F3.2 of 0.5
// is ".50"); a negative value keeps its minus sign even when it rounds to zero
// (F4.1 of -0.04 is "-0.0").  A value that does not fit, and a value that is
// not finite, fills the field with asterisks; W < 1 or D < 0 gives an empty
// text.
std::string format_F(double x, int w, int d);

}  // namespace rt
