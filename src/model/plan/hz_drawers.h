// The drawers of the seven horizontal component kinds and their erase
// routines (drawer_frame.h tells what N means).  Each element is drawn by
// its component class through DRWCMPNT, in plan or in 3-D as the drawing
// state kept by SET3DSTATE says, with the kind's pen tagged by the element's
// number.
#pragma once

#include <cstdint>

void DRW_TJ(const int32_t& N);         // strip footings
void DRW_FBEAM(const int32_t& N);      // foundation beams
void DRW_SLABBAND(const int32_t& N);   // slab bands
void DRW_QL(const int32_t& N);         // ring beams
void DRW_WA(const int32_t& N);         // walls
void DRW_FWA(const int32_t& N);        // full walls
void DRW_DL(const int32_t& N);         // ground beams

void ERASE_TJ(const int32_t& N);
void ERASE_FBEAM(const int32_t& N);
void ERASE_SLABBAND(const int32_t& N);
void ERASE_QL(const int32_t& N);
void ERASE_WA(const int32_t& N);
void ERASE_FWA(const int32_t& N);
void ERASE_DL(const int32_t& N);
