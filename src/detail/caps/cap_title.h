// The title of a pile-cap detail: "ZCT-" with the host's cap-type number.
#pragma once

#include <cstdint>

// TITLE (a field of 80 characters, blanks after the title) and NCH = the title
// of cap-type row ICAP: "ZCT-" and the host cap-type number NUM of the row
// (every digit), and when other rows carry the same number "-" and RANK, the
// count of rows 1..ICAP that carry it (ZCT-7, ZCT-123, ZCT-3-2).  Rows the
// host gave no number are numbered 1, 2, 3 ... in the numbering lists, which
// are changed in place.  ICAP <= 0 writes nothing.
void CTTITLE(const int32_t& ICAP, int32_t& NCH, char* TITLE, int TITLE_len, int32_t& NUM, int32_t& RANK);
