// Length of a NUL-terminated text held in a field.
#pragma once

#include <cstdint>

// LEN = the number of bytes of TEXT before its first NUL byte, never more than
// the field's length TEXT_len (a field without a NUL is not read past its end).
void GETCSTRLEN(const char* TEXT, int TEXT_len, int32_t& LEN);
