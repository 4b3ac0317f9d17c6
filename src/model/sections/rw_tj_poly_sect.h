// RWTJPOLYSECT: the polygon strip-footing sections as one block of the
// foundation model file, on a unit open for direct access.
//
// The block is a run of statements, each starting on a record of its own:
// the section count, the section ids in store order, then per section its
// loop count, loop tags, point counts, the points as (x, y) REAL pairs in
// loop order, and its 16-character name.  Numbers are 4-byte little-endian.
#pragma once

#include <cstdint>

#include "model/sections/poly_sec_store.h"
#include "rt/io_status.h"

// MODE 0 or 1 reads the block starting at record REC into thePolySecStore
// (adding to what it holds), MODE 2 writes the store there; another MODE does
// nothing.  REC becomes the record behind the block.
//
// A read that runs short, or a count beyond the store's limits (sections,
// loops a section, points a section), stops the reading before that section
// is stored and is reported: End or the run-time's failure for the first,
// BadData for the second; the sections read before it stay stored.
rt::IoStat RWTJPOLYSECT(const int32_t& mode, const int32_t& unit, int32_t& rec);

// The same on a given store.
rt::IoStat RwTjPolySect(CTjPolySecStore& store, int32_t mode, int32_t unit, int32_t& rec);
