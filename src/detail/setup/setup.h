// The set-up of the detail tables behind INITPILECTXT: the soil names, the
// pile-type rows, the cap-type rows with the columns standing on each cap,
// and the merge of the pile-cap calculation results of JS1.NV.
//
// Counts and numbers taken from the host's records or from files are checked
// against the tables before use; a row that does not fit is refused with a
// message through the host and left cleared, never written past its table.
#pragma once

#include <cstdint>

// Fills SOILNAMES with the 39 soil-class and soil-property names.
void CHNAM();

// Merges JS1.NV into the cap-type rows when both js1.nv and GBJG.txt are in
// the current folder: MODE 0 every listed row, k > 0 only the rows of host
// cap type k.  Returns whether the file was read (its first record at least).
bool READ_JS1(const int32_t& MODE);

// Builds PTP and NPT, then NCT, CTP and CCTCOL.  LISTED: the rows follow the
// NJS1 cap types listed by JS1.NV (read in this set-up); otherwise the host's
// cap types in their order.
void PREP_PILECT(bool listed);

// Appends a pile-type row for host pile type T, pile-top level V (m) and pile
// length L (m) unless a row with the same three values exists; N is the row
// count.  A full table takes nothing and reports it once per set-up.
void ADD_PTP(int32_t& N, const int32_t& T, const float& V, const float& L);

// Fills the geometry part of cap-type row C from host cap type ICT (ICT <= 0
// becomes C).  Returns false when the cap type does not fit the row: the row
// is then cleared and the refusal reported.
bool PREP_CTGEO(const int32_t& C, int32_t& ICT);
