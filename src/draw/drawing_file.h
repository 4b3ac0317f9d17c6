// Starting a drawing file on a unit.
#pragma once

#include <cstdint>

// Finishes the drawing file on UNIT when the unit is open, removes any old
// file NAME(1:NLEN) (NAME a text of 40; NLEN held within the field, an
// empty name when NLEN < 1), and lets the host start the new drawing file of
// that name on UNIT.  The caller finishes it with PH_CLOSEFILE.
void OPENFL_(const int32_t& UNIT, const char* NAME, int NAME_len, const int32_t& NLEN);
