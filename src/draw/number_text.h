// An integer as text of its own width.
#pragma once

#include <cstdint>

// NCH = the number of decimal digits of N; TEXT (a field of 10) = N in NCH
// characters, blanks after.  A negative N does not fit: TEXT = "*", NCH = 1.
void DCH1(const int32_t& N, char* TEXT, int TEXT_len, int32_t& NCH);
