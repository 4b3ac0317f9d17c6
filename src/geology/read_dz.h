// The geology file reader: fills CDZDATA and CDZPROP from a geology file
// (*.dz), checks it and reports each problem on the host's prompt line.
#pragma once

#include <cstdint>

// Reads the geology file NAME (its first NAME_LEN bytes, trailing blanks and
// anything after a NUL not part of it).  IERR: 0 read and every check passed,
// 1 a check failed or the file could not be read to its end (what was read
// stays stored), 9 no such file (only LOADED of CDZFILE is touched).
void READ_DZ(const char* name, int name_len, int32_t& ierr);

// The layer averages AVG(1..5,l) of CDZDATA from the properties of CDZPROP.
void AVERAGE();
