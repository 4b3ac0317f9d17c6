// Kind names and component names for the plan drawings: the Chinese name of
// a strip-footing kind, and the user-given names of strip-footing sections
// and of foundation-beam, ground-beam and ring-beam kinds.  A text argument
// is a fixed-length field followed by its length.
#pragma once

#include <cstdint>

// TJKINDCHAR: NAME = the name of kind 1..7, blank-padded (unchanged for
// another kind); NCH = its length as the host counts it.
void TJKINDCHAR(const int32_t& kind, char* name, int name_len, int32_t& nch);

// The stored name trimmed of trailing blanks, one NUL byte and blanks to the
// end of NAME; an id that names nothing gives the empty name (NUL first).
// GETTJNAME: ids to 9999 from the strip-footing name table, larger ids from
// the polygon sections.
void GETTJNAME(const int32_t& id, char* name, int name_len);
void GETFBEAMNAME(const int32_t& id, char* name, int name_len);
void GETLBEAMNAME(const int32_t& id, char* name, int name_len);
void GETQBEAMNAME(const int32_t& id, char* name, int name_len);
