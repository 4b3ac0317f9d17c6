// Little-endian encoding of the items of direct-access records.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <span>
#include <vector>

#include "rt/units.h"

namespace rt::detail {

// Bytes that ITEMS take in a record.
std::size_t items_size(std::initializer_list<RecordItem> items);

// Sets ITEMS from BYTES in order; an item (an element, for arrays) that lies
// beyond the end of BYTES is left unchanged.
void decode_items(std::span<const std::byte> bytes, std::initializer_list<RecordItem> items);

// VALUES as the bytes of a record, back to back.
std::vector<std::byte> encode_values(std::initializer_list<RecordValue> values);

}  // namespace rt::detail
