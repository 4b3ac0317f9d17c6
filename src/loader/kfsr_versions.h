// The dates of the model file's format (yyyymmdd) at which its layout changes,
// and the layout rules that follow from a file's date and writer variant.
// A file of a date or later has the newer form unless a rule says otherwise.
#pragma once

#include <cstdint>

#include "loader/kfsr_model.h"

namespace kfsr::date {
inline constexpr int32_t kLineValues = 19981130;       // slot 24
inline constexpr int32_t kOldFormat = 19990118;        // this date or older: the old-format question
inline constexpr int32_t kSectionTableAgain = 19990224;  // slot 25
inline constexpr int32_t kKindValues = 19990622;       // slot 26
inline constexpr int32_t kColumnFlags = 20000601;      // slot 27
inline constexpr int32_t kRaftLoads = 20001124;        // slot 28, three values
inline constexpr int32_t kCapOffsets = 20010222;       // slot 29; strip footings up to it generation 2
inline constexpr int32_t kParams45 = 20011119;         // 45 foundation parameters
inline constexpr int32_t kLoads = 20011127;            // slot 21; strip footings up to it generation 3
inline constexpr int32_t kLineParams = 20020429;       // slot 30
inline constexpr int32_t kBlocksVariant0 = 20020918;   // block layouts up to it (variant 0); 14 coefficients
inline constexpr int32_t kBlocksVariant1 = 20021008;   // block layouts and generation 1 up to it (variant 1)
inline constexpr int32_t kStripExtra = 20021202;       // strip sections carry the extra real
inline constexpr int32_t kColumnCaps = 20030509;       // slot 31; raft edges carry value 2 after it
inline constexpr int32_t kCapsWithColumn = 20030606;   // column caps carry their column
inline constexpr int32_t kParams100 = 20030611;        // 100 foundation parameters
inline constexpr int32_t kRaftFactors = 20030804;
inline constexpr int32_t kIndex100 = 20031016;         // 100-slot header index
inline constexpr int32_t kNames = 20031222;            // name tables; column caps after it carry a value
inline constexpr int32_t kStripFlag = 20040318;
inline constexpr int32_t kCountedParams = 20040426;    // slot 20 in the counted form
inline constexpr int32_t kPolygons = 20040812;         // slots 34 and 35
inline constexpr int32_t kRaftSections5 = 20040827;
inline constexpr int32_t kRaftLoad4 = 20060227;
inline constexpr int32_t kFBeamSeventh = 20080306;
} // namespace kfsr::date

namespace kfsr {

// Walls, full walls, ground, ring and foundation beams and slab bands in one
// read per table (the block layout) rather than one read per record.
constexpr bool block_layout(int32_t version, int32_t variant)
{
    return (variant == 0 && version <= date::kBlocksVariant0) || (variant == 1 && version <= date::kBlocksVariant1);
}

constexpr StripGeneration strip_generation(int32_t version, int32_t variant)
{
    if (variant == 1 && version <= date::kBlocksVariant1) return StripGeneration::Block13;
    if (version <= date::kCapOffsets) return StripGeneration::Block11;
    if (version <= date::kLoads) return StripGeneration::Joint;
    return StripGeneration::Records;
}

constexpr int index_slots(int32_t version) { return version < date::kIndex100 ? kOldSlots : kSlots; }

constexpr int coefficient_count(int32_t version)
{
    return version < date::kBlocksVariant0 ? 11 : (version == date::kBlocksVariant0 ? 14 : 15);
}

constexpr int parameter_words(int32_t version)
{
    return version < date::kParams45 ? 44 : (version < date::kParams100 ? 45 : 100);
}

// Records per column cap: node and cap type; then the column; then a value.
constexpr int column_cap_fields(int32_t version)
{
    return version < date::kCapsWithColumn ? 2 : (version <= date::kNames ? 3 : 4);
}

} // namespace kfsr
