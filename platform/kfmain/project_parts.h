// The parts of a project file, each read into its records of a RecordSet.
// They run in this order, so later parts can check references to earlier
// ones (a cap's node, a pile's type).
#pragma once

#include "kfmain/json_fields.h"
#include "kfmain/record_set.h"

namespace kfproject {

// nodes, column_sections, columns
void read_structure(const Node& root, RecordSet& set);
// pile_types, piles
void read_piles(const Node& root, RecordSet& set);
// cap_types, caps
void read_caps(const Node& root, RecordSet& set);
// paper, drawing, full_walls, ground_beams, ring_beams
void read_settings(const Node& root, RecordSet& set);

// A reference to item `number` (from 1) of a list of `count` items.
void check_reference(const Node& node, int32_t number, int32_t count, std::string_view item);

// The member `key` of `object`: a whole number within 1 .. `limit` that refers
// to an existing item of a list of `count` items, named `what` in messages.
int32_t read_reference(const Node& object, std::string_view key, int64_t limit, int32_t count, std::string_view what);

} // namespace kfproject
