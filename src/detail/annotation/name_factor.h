// The factor pair looked up by name in the name and factor table of
// CDRAWSTATE, and the trimmed length it compares names by.
#pragma once

#include <cstdint>

// Length of TEXT without its trailing blanks and control characters (bytes
// not above the blank; the bytes of double-byte characters count).
int32_t LENTRIM(const char* TEXT, int TEXT_len);

// FX, FY = the factor pair of the first entry whose name (its first 80
// characters, trimmed) equals NAME (trimmed), times SCALE; entry 1 when none
// does.  The entry count is taken within the table's 25.
void NAME_FACT(const char* NAME, int NAME_len, float& FX, float& FY, const float& SCALE);
