// The routine-callable entries of the grid-line list.  A record is three
// integers: node i, node j, grid line; records are numbered from 1.
#pragma once

#include <cstdint>

void DELALLNETDATA();
// Appends unless node i = node j, the record is already there or the list is full.
void ADDNETDATA(const int32_t* rec);
void SETNETDATA(const int32_t& n, const int32_t* rec);
int32_t GETNETNUM();
void SETNETPARA(const float& a, const float& b, const float& c, const float& d);
// rec = record n, zeros outside 1..count.
void GETNETDATA(const int32_t& n, int32_t* rec);
// Deletes the records listed in v(1..n) (up to the first 0), after handing the
// list to the host to prepare it.
void DELNETBYPICK(int32_t& n, int32_t* v);
// Number of the first record equal to (i, j, g) and the record; 0 and zeros when none.
int32_t FINDNETDATA(const int32_t& i, const int32_t& j, const int32_t& g, int32_t* rec);
// The numbers of the records of grid line g, in list order; list must hold
// CNetList::kMaxRecords numbers.
void GETNETBYLINE(const int32_t& g, int32_t& count, int32_t* list);
