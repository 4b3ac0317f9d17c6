// The base levels as the last run of CBELV left them in CELVB.
#pragma once

#include <cstdint>

// GETCOLUMNBASEQ: the base level (mm) of column J; 0.0 for a number outside
// the columns' part of the record (and before the first run).
float GETCOLUMNBASEQ(const int32_t& J);
