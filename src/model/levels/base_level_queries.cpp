/*
 * Looks up a column's base level in CELVB by its number.
 */
#include "model/levels/base_level_queries.h"

#include "shared/model_celvb.h"

float GETCOLUMNBASEQ(const int32_t& J)
{
    // The walls' part follows the columns' part, so the distance between their starts is the
    // column count: starts 1 and 6 allow J from 1 to 5.
    const int64_t columns = static_cast<int64_t>(CELVB.first_wall) - CELVB.first_column;
    if (J < 1 || J > columns) return 0.0f;
    const int64_t k = static_cast<int64_t>(CELVB.first_column) + J - 1;
    const float* level = k >= 1 && k <= celvb::kSlots ? CELVB.slot(static_cast<int32_t>(k)) : nullptr;
    return level != nullptr ? *level : 0.0f;
}
