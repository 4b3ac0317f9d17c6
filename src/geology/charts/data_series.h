// A data-series file for charts and the simple statistics of a series:
// free-format text (numbers separated by blanks or commas, running on over
// lines) of the number of entries NV, the values per entry, then NV times
// that many values.
#pragma once

#include <cstdint>

// Reads the file NAME (its first NAME_LEN characters, trailing blanks
// dropped) into NV and the first NV * m places of V, which holds CAPACITY
// values.  A missing file, a short or malformed record, a negative count, or
// more values than V holds is refused: false, and NV, V and the values per
// entry keep what they held.
bool DATFILE(const char* name, int name_len, int32_t& NV, float* V, int capacity);

// The values per entry of the last file DATFILE read.
int32_t datfile_values_per_entry();

// MEAN of the N values X, SD1 the sample (1.0 below two values) and SD0 the
// population standard deviation, XMIN and XMAX.  No value: nothing written.
void STMEAN(const int32_t& n, const float* x, float& mean, float& sd1, float& sd0, float& xmin, float& xmax);

// ORDER(k): the entry of X that comes k-th in ascending order (the N values
// themselves stay as they are).  With UNIT > 0, one line per entry in input
// order on that text unit: the entry number (I4) and its value (F13.3).
void SORT(const int32_t& unit, const int32_t& n, const float* x, int32_t* order);
